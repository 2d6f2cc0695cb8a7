#include "catalogue.h"

// One table per attribute, indexed by SignIndex; the last slot of each is the
// spare slot and stays empty.
namespace modRomanAstrology {

extern constexpr SignColumn SignName{{
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces", "",
}};

extern constexpr SignColumn SignElement{{
    "Fire", "Earth", "Air", "Water", "Fire", "Earth",
    "Air", "Water", "Fire", "Earth", "Air", "Water", "",
}};

extern constexpr SignColumn SignRulingPlanet{{
    "Mars", "Venus", "Mercury", "Moon", "Sun", "Mercury",
    "Venus", "Pluto", "Jupiter", "Saturn", "Uranus", "Neptune", "",
}};

extern constexpr SignColumn SignPositiveTraits{{
    "", "", "", "", "", "", "", "", "", "", "", "", "",
}};

extern constexpr SignColumn SignNegativeTraits{{
    "", "", "", "", "", "", "", "", "", "", "", "", "",
}};

extern constexpr SignColumn SignLuckyNumber{{
    "9", "6", "5", "2", "8, 9", "3, 5",
    "6, 9", "2, 4", "5, 7", "8, 2", "1, 7", "2, 6", "",
}};

extern constexpr SignColumn SignLuckyColor{{
    "Red", "Green", "Yellow", "Silver", "Gold", "Blue",
    "Blue", "Burgundy and Black", "Purple", "Brown", "Violet", "Sea green", "",
}};

extern constexpr SignColumn SignLuckyDay{{
    "Tuesday", "Friday", "Wednesday", "Monday", "Sunday", "Wednesday",
    "Friday", "Tuesday", "Thursday", "Saturday", "Wednesday", "Friday", "",
}};

extern constexpr SignColumn SignCompatibility{{
    "Leo, Sagittarius", "Capricorn, Virgo", "Aquarius, Libra", "Pisces, Scorpio",
    "Aries, Sagittarius", "Capricorn, Taurus", "Aquarius, Gemini", "Cancer, Pisces",
    "Aries, Leo", "Taurus, Virgo", "Taurus, Virgo", "Taurus, Virgo", "",
}};

extern constexpr SignColumn SignFamousPersons{{
    "", "", "", "", "", "", "", "", "", "", "", "", "",
}};

extern constexpr SignColumn SignBirthStone{{
    "Diamond", "Emerald", "Agate", "Pearl", "Ruby", "Sapphire",
    "Opal", "Topaz", "Turquoise", "Garnet", "Amethyst", "Aquamarine", "",
}};

extern constexpr SignColumn SignQuality{{
    "Cardinal", "Fixed", "Mutable", "Cardinal", "Fixed", "Mutable",
    "Cardinal", "Fixed", "Mutable", "Cardinal", "Fixed", "Mutable", "",
}};

extern constexpr SignColumn SignDeityIndexList{{
    "0/1/", "2/", "3/", "4/", "2/", "5/6/7/",
    "8/", "0/", "9/", "10/11/", "12/", "13/", "",
}};

extern constexpr std::array<std::string_view, SignCount> SignPictureKey{
    "aries.jpg", "taurus.jpg", "gemini.jpg", "cancer.jpg", "leo.jpg", "virgo.jpg",
    "libra.jpg", "scorpio.jpg", "sagittarius.jpg", "capricorn.jpg", "aquarius.jpg", "pisces.jpg",
};

} // namespace modRomanAstrology
