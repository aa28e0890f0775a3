#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/text/Layout.h"
#include "engine/ui/Fill.h"

// The engine's names that every scene builder lays its objects out with, brought in at once by
// `using namespace tovik::layout;` inside a builder's own unnamed namespace.
namespace tovik::layout {

using engine::GameObject;
using engine::render::Rect;
using engine::text::HorizontalAlignment;
using engine::ui::ImageShape;

}  // namespace tovik::layout
