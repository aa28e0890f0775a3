#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "src/enums/EnumText.h"

namespace tovik {

// A picture of the content, by its path or picture name.
using Picture = std::string;

// Enumeration fields of content records, written as a number or as the value's name.
template <NamedEnum E>
E ReadEnum(engine::assets::AssetReader& reader, std::string_view field, E fallback = E{}) {
    return reader.Enum<E>(field, &EnumFromText<E>, fallback);
}

template <NamedEnum E>
std::vector<E> ReadEnumList(engine::assets::AssetReader& reader, std::string_view field) {
    return reader.EnumList<E>(field, &EnumFromText<E>);
}

}  // namespace tovik
