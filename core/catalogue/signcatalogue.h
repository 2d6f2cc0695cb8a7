#pragma once

#include "catalogue/column.h"
#include "catalogue/deitylist.h"

#include <string>

// The sign tables, indexed by SignIndex.
namespace modRomanAstrology {

// Sign columns, in the order the catalogue lists them.
extern const SignColumn SignName;
extern const SignColumn SignElement;
extern const SignColumn SignRulingPlanet;
extern const SignColumn SignPositiveTraits;
extern const SignColumn SignNegativeTraits;
extern const SignColumn SignLuckyNumber;
extern const SignColumn SignLuckyColor;
extern const SignColumn SignLuckyDay;
extern const SignColumn SignCompatibility;
extern const SignColumn SignFamousPersons;
extern const SignColumn SignBirthStone;
extern const SignColumn SignQuality;
extern const SignColumn SignDeityIndexList;

// The deities of a sign: its SignDeityIndexList, parsed as the catalogue is
// compiled.
const DeityIndexList &deitiesOfSign(SignIndex sign);

// A sign's name as the notes on the sky write it.
inline std::string signNameText(SignIndex sign)
{
    return std::string(SignName[sign]);
}

} // namespace modRomanAstrology
