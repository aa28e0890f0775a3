#include "engine/text/CharacterClass.h"

#include <algorithm>
#include <array>

namespace engine::text {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

bool InAny(char32_t c, const auto& ranges) {
    return std::ranges::any_of(ranges, [c](Range r) { return c >= r.first && c <= r.last; });
}

constexpr char32_t kZeroWidthSpace = 0x200B;

// Latin, Greek and Cyrillic letters; other scripts' letters count as symbols, which costs
// them nothing but their word rectangles.
constexpr std::array<Range, 14> kWordRanges{{
    {U'0', U'9'},
    {U'A', U'Z'},
    {U'a', U'z'},
    {0x00AA, 0x00AA},
    {0x00B5, 0x00B5},
    {0x00BA, 0x00BA},
    {0x00C0, 0x00D6},
    {0x00D8, 0x00F6},
    {0x00F8, 0x02AF},  // Latin Extended-A and -B, IPA
    {0x0300, 0x036F},  // combining accents
    {0x0370, 0x03FF},  // Greek
    {0x0400, 0x052F},  // Cyrillic
    {0x1E00, 0x1EFF},  // Latin Extended Additional
    {0x1AB0, 0x1AFF},  // more combining accents
}};

constexpr std::array<Range, 4> kSpaceRanges{{
    {U'\t', U'\t'},
    {U' ', U' '},
    {0x2000, 0x200A},
    {0x3000, 0x3000},
}};

constexpr std::array<Range, 5> kZeroWidthRanges{{
    {U'\n', U'\r'},
    {0x200B, 0x200F},
    {0x2060, 0x2064},
    {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},
}};

constexpr std::array<Range, 5> kJoinerRanges{{
    {U'-', U'-'},
    {U'\'', U'\''},
    {0x200B, 0x200B},
    {0x2010, 0x2011},  // hyphen, non-breaking hyphen
    {0x2019, 0x2019},  // typographic apostrophe
}};

}  // namespace

bool IsSpace(char32_t c) {
    return InAny(c, kSpaceRanges);
}

bool AllowsBreakAfter(char32_t c) {
    return IsSpace(c) || c == kZeroWidthSpace;
}

bool IsZeroWidth(char32_t c) {
    return InAny(c, kZeroWidthRanges);
}

bool IsWordCharacter(char32_t c) {
    return InAny(c, kWordRanges);
}

bool IsWordJoiner(char32_t c) {
    return InAny(c, kJoinerRanges);
}

}  // namespace engine::text
