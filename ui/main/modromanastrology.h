#pragma once

#include "reading/readingpages.h"

class frmMain;

// The two routines that write the reading into the main window: each works
// out its page as a value (readingpages.h) and has the window show it.
namespace modRomanAstrology {

// Fills the sun-sign page for sign, then the deity page, and takes the sign's
// deity list into reading. A number that is no sign's changes nothing.
void fillSignPage(frmMain &window, Reading &reading, SignIndex sign); // ShowSignPage

// Fills the deity page for the deity at reading's cursor; a cursor that points
// at no deity of the list changes nothing.
void fillDeityPage(frmMain &window, const Reading &reading); // ShowDeityPage

} // namespace modRomanAstrology
