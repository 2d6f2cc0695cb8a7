#pragma once

#include "catalogue/column.h"
#include "catalogue/deitycatalogue.h"
#include "catalogue/picturekeys.h"
#include "catalogue/signcatalogue.h"

#include <optional>
#include <string_view>

// The program's fixed knowledge: thirteen sign columns, two planet columns and
// twelve deity columns, held as parallel tables of text. Every table has one
// slot more than it has rows; that spare slot reads as the empty string.
// The tables are declared in signcatalogue.h and deitycatalogue.h, beside their data.
namespace modRomanAstrology {

// Names of the pictures, by row: the key of each sign and deity picture.
static_assert(SignPictureKey.size() == SignCount);
static_assert(DeityPictureKey.size() == DeityCount);

// The row whose SignName equals name exactly (case-sensitive, no trimming).
std::optional<SignIndex> findSign(std::string_view name);

} // namespace modRomanAstrology
