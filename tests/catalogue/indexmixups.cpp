// The row numbers of the three catalogues do not mix. indexmixups.cmake compiles this file as
// it stands, which must succeed, and then with each MIXUP from 1 on, each of which must fail.
#include "catalogue/catalogue.h"
#include "catalogue/deityplanet.h"
#include "catalogue/deityreason.h"
#include "catalogue/skynote.h"

using namespace modRomanAstrology;

std::size_t readings(SignIndex sign, DeityIndex deity, PlanetIndex planet)
{
    std::size_t read = SignName[sign].size() + DeityName[deity].size() + PlanetName[planet].size();
    read += deityReason(sign, deity).has_value() + deityPlanet(sign, deity).has_value();
    read += readSignCaption(sign).size();
#if MIXUP == 1
    read += deityReason(deity, sign).has_value(); // the arguments swapped
#elif MIXUP == 2
    read += deityPlanet(deity, sign).has_value();
#elif MIXUP == 3
    read += SignName[deity].size(); // a deity's number read from a sign's table
#elif MIXUP == 4
    read += PlanetName[deity].size(); // the deity "numbered like the planet"
#elif MIXUP == 5
    read += DeityName[4].size(); // a plain number
#elif MIXUP == 6
    const SignIndex other = deity;
    read += SignName[other].size();
#elif MIXUP == 7
    read += readSignCaption(planet).size();
#endif
    return read;
}
