/*
 * Loads PNG files into images and writes images back through SDL surfaces, with failures reported
 * as text in the result. Loading checks the format, decodes, converts whatever pixel layout comes
 * out to RGBA bytes and then copies the rows. Saving skips the copy and lets a surface borrow the
 * image's own pixels.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/render/SdlSurface.h"

namespace engine::render {
namespace {

ImageLoadResult LoadFailure(const std::filesystem::path& path, const std::string& why) {
    return {std::nullopt, "cannot load " + path.string() + ": " + why};
}

// The surface must already hold four-byte RGBA pixels, as the bytes are copied without a check.
Image CopyRows(const SDL_Surface& surface) {
    Image image(surface.w, surface.h);
    const auto rowBytes = static_cast<std::size_t>(surface.w) * sizeof(Rgba8);
    const auto* source = static_cast<const std::uint8_t*>(surface.pixels);
    auto* destination = reinterpret_cast<std::uint8_t*>(image.Pixels().data());
    for (int row = 0; row < surface.h; ++row) {
        // A surface's rows may be padded, so the source advances by pitch while the destination
        // advances by the packed row size.
        std::memcpy(destination + static_cast<std::size_t>(row) * rowBytes,
                    source + static_cast<std::ptrdiff_t>(row) * surface.pitch, rowBytes);
    }
    return image;
}

}  // namespace

ImageLoadResult LoadPng(const std::filesystem::path& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        return LoadFailure(path, SDL_GetError());
    }
    // SDL_image would load any format it recognises; a PNG is asked for.
    if (IMG_isPNG(file) == 0) {
        // Neither SDL_image call closes the stream, so each path out of here has to.
        SDL_RWclose(file);
        return LoadFailure(path, "not a PNG file");
    }
    const SdlSurfacePtr loaded(IMG_LoadPNG_RW(file));
    SDL_RWclose(file);
    if (!loaded) {
        return LoadFailure(path, IMG_GetError());
    }
    // RGBA32 names a byte order rather than a packed integer layout, so it matches Rgba8 on
    // little- and big-endian machines alike.
    const SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return LoadFailure(path, SDL_GetError());
    }
    return {CopyRows(*rgba), {}};
}

ImageSaveResult SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.IsEmpty()) {
        return {"cannot save " + path.string() + ": the image is empty"};
    }
    // SDL only reads from a surface it is saving, so lending it the pixels is safe.
    const SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba8*>(image.Pixels().data()), image.Width(), image.Height(), 32,
        image.Width() * static_cast<int>(sizeof(Rgba8)), SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return {"cannot save " + path.string() + ": " + SDL_GetError()};
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        return {"cannot save " + path.string() + ": " + IMG_GetError()};
    }
    return {};
}

}  // namespace engine::render
