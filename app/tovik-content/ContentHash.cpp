/*
 * Folds byte sequences into one running 64-bit state, so the result depends on the order of the
 * Add calls. Hex only reads the state, and more parts may follow it.
 */
#include "app/tovik-content/ContentHash.h"

#include <array>

namespace tovik::content {

namespace {
constexpr std::uint64_t kPrime = 1099511628211ull;
}  // namespace

void ContentHash::Feed(const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        // The multiplication wraps at 64 bits, as unsigned arithmetic does.
        state_ = (state_ ^ bytes[i]) * kPrime;
    }
}

ContentHash& ContentHash::Add(std::span<const std::uint8_t> part) {
    std::array<std::uint8_t, 8> length{};
    for (std::size_t i = 0; i < length.size(); ++i) {
        // Lowest byte first, whatever the machine's byte order: a length of 258 becomes 2, 1 and
        // six zeros.
        length[i] = static_cast<std::uint8_t>(part.size() >> (8 * i));
    }
    Feed(length.data(), length.size());
    Feed(part.data(), part.size());
    return *this;
}

ContentHash& ContentHash::Add(std::string_view part) {
    return Add(std::span(reinterpret_cast<const std::uint8_t*>(part.data()), part.size()));
}

std::string ContentHash::Hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (std::size_t i = 0; i < hex.size(); ++i) {
        // Fills from the right, lowest four bits last, which keeps leading zeros.
        hex[hex.size() - 1 - i] = kDigits[(state_ >> (4 * i)) & 0xF];
    }
    return hex;
}

}  // namespace tovik::content
