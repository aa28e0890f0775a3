#pragma once

#include <cstdint>
#include <string_view>

namespace engine::anim {

// 32-bit FNV-1a of a state's full name ("BaseLayer.ShowMenu"). It is fixed by the algorithm, not
// by a build, so game code and content may keep hashes and compare them with what a runtime
// reports.
constexpr std::uint32_t StateHash(std::string_view fullName) {
    std::uint32_t hash = 2166136261u;
    for (const char c : fullName) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace engine::anim
