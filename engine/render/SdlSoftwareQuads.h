#pragma once

#include <SDL.h>

#include <vector>

namespace engine::render {

// SDL's software renderer draws two textured triangles that make an upright rectangle as one
// rectangle copy, taking the texture region from two opposite corners alone, so a picture
// given a quarter turn comes out mirrored. This gives the second triangle of every pair that
// such a copy would show wrongly vertices of its own, and SDL then draws it as a triangle.
void SeparateTurnedQuads(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

}  // namespace engine::render
