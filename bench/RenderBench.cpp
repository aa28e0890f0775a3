// One busy frame drawn by the software renderer at a phone's resolution: the cost of a
// screenshot, and a floor for what any renderer has to keep up with.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/Budget.h"
#include "engine/render/DrawImage.h"
#include "engine/render/EllipseShapes.h"
#include "engine/render/RectShapes.h"
#include "engine/render/SdlRenderer.h"

namespace {

using engine::Colour;
using engine::render::Image;
using engine::render::Rect;
using engine::render::TextureId;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kSprites = 200, kCards = 50, kCircles = 10;
constexpr int kTextureSize = 64;
constexpr float kSpriteSize = 96;

// A round sticker with a soft edge and clear corners, like an emoji bitmap.
Image Sticker() {
    Image image(kTextureSize, kTextureSize);
    const float centre = kTextureSize / 2.0f;
    for (int row = 0; row < kTextureSize; ++row) {
        for (int x = 0; x < kTextureSize; ++x) {
            const float distance = std::hypot(x + 0.5f - centre, row + 0.5f - centre);
            const float alpha = std::clamp(centre - distance, 0.0f, 1.0f);
            image.Set(x, row, engine::render::ToRgba8({1, 0.8f, x % 8 == 0 ? 0.2f : 0.0f, alpha}));
        }
    }
    return image;
}

// Positions spread over the screen without a random generator, so every run draws the same.
float Spread(int i, int prime, float extent) {
    return static_cast<float>((i * prime) % 1000) / 1000.0f * extent;
}

void RenderBusyPhoneFrame(benchmark::State& state) {
    const auto renderer = engine::render::SdlRenderer::Offscreen(kWidth, kHeight);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    const TextureId sticker = renderer->CreateTexture(Sticker());
    for (auto _ : state) {
        renderer->BeginFrame({0.99f, 0.96f, 0.88f, 1});
        for (int i = 0; i < kCards; ++i) {
            const Colour colour{0.6f + 0.008f * i, 0.85f, 1.0f - 0.01f * i, i % 5 == 0 ? 0.7f : 1};
            FillRoundedRect(*renderer,
                            {Spread(i, 37, kWidth - 300), Spread(i, 53, kHeight - 140), 300, 140},
                            28, colour);
        }
        for (int i = 0; i < kCircles; ++i) {
            FillCircle(*renderer, {Spread(i, 71, kWidth), Spread(i, 29, kHeight)}, 80,
                       {0.4f, 0.7f, 1, 1});
        }
        for (int i = 0; i < kSprites; ++i) {
            // One in four is turned, as stickers wobble when touched.
            const float rotation = i % 4 == 0 ? static_cast<float>(i % 90) : 0.0f;
            DrawImage(*renderer, sticker,
                      Rect{Spread(i, 113, kWidth - kSpriteSize),
                           Spread(i, 197, kHeight - kSpriteSize), kSpriteSize, kSpriteSize},
                      rotation);
        }
        renderer->EndFrame();
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RenderBusyPhoneFrame)->Unit(benchmark::kMillisecond);
// A busy frame drawn whole by the software renderer.
const tovik::bench::Budget kPhoneFrameBudget{"RenderBusyPhoneFrame", std::chrono::milliseconds{4}};

}  // namespace
