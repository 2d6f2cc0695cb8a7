#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class frmMain;

// The reading on show and the two routines that write it into the main
// window. The state lives for the whole run, like the catalogue beside it.
namespace modRomanAstrology {

// Sign name of the last reading request; empty before the first.
extern std::string_view CurrentSign;
// The current sign's deity index list split at "/", trailing empty item
// included; no items before a reading and after leaving the result page.
extern std::vector<std::string_view> DeityList;
// Position in DeityList of the deity on show.
extern std::int16_t DeityCursor;

// Back to the state of a fresh start.
void ResetReadingState();

// Fills the sun-sign page for signName, then the deity page. A name that is
// no sign's changes nothing.
void ShowSignPage(frmMain &window, std::string_view signName);

// Fills the deity page for the deity at DeityCursor; a cursor that points at
// no deity of the list changes nothing.
void ShowDeityPage(frmMain &window);

} // namespace modRomanAstrology
