#include "main/pagerows.h"

using modRomanAstrology::DeityPage;
using modRomanAstrology::SignPage;

// clang-format off
const std::array<PageRow<SignPage>, 10> SignRows{{
    {u"Sign", 150, 2040, 150, 915, 195, u"Sagittarius", false,
     [](const SignPage &p) { return &p.name; }},
    {u"Element", 506, 2040, 506, 450, 195, u"Earth", false,
     [](const SignPage &p) { return &p.element; }},
    {u"Ruling Planet", 855, 2040, 862, 1710, 195, u"Neptune and Jupiter", false,
     [](const SignPage &p) { return &p.rulingPlanet; }},
    {u"Lucky Number", 1218, 2040, 1218, 330, 195, u"5, 7", false,
     [](const SignPage &p) { return &p.luckyNumber; }},
    {u"Lucky Color", 1574, 2040, 1574, 1725, 195, u"Burgundy and Black", false,
     [](const SignPage &p) { return &p.luckyColor; }},
    {u"Lucky Day", 1930, 2040, 1930, 990, 195, u"Wednesday", false,
     [](const SignPage &p) { return &p.luckyDay; }},
    {u"Birth Stone", 2286, 2040, 2286, 1035, 195, u"Aquamarine", false,
     [](const SignPage &p) { return &p.birthStone; }},
    {u"Quality", 2642, 2040, 2642, 720, 195, u"Cardinal", false,
     [](const SignPage &p) { return &p.quality; }},
    {u"Compatibility", 2998, 2040, 2998, 1470, 195, u"Aries, Sagittarius", false,
     [](const SignPage &p) { return &p.compatibility; }},
    {u"Famous Person", 3360, 2040, 3360, 7215, 405, u"Famous people born under the sign", true,
     [](const SignPage &p) { return &p.famousPersons; }},
}};

const std::array<PageRow<DeityPage>, 14> DeityRows{{
    {u"Roman Sign", 60, 2280, 60, 2505, 195, u"Castor and Pullux (Janus)", false,
     [](const DeityPage &p) { return &p.name; }},
    // A deity read under no sign leaves the planet shown before. Both planet fields say what
    // ties the planet to the deity: her own star, or the sign's ruling planet.
    {u"Roman Deity Planet", 304, 2280, 304, 690, 195, u"Mercury", false,
     [](const DeityPage &p) { return p.planet ? &p.planet->name : nullptr; },
     [](const DeityPage &p) { return p.planet ? &p.planet->tie : nullptr; }},
    {u"Roman Deity", 548, 2280, 548, 1110, 195, u"Pluto / Orcus", false,
     [](const DeityPage &p) { return p.planet ? &p.planet->romanName : nullptr; },
     [](const DeityPage &p) { return p.planet ? &p.planet->tie : nullptr; }},
    {u"Colors", 792, 2280, 792, 2175, 195, u"Purple, White, Royal Blue", false,
     [](const DeityPage &p) { return &p.colors; }},
    {u"Symbols", 1036, 2280, 1036, 1635, 195, u"Rose, Scallop Shell", false,
     [](const DeityPage &p) { return &p.symbols; }},
    {u"Gems and Metals", 1280, 2280, 1280, 4230, 195,
     u"Diamond, Turquoise, Jade, Amethyst, Bloodstone", false,
     [](const DeityPage &p) { return &p.gemsAndMetals; }},
    {u"Parents", 1524, 2280, 1524, 2190, 195, u"Jupiter and Maia Maiestas", false,
     [](const DeityPage &p) { return &p.parents; }},
    {u"Spouse", 1768, 2280, 1768, 990, 195, u"Not Married", false,
     [](const DeityPage &p) { return &p.spouse; }},
    {u"Children", 2012, 2280, 2012, 2625, 195, u"Abderus, Pan, Hermaphroditus", false,
     [](const DeityPage &p) { return &p.children; }},
    {u"Plants", 2256, 2280, 2256, 3240, 195, u"Coconut, Lily, Poppy, Iris, White Rose", false,
     [](const DeityPage &p) { return &p.plants; }},
    {u"Animals", 2500, 2280, 2500, 2415, 195, u"Deer, Elephant, Horse, Bear", false,
     [](const DeityPage &p) { return &p.animals; }},
    {u"Perfumes", 2744, 2280, 2744, 3345, 195, u"Orange, Blossom, Patchouli, Cinnamon", false,
     [](const DeityPage &p) { return &p.perfumes; }},
    {u"Appearance", 2988, 2280, 2985, 4545, 405, u"How the deity is pictured", true,
     [](const DeityPage &p) { return &p.appearance; }},
    {u"Interpretation", 3345, 60, 3540, 9300, 1800, u"What the deity stands for", true,
     [](const DeityPage &p) { return &p.interpretation; }},
}};
// clang-format on
