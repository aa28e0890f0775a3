#pragma once

#include <string_view>

namespace tovik::nrbf {

// Well-formed UTF-8 in the strict sense: shortest forms only, no surrogate code points,
// nothing above U+10FFFF and no sequence cut short.
bool IsValidUtf8(std::string_view text);

}  // namespace tovik::nrbf
