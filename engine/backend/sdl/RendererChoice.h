#pragma once

#include <filesystem>

namespace engine::sdl {

// Whether the folder of direct-rendering devices (/dev/dri on Linux) holds a render node, the
// sign of a graphics card that OpenGL can use.
bool HasGpuRenderNode(const std::filesystem::path& devices);

// On a Linux desktop without a graphics card, OpenGL would be Mesa's software rasteriser: a
// dozen threads and some 90 MiB to draw what SDL's own software renderer draws in a
// millisecond. There, and unless SDL's renderer hints are set already, windows are drawn by
// SDL's software renderer straight into the window's frame buffer.
void PreferSoftwareRenderingWithoutGpu();

}  // namespace engine::sdl
