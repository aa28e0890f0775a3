#pragma once

#include <cstring>
#include <vector>

namespace engine::render {

// Bit for bit: what is drawn from the same bytes is the same.
template <typename T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace engine::render
