#include "catalogue.h"

// Planet tables (indexed by PlanetIndex) and deity tables (indexed by
// DeityIndex); the last slot of each is the spare slot and stays empty.
namespace modRomanAstrology {

extern constexpr PlanetColumn PlanetName{{
    "Sun", "Moon", "Mercury", "Venus", "Earth", "Mars",
    "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "",
}};

extern constexpr PlanetColumn PlanetRomanName{{
    "Sol", "Luna", "Mercury", "Venus", "Terra", "Mars",
    "Jupiter", "Saturn", "Caelus", "Neptune", "Pluto / Orcus", "",
}};

extern constexpr DeityColumn DeityName{{
    "Mars", "Minerva", "Venus", "Castor and Pullux", "Mercury", "Attis", "Ceres",
    "Adonis", "Vulcan", "Diana, as archer", "Pan", "Vesta", "Juno", "Neptune", "",
}};

extern constexpr DeityColumn DeityInterpretation{{
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
}};

extern constexpr DeityColumn DeityColors{{
    "Red, White",
    "Gold, Orange, Yellow",
    "Red, Pink, Silver",
    "Yellow",
    "Yellow",
    "NA",
    "Gold, Pink, Green",
    "NA",
    "NA",
    "White, Silver, Red, Green",
    "Green, Blue",
    "NA",
    "Purple, White, Royal Blue",
    "Sea Blue, Pale Green",
    "",
}};

extern constexpr DeityColumn DeityGemsAndMetals{{
    "Gold, Ruby Diamond",
    "Ruby, Gold, Ivory, Onyx",
    "Pearl, Silver, Sapphire, Gold",
    "Crystal, Pearl, Aquamarine, Gold, Silver",
    "Gold, Silver, Aquamarine",
    "NA",
    "Ivory, Emerald, Amber, Silver, Pearl",
    "NA",
    "NA",
    "Pearl, Silver, Moonstone, Diamond",
    "Emerald, Silver, Gold, Copper",
    "NA",
    "Diamond, Silver, Pearl, Garnet, Amber",
    "Diamond, Turquoise, Jade, Amethyst, Bloodstone",
    "",
}};

extern constexpr DeityColumn DeityPerfumes{{
    "Rosemary",
    "Cinnamon, Patchouli, Musk",
    "Musk, Vanilla, Rose",
    "Heliotrope, Lily of the Valley",
    "Lemon, Eucalyptus, Benzoin",
    "NA",
    "Orange, Blossom, Patchouli, Cinnamon",
    "NA",
    "NA",
    "Aloe, Camphor, Jasmine",
    "NA",
    "NA",
    "Jasmine, Rose, Iris",
    "Juniper, Sandalwood, Apple",
    "",
}};

extern constexpr DeityColumn DeityPlants{{
    "None",
    "Oak, Olive Tree, Geranium",
    "Rose, Apple, Ash, Laurel",
    "Fern, Nut-Bearing trees, Hazel",
    "Strawberry Tree, Crocus",
    "NA",
    "Poppies, Sunflower, Daisy",
    "NA",
    "NA",
    "Cypress, Thistle, Laurel, Hazel, Oak",
    "Pine Tree, Water Reed, Mountain Beech",
    "NA",
    "Coconut, Lily, Poppy, Iris, White Rose",
    "White Pine Tree",
    "",
}};

extern constexpr DeityColumn DeityAnimals{{
    "Vulture, Woodpecker",
    "Owl, Pigeon, Tiger",
    "Dolphin, Dove, Swan",
    "NA",
    "Tortoise, Rooster, Ram",
    "NA",
    "Cats, Dogs",
    "NA",
    "NA",
    "Deer, Elephant, Horse, Bear",
    "Goat, Tortoise",
    "NA",
    "Peacock, Eagle, Cow",
    "Horse, Bull",
    "",
}};

extern constexpr DeityColumn DeityChildren{{
    "Romulus",
    "NA",
    "Cupid",
    "NA",
    "Abderus, Pan, Hermaphroditus",
    "NA",
    "Persephone",
    "NA",
    "Caeculus",
    "None",
    "Twelve panes",
    "NA",
    "Juventas, Mars, Vulcan",
    "NA",
    "",
}};

extern constexpr DeityColumn DeitySpouse{{
    "Bellona", "NA", "Vulcan", "NA", "None", "Cybele", "Not Married",
    "NA", "NA", "None", "Aex", "NA", "Jupiter", "Salacia", "",
}};

extern constexpr DeityColumn DeityParents{{
    "Jupiter and Juno",
    "Jupiter and Juno",
    "Jupiter and Dione",
    "Leda and Zeus/Tyndareus",
    "Jupiter and Maia Maiestas",
    "Cybele",
    "Saturn and Ops",
    "Myrrha and Theias",
    "Jupiter and Juno",
    "Jupiter and Latona",
    "Hermes and Dryope",
    "NA",
    "Saturn and Rhea",
    "Saturn and Rhea",
    "",
}};

extern constexpr DeityColumn DeitySymbols{{
    "Spear", "Owl", "Rose, Scallop Shell", "Twins", "Staff, Purse", "NA", "Ear of Wheat",
    "NA", "NA", "Bow and Arrow", "Horns", "Sacred fire", "Peacock Feather", "Trident", "",
}};

extern constexpr DeityColumn DeityAppearance{{
    "", "", "", "", "", "", "", "", "NA", "", "", "NA", "", "", "",
}};

extern constexpr std::array<std::string_view, DeityCount> DeityPictureKey{
    "mars", "minerva", "venus", "castorandpullux", "mercury", "attis", "ceres",
    "adonis", "vulcan", "diana", "pan", "vesta", "juno", "neptune",
};

} // namespace modRomanAstrology
