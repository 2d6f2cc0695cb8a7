#include "catalogue/festivals.h"

#include "catalogue/romandate.h"

namespace modRomanAstrology {

// The public festivals (feriae publicae) of the Roman calendar of the late Republic and its
// annual games, each on the days the calendars give it.
//
// Where the dates come from:
// - The feriae that the calendar writes in large letters, the forty-five public feasts of a
//   fixed day, from the Fasti Antiates Maiores, the calendar painted at Antium between 84 and
//   55 BC and the one that survives from before Caesar's reform, as A. Degrassi edits it in
//   Inscriptiones Italiae XIII.2 (1963). Its lost days are read from the later stone calendars
//   of the same volume, above all the Fasti Praenestini, which are named where they are used.
// - Other public festivals of a fixed day from those later calendars, from Ovid's Fasti
//   (January to June, by book and line) and from Varro, De Lingua Latina 6.
// - The games (ludi) at their extent in the late Republic, and what each day was, from
//   H. H. Scullard, Festivals and Ceremonies of the Roman Republic (1981), which is arranged
//   by the day of the year.
//
// The days are the days of the month as the calendars number them. Caesar put the days he
// added to the year at the ends of the months, after their last festival, so every festival
// kept its day of the month (Macrobius, Saturnalia 1.14.9); nothing here is converted to the
// day of another reckoning that fell at the same moment.
//
// Left out: the movable feasts that the priests announced each year (Feriae Latinae,
// Compitalia, Sementivae, Paganalia, Fornacalia), which have no day of their own; the
// anniversaries of temples; the games added under Caesar and Augustus.
//
// Where a feast falls within a festival of several days, both are listed and festivalOn
// gives the feast first: the Lupercalia within the Parentalia, the Fordicidia and the
// Cerialia within the games of Ceres, the Opalia within the Saturnalia.
// A feast to a row, its name and days on the first line: clang-format leaves them be.
// clang-format off
constexpr std::array<Festival, FestivalCount> FestivalTable{{
    {"Agonalia", {1, 9}, {1, 9},
     "the Rex Sacrorum offered a ram to Janus in the Regia",
     "Fasti Antiates Maiores; Ovid, Fasti 1.317-456"},
    {"Carmentalia", {1, 11}, {1, 11},
     "Carmenta, prophetess and helper of women in childbirth",
     "Fasti Antiates Maiores; Ovid, Fasti 1.461-542"},
    {"Carmentalia", {1, 15}, {1, 15},
     "its second day, kept by mothers for Carmenta",
     "Fasti Praenestini; Ovid, Fasti 1.617-636"},
    {"Parentalia", {2, 13}, {2, 21},
     "nine days for the family dead; temples were shut, weddings put off",
     "Ovid, Fasti 2.533-570; Scullard 1981, 13 Feb."},
    {"Lupercalia", {2, 15}, {2, 15},
     "the Luperci ran round the Palatine with goatskin thongs",
     "Fasti Antiates Maiores; Ovid, Fasti 2.267-474"},
    {"Quirinalia", {2, 17}, {2, 17},
     "Quirinus, the deified Romulus, and the Feast of Fools",
     "Fasti Antiates Maiores; Ovid, Fasti 2.475-532"},
    {"Feralia", {2, 21}, {2, 21},
     "offerings at the tombs closed the days of the dead",
     "Fasti Antiates Maiores; Ovid, Fasti 2.533-570"},
    {"Terminalia", {2, 23}, {2, 23},
     "neighbors garlanded their boundary stones for Terminus",
     "Fasti Antiates Maiores; Ovid, Fasti 2.639-684"},
    {"Regifugium", {2, 24}, {2, 24},
     "the King's Flight, when the Rex Sacrorum sacrificed and fled",
     "Fasti Antiates Maiores; Ovid, Fasti 2.685-852"},
    {"Equirria", {2, 27}, {2, 27},
     "horse races for Mars on the Campus Martius",
     "Fasti Antiates Maiores; Ovid, Fasti 2.857-862"},
    {"Matronalia", {3, 1}, {3, 1},
     "married women honored Juno Lucina and were given presents",
     "Ovid, Fasti 3.167-258; Scullard 1981, 1 Mar."},
    {"Equirria", {3, 14}, {3, 14},
     "Mars's second horse races on the Campus Martius",
     "Fasti Antiates Maiores; Ovid, Fasti 3.517-522"},
    {"Feriae Annae Perennae", {3, 15}, {3, 15},
     "the people picnicked by the Tiber and drank to Anna Perenna",
     "Fasti Vaticani; Ovid, Fasti 3.523-696"},
    // The day is also an Agonium, of Mars (Varro, De Lingua Latina 6.14).
    {"Liberalia", {3, 17}, {3, 17},
     "Liber's feast, when boys put on the toga of manhood",
     "Fasti Antiates Maiores; Ovid, Fasti 3.713-790"},
    // The calendars mark the 19th alone, and Varro keeps the feast to that one day, the fifth
    // after the Ides (De Lingua Latina 6.14); Ovid gives Minerva five days (Fasti 3.809-814),
    // which the table follows for the days.
    {"Quinquatrus", {3, 19}, {3, 23},
     "Minerva's feast for craftsmen and teachers; one day in Varro, five in Ovid",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.14; Ovid, Fasti 3.809-848"},
    // Varro names the trumpets those of the rites (tubae sacrorum), not of war. Ovid says only
    // that they are purified for the "strong goddess" (forti deae) and names nobody; Lydus names
    // Mars and Nerio.
    {"Tubilustrium", {3, 23}, {3, 23},
     "trumpets purified, for Mars and Nerio as Lydus has it",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.14; Ovid, Fasti 3.849-850, for a "
     "strong goddess unnamed; Lydus, De Mensibus 4.60, for Mars and Nerio"},
    // The stone calendars write no name on the day; Veneralia is the Calendar of 354's, written
    // in AD 354. The goddess is named far earlier, by the Fasti Praenestini and by Ovid.
    {"Veneralia", {4, 1}, {4, 1},
     "so named in AD 354; women washed Venus's image and prayed to Fortuna Virilis",
     "Fasti Praenestini; Ovid, Fasti 4.133-164; Calendar of 354"},
    // The calendars write "ludi Matri deum Magnae Idaeae"; Livy and Cicero name them so.
    {"Ludi Megalenses", {4, 4}, {4, 10},
     "games for the Great Mother, Cybele, brought from Phrygia",
     "Fasti Praenestini; Ovid, Fasti 4.179-372; Scullard 1981, 4 Apr."},
    {"Ludi Ceriales", {4, 12}, {4, 19},
     "games for Ceres, goddess of the grain, kept by the plebs",
     "Ovid, Fasti 4.389-394; Scullard 1981, 12 Apr."},
    {"Fordicidia", {4, 15}, {4, 15},
     "a cow in calf was offered to Tellus, the Earth",
     "Fasti Antiates Maiores; Ovid, Fasti 4.629-672"},
    {"Cerialia", {4, 19}, {4, 19},
     "foxes with torches ran loose in the Circus, for Ceres",
     "Fasti Antiates Maiores; Ovid, Fasti 4.679-712"},
    // Ovid writes Palilia (4.721), from Pales; the calendars write PARIL.
    {"Parilia", {4, 21}, {4, 21},
     "the shepherds' feast of Pales, kept as Rome's birthday",
     "Fasti Antiates Maiores; Ovid, Fasti 4.721-862"},
    {"Vinalia", {4, 23}, {4, 23},
     "the new wine was first broached for Jupiter; Venus was honored too",
     "Fasti Antiates Maiores; Ovid, Fasti 4.863-900"},
    {"Robigalia", {4, 25}, {4, 25},
     "a dog and a sheep were offered to Robigus to keep blight off the grain",
     "Fasti Antiates Maiores; Ovid, Fasti 4.901-942"},
    // The games of Flora, ludi Florales.
    {"Floralia", {4, 28}, {5, 3},
     "games for Flora, goddess of flowers, with farces and mimes",
     "Ovid, Fasti 4.943-954, 5.183-378; Scullard 1981, 28 Apr."},
    {"Lemuria", {5, 9}, {5, 9},
     "at midnight householders drove out the restless dead with beans",
     "Fasti Antiates Maiores; Ovid, Fasti 5.419-492"},
    {"Lemuria", {5, 11}, {5, 11},
     "its second night, to lay the restless dead",
     "Fasti Antiates Maiores; Ovid, Fasti 5.419-492"},
    {"Lemuria", {5, 13}, {5, 13},
     "its third night, to lay the restless dead",
     "Fasti Antiates Maiores; Ovid, Fasti 5.419-492"},
    {"Agonalia", {5, 21}, {5, 21},
     "the Rex Sacrorum offered a ram, most likely to Vediovis",
     "Fasti Antiates Maiores; Ovid, Fasti 5.721-722"},
    {"Tubilustrium", {5, 23}, {5, 23},
     "the sacred trumpets were purified again, on Vulcan's day",
     "Fasti Antiates Maiores; Ovid, Fasti 5.725-726"},
    {"Vestalia", {6, 9}, {6, 9},
     "Vesta's feast, when matrons walked barefoot to her temple and bakers rested",
     "Fasti Antiates Maiores; Ovid, Fasti 6.249-468"},
    {"Matralia", {6, 11}, {6, 11},
     "mothers brought cakes to Mater Matuta, praying for their sisters' children",
     "Fasti Antiates Maiores; Ovid, Fasti 6.473-568"},
    {"Fors Fortuna", {6, 24}, {6, 24},
     "working people rowed down the Tiber to Fortune's temples",
     "Ovid, Fasti 6.773-786; Scullard 1981, 24 Jun."},
    {"Poplifugia", {7, 5}, {7, 5},
     "the People's Flight, a rout of early Rome remembered",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.18"},
    {"Ludi Apollinares", {7, 6}, {7, 13},
     "games for Apollo, first vowed in the war with Hannibal",
     "Scullard 1981, 6 Jul., for the days; Livy 25.12, 27.23"},
    {"Nonae Caprotinae", {7, 7}, {7, 7},
     "free women and slave girls feasted for Juno",
     "Varro, De Lingua Latina 6.18; Scullard 1981, 7 Jul."},
    {"Lucaria", {7, 19}, {7, 19},
     "the feast of the sacred groves",
     "Fasti Antiates Maiores; Scullard 1981, 19 Jul."},
    {"Lucaria", {7, 21}, {7, 21},
     "the second day of the feast of the groves",
     "Fasti Antiates Maiores; Scullard 1981, 19 Jul."},
    {"Neptunalia", {7, 23}, {7, 23},
     "Neptune, god of waters, honored in shelters of leafy boughs",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.19"},
    {"Furrinalia", {7, 25}, {7, 25},
     "Furrina, an old goddess of a grove and spring across the Tiber",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.19"},
    {"Portunalia", {8, 17}, {8, 17},
     "Portunus, god of harbors and of doors",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.19"},
    {"Vinalia", {8, 19}, {8, 19},
     "the country wine feast, for Jupiter and Venus before the vintage",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.20"},
    {"Consualia", {8, 21}, {8, 21},
     "Consus, god of the stored grain: races, and mules garlanded",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.20"},
    // Varro says the people threw living creatures into the fire on their own behalf, Festus
    // that small live fish were given to Vulcan in place of human lives; why at harvest is a
    // modern guess.
    {"Volcanalia", {8, 23}, {8, 23},
     "Vulcan, god of fire: live fish thrown into his fire, perhaps to keep it from the grain",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.20; Festus 274 L"},
    {"Opiconsivia", {8, 25}, {8, 25},
     "Ops Consiva, goddess of the harvest store, honored in the Regia",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.21"},
    {"Volturnalia", {8, 27}, {8, 27},
     "Volturnus, an old god of the river, perhaps the Tiber",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.21"},
    // 5 to 19 September until Caesar's death, when a day was put before them.
    {"Ludi Romani", {9, 5}, {9, 19},
     "Rome's oldest games, for Jupiter Best and Greatest",
     "Scullard 1981, 5 Sept., for the days; Cicero, In Verrem 1.31"},
    {"Epulum Iovis", {9, 13}, {9, 13},
     "the magistrates dined with Jupiter on the Capitol",
     "Scullard 1981, 13 Sept."},
    {"Meditrinalia", {10, 11}, {10, 11},
     "new wine and old were tasted together, for health",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.21"},
    {"Fontinalia", {10, 13}, {10, 13},
     "springs and wells were garlanded for Fons, god of springs",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.22"},
    // Not in the calendars; Festus names it.
    {"October Equus", {10, 15}, {10, 15},
     "the right-hand horse of the winning chariot was sacrificed to Mars",
     "Festus 190 L; Scullard 1981, 15 Oct."},
    {"Armilustrium", {10, 19}, {10, 19},
     "the soldiers' arms were purified for Mars as the campaigns ended",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.22"},
    {"Ludi Victoriae Sullanae", {10, 26}, {11, 1},
     "games for Sulla's victory at the Colline Gate in 82 BC",
     "Velleius Paterculus 2.27.6; Scullard 1981, 26 Oct."},
    {"Ludi Plebeii", {11, 4}, {11, 17},
     "the plebs' games for Jupiter, probably in the Circus Flaminius",
     "Fasti Maffeiani; Scullard 1981, 4 Nov."},
    {"Epulum Iovis", {11, 13}, {11, 13},
     "the magistrates dined with Jupiter on the Capitol",
     "Livy 25.2.10; Scullard 1981, 13 Nov."},
    // No source names the god for certain; Lydus gives the day to Sol Indiges.
    {"Agonalia", {12, 11}, {12, 11},
     "the Rex Sacrorum offered a ram, perhaps to Sol Indiges, as Lydus has it",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.12; Lydus, De Mensibus 4.155"},
    {"Consualia", {12, 15}, {12, 15},
     "Consus's second feast, at his altar in the Circus",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.20"},
    // The calendars mark the 17th; by the late Republic the feasting ran for seven days
    // (Macrobius, Saturnalia 1.10.3, quoting Novius).
    {"Saturnalia", {12, 17}, {12, 23},
     "Saturn's days of feasting and gifts, when masters served slaves",
     "Fasti Antiates Maiores; Macrobius, Saturnalia 1.10"},
    {"Opalia", {12, 19}, {12, 19},
     "Ops, goddess of plenty, wife of Saturn",
     "Fasti Antiates Maiores; Macrobius, Saturnalia 1.10"},
    {"Divalia", {12, 21}, {12, 21},
     "Angerona, her finger on her sealed lips, at midwinter",
     "Fasti Antiates Maiores; Macrobius, Saturnalia 1.10.7"},
    {"Larentalia", {12, 23}, {12, 23},
     "offerings at the tomb of Acca Larentia, nurse of Romulus",
     "Fasti Antiates Maiores; Varro, De Lingua Latina 6.23"},
}};
// clang-format on

const std::array<Festival, FestivalCount> Festivals = FestivalTable;

namespace {

// The day of a year of 365 days, 1 to 365.
constexpr int dayOfYear(CalendarDay day)
{
    constexpr std::array<int, 12> before{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return before[std::size_t(day.month - 1)] + day.day;
}

constexpr bool exists(CalendarDay day)
{
    constexpr std::array<int, 12> length{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return day.month >= 1 && day.month <= 12 && day.day >= 1
        && day.day <= length[std::size_t(day.month - 1)];
}

constexpr int length(const Festival &festival)
{
    return dayOfYear(festival.last) - dayOfYear(festival.first) + 1;
}

constexpr bool covers(const Festival &festival, CalendarDay day)
{
    return dayOfYear(festival.first) <= dayOfYear(day)
        && dayOfYear(day) <= dayOfYear(festival.last);
}

// Every festival has its name, text and source, and days that exist, in calendar order; none
// runs over the end of the year.
constexpr bool wellFormed()
{
    for (std::size_t i = 0; i < FestivalTable.size(); ++i) {
        const Festival &f = FestivalTable[i];
        if (f.name.empty() || f.what.empty() || f.source.empty() || !exists(f.first)
            || !exists(f.last) || length(f) < 1)
            return false;
        if (i > 0 && dayOfYear(FestivalTable[i - 1].first) > dayOfYear(f.first))
            return false;
    }
    return true;
}
static_assert(wellFormed());

// Two festivals that share a day are one within the other, and the inner one is shorter: so
// a day has at most a feast and what lies around it, and the two never tie.
constexpr bool nested()
{
    for (const Festival &a : FestivalTable) {
        for (const Festival &b : FestivalTable) {
            if (&a == &b || dayOfYear(a.last) < dayOfYear(b.first)
                || dayOfYear(b.last) < dayOfYear(a.first))
                continue;
            const bool aInB = covers(b, a.first) && covers(b, a.last) && length(a) < length(b);
            const bool bInA = covers(a, b.first) && covers(a, b.last) && length(b) < length(a);
            if (!aInB && !bInA)
                return false;
        }
    }
    return true;
}
static_assert(nested());

} // namespace

std::optional<FestivalDay> festivalOn(int year, int month, int day)
{
    CalendarDay calendarDay{month, day};
    if (month == 2 && isLeapYear(year)) {
        // The added day (the 25th, a.d. bis VI Kal. Mart.) is not a day of the stone
        // calendar: it keeps no festival. After it, each day is the calendar's day before.
        if (day == 25)
            return std::nullopt;
        if (day > 25)
            calendarDay.day = day - 1;
    }
    if (!exists(calendarDay))
        return std::nullopt;

    const Festival *feast = nullptr;
    const Festival *during = nullptr;
    for (const Festival &festival : FestivalTable) {
        if (!covers(festival, calendarDay))
            continue;
        if (!feast || length(festival) < length(*feast)) {
            during = feast;
            feast = &festival;
        } else {
            during = &festival;
        }
    }
    if (!feast)
        return std::nullopt;
    FestivalDay found{*feast, std::nullopt};
    if (during)
        found.during = *during;
    return found;
}

} // namespace modRomanAstrology
