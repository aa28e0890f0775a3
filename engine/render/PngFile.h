#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine::render {

// A picture read from a file, or why there is none.
struct ImageLoadResult {
    std::optional<Image> image;
    std::string error;
};

// Whether a picture was written, and why not.
struct ImageSaveResult {
    std::string error;

    bool Saved() const { return error.empty(); }
};

// Any PNG (palette, grey, with or without alpha) comes back as straight-alpha RGBA.
ImageLoadResult LoadPng(const std::filesystem::path& path);

ImageSaveResult SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine::render
