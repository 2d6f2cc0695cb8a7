#pragma once

#include "catalogue/birthhour.h"
#include "catalogue/deitylist.h"
#include "catalogue/indices.h"
#include "catalogue/skynote.h"
#include "catalogue/skyondate.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

// The reading as values: what the main window is reading, and the two pages it
// shows, worked out without a widget. The window shows a page in one call.
namespace modRomanAstrology {

// A day of the Gregorian calendar as the user picked it.
struct BirthDate
{
    int year = 0;
    int month = 0; // January = 1
    int day = 0;

    friend bool operator==(const BirthDate &, const BirthDate &) = default;
};

// What the main window is reading; the window owns one, and a new window
// starts with none.
struct Reading
{
    // The sign on show: the date's sign, the sign of the moment of birth, or
    // the other sign a link of the note led to; none before the first request.
    std::optional<SignIndex> CurrentSign;
    // The date of birth of the last reading request; none before the first.
    // What the sky and the Roman calendar said on that day is read from it.
    std::optional<BirthDate> Born;
    // Where the Sun stood while that date lasted somewhere on Earth, worked
    // out once for each request; none before the first.
    std::optional<DateSky> Sky;
    // What the hour and place of birth settled, when the user gave them for
    // this reading; a new request forgets them.
    std::optional<BirthSky> AtBirth;
    // The hour and place of birth that settled it, offered again when the user asks to
    // correct them; forgotten with AtBirth.
    std::optional<BirthHour> GivenHour;
    // The current sign's deities; none before a reading and after leaving the
    // result page.
    DeityIndexList DeityList;
    // Position in DeityList of the deity on show.
    std::int16_t DeityCursor = 0;
};

// A line shown as rich text that a screen reader hears without its markup.
struct MarkedUpLine
{
    QString shown;
    QString spoken;

    friend bool operator==(const MarkedUpLine &, const MarkedUpLine &) = default;
};

// The note beside the sign, the caption of its link to the other sign's
// reading ("Read Cancer"; empty for none), and whether the link that asks for
// the hour and place of birth goes with it.
struct SkyNoteLines
{
    QString text;
    QString link;
    bool asksBirthHour = false;

    friend bool operator==(const SkyNoteLines &, const SkyNoteLines &) = default;
};

// The sun-sign page: the ten values in their on-screen order, the two traits
// paragraphs, the picture and the notes around them.
struct SignPage
{
    SignIndex sign{};
    QString name; // in capitals: LEO
    QString element;
    QString rulingPlanet;
    QString luckyNumber;
    QString luckyColor;
    QString luckyDay;
    QString birthStone;
    QString quality;
    QString compatibility;
    QString famousPersons;
    QString positiveTraits;
    QString negativeTraits;
    int picture = 0;     // position in the sign image list, from 1
    QString pictureName; // what a screen reader hears for the picture
    // The birth date as the Romans wrote it and the day's festival; empty
    // without a date.
    MarkedUpLine romanDate;
    // None when the sky has nothing to add (or there is no date).
    std::optional<SkyNoteLines> skyNote;

    friend bool operator==(const SignPage &, const SignPage &) = default;
};

// The planet row the deity page shows, its name and its Roman name, and what
// ties it to the deity on show (the two fields' tooltip and description).
struct PlanetLines
{
    QString name;
    QString romanName;
    QString tie;

    friend bool operator==(const PlanetLines &, const PlanetLines &) = default;
};

// The deity page: the deity's name, the planet, eleven values in their
// on-screen order, the picture and the line on why the deity belongs to the sign.
struct DeityPage
{
    DeityIndex deity{};
    QString name; // in capitals: DIANA, AS ARCHER
    // None without a sign or a planet of the pair: the page keeps the planet it shows.
    std::optional<PlanetLines> planet;
    QString colors;
    QString symbols;
    QString gemsAndMetals;
    QString parents;
    QString spouse;
    QString children;
    QString plants;
    QString animals;
    QString perfumes;
    QString appearance;
    QString interpretation;
    int picture = 0;     // position in the deity image list, from 1
    QString pictureName; // what a screen reader hears for the picture
    // Why this deity watches over the sign, shown and heard; empty without one.
    QString reason;
    QString spokenReason;

    friend bool operator==(const DeityPage &, const DeityPage &) = default;
};

// The note beside the sign on the sun-sign page for the sign on show, from
// the reading's sky and the hour of birth when given: none without a sky, or
// when the Sun stood in the sign on show all day everywhere.
std::optional<SkyNote> skyNoteOf(const Reading &reading, SignIndex shown);

// The sun-sign page of a sign, with the notes that the reading's date gives it.
SignPage signPageOf(const Reading &reading, SignIndex sign);

// The deity page of a deity read under a sign, or under none.
DeityPage deityPageOf(std::optional<SignIndex> sign, DeityIndex deity);

// The deity page for the deity at the reading's cursor under its current sign;
// none when the cursor points at no deity of the list.
std::optional<DeityPage> deityPageOf(const Reading &reading);

} // namespace modRomanAstrology
