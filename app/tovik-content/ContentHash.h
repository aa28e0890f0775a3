#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tovik::content {

// A 64-bit FNV-1a hash built from several parts. Each part is fed with its length first, so
// that ("ab", "c") and ("a", "bc") differ. Enough for a cache of a few thousand clips.
class ContentHash {
public:
    ContentHash& Add(std::string_view part);
    ContentHash& Add(std::span<const std::uint8_t> part);

    // Sixteen lower-case hex digits.
    std::string Hex() const;

private:
    void Feed(const std::uint8_t* bytes, std::size_t size);

    std::uint64_t state_ = 14695981039346656037ull;
};

}  // namespace tovik::content
