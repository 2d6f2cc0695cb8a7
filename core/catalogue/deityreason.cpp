/*
 * Explains why a deity is shown for a sign by looking the pair up in a fixed table of sixteen
 * rows, each holding a sign, a deity, the kind of authority and a short text. The lookup walks the
 * rows in order and returns the first one whose sign and deity both match, handing back its basis
 * and a view of its text. A pair the table does not hold gives no reason. The texts are string
 * literals, so the returned views stay valid for the whole run.
 */
#include "catalogue/deityreason.h"

#include <array>

namespace modRomanAstrology {

namespace {

// One row per listed sign–deity pair. A deity can appear under several signs (Mars under Aries and
// Scorpio, Venus under Taurus and Leo), so the pair is the key, not the deity alone.
struct Reason
{
    SignIndex sign;
    DeityIndex deity;
    // Lets the page show the kind of authority apart from the text; Modern rows admit in their
    // text that no ancient source pairs them.
    ReasonBasis basis;
    // Views a string literal with static storage, so callers may keep it.
    std::string_view text;
};

// One entry for each deity a sign lists, in the order of the signs. Each text
// fits two lines of the strip under the deity frame.
constexpr std::array<Reason, 16> reasons{{
    {SignIndex{0}, DeityIndex{0}, ReasonBasis::PlanetHouse, // Aries, Mars
     "Mars is here as the planet whose house Aries is: Ptolemy gives Mars the Ram and the "
     "Scorpion (Tetrabiblos 1.17)."},
    {SignIndex{0}, DeityIndex{1}, ReasonBasis::Manilius, // Aries, Minerva
     "Minerva guards the Ram in the Roman poet Manilius's list of the gods who watch over the "
     "signs (Astronomica 2.439-447)."},
    {SignIndex{1}, DeityIndex{2}, ReasonBasis::Manilius, // Taurus, Venus
     "Venus guards the Bull in the Roman poet Manilius's list of the gods who watch over the "
     "signs (Astronomica 2.439-447); Taurus is also her planet's house."},
    {SignIndex{2}, DeityIndex{3}, ReasonBasis::StarMyth, // Gemini, Castor and Pollux
     "The Twins in the sky are Castor and Pollux themselves (Hyginus, De Astronomia 2.22; Ovid, "
     "Fasti 5.693-720); Manilius gives the sign to Apollo."},
    {SignIndex{3}, DeityIndex{4}, ReasonBasis::Manilius, // Cancer, Mercury
     "Mercury guards the Crab in the Roman poet Manilius's list of the gods who watch over the "
     "signs (Astronomica 2.439-447)."},
    {SignIndex{4}, DeityIndex{2}, ReasonBasis::Modern, // Leo, Venus
     "A modern pairing, for Leo's modern tie to romance: no ancient source we know of gives Leo to "
     "Venus, and Manilius gives the Lion to Jupiter with the Mother of the gods (Astronomica "
     "2.441)."},
    {SignIndex{5}, DeityIndex{5}, ReasonBasis::Modern, // Virgo, Attis
     "A modern pairing, resting on Frazer's much-disputed reading of Attis as a god of vegetation "
     "who dies and rises, fit for a harvest sign; the myth tells of no rising."},
    {SignIndex{5}, DeityIndex{6}, ReasonBasis::Manilius, // Virgo, Ceres
     "Ceres holds the Virgin, who carries an ear of wheat, in the Roman poet Manilius's list of "
     "the signs' guardian gods (Astronomica 2.439-447)."},
    {SignIndex{5}, DeityIndex{7}, ReasonBasis::Modern, // Virgo, Adonis
     "A modern pairing: Frazer read Adonis, like Attis, as a dying and rising god of the harvest, "
     "a reading now much disputed; no ancient source links him to Virgo."},
    {SignIndex{6}, DeityIndex{8}, ReasonBasis::Manilius, // Libra, Vulcan
     "Vulcan guards the Scales in the Roman poet Manilius's list (Astronomica 2.439-447): the one "
     "sign that is a made thing belongs to the smith of the gods."},
    {SignIndex{7}, DeityIndex{0}, ReasonBasis::Manilius, // Scorpio, Mars
     "Mars guards the fighting Scorpion in the Roman poet Manilius's list of the signs' guardian "
     "gods (Astronomica 2.439-447); Scorpio is also his planet's house."},
    {SignIndex{8}, DeityIndex{9}, ReasonBasis::Manilius, // Sagittarius, Diana
     "Diana the huntress guards the Archer, a hunter half man and half horse, in the Roman poet "
     "Manilius's list of guardian gods (Astronomica 2.439-447)."},
    {SignIndex{9}, DeityIndex{10}, ReasonBasis::StarMyth, // Capricorn, Pan
     "Pan is the Sea-Goat itself: fleeing the monster Typhon, he leapt into a river and became "
     "half goat, half fish (Hyginus, De Astronomia 2.28)."},
    {SignIndex{9}, DeityIndex{11}, ReasonBasis::Manilius, // Capricorn, Vesta
     "Vesta warms the narrow stars of Capricorn, the sign of midwinter, in the Roman poet "
     "Manilius's list of guardian gods (Astronomica 2.439-447)."},
    {SignIndex{10}, DeityIndex{12}, ReasonBasis::Manilius, // Aquarius, Juno
     "Juno holds Aquarius, the sign facing Jupiter's Lion across the sky, in the Roman poet "
     "Manilius's list of guardian gods (Astronomica 2.439-447)."},
    {SignIndex{11}, DeityIndex{13}, ReasonBasis::Manilius, // Pisces, Neptune
     "Neptune knows the Fishes as his own in the Roman poet Manilius's list of the signs' "
     "guardian gods (Astronomica 2.439-447)."},
}};

} // namespace

// Traced: (SignIndex{4}, DeityIndex{2}) reaches the Leo–Venus row and returns the Modern basis
// with its text. (SignIndex{0}, DeityIndex{2}) finds no row, because Venus is listed only under
// Taurus and Leo.
std::optional<DeityReasonText> deityReason(SignIndex sign, DeityIndex deity)
{
    for (const Reason &reason : reasons) {
        // Both indices must match. Matching the deity alone would return Mars's Aries text when he
        // is read under Scorpio.
        if (reason.sign == sign && reason.deity == deity)
            return DeityReasonText{reason.basis, reason.text};
    }
    // Indices outside their tables also end here, since no row holds them; no separate range check
    // is made.
    return std::nullopt;
}

} // namespace modRomanAstrology
