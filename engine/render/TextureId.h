#pragma once

#include <cstdint>

namespace engine::render {

// A picture the renderer holds. Ids are never reused, so a stale one finds nothing.
enum class TextureId : std::uint32_t {};
inline constexpr TextureId kNoTexture{};

}  // namespace engine::render
