// A full portrait screen of the UI drawn by the software renderer: the cost of every frame on
// a phone without a usable GPU.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/Budget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TtfFont.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// Laid out below as 20 rows of 10.
constexpr int kSprites = 200;

// Anchors and pivot all sit at the parent's (0, 0) corner, so the anchored position is the box's
// own corner and the size delta is its full size. The rect is therefore in the parent's
// coordinates, and the parent owns the new child.
engine::ui::RectTransform& Box(engine::GameObject& parent, engine::render::Rect rect) {
    auto& box = parent.CreateChild("Box").AddComponent<engine::ui::RectTransform>();
    box.SetAnchors({0, 0}, {0, 0});
    box.SetPivot({0, 0});
    box.SetAnchoredPosition({rect.x, rect.y});
    box.SetSizeDelta({rect.width, rect.height});
    return box;
}

void GalleryFrameOfTextAndSprites(benchmark::State& state) {
    const std::optional<engine::text::TtfFont> font =
        engine::text::TtfFont::Open(std::string(engine::text::kAndikaRegularFile), 40);
    auto renderer = engine::render::SdlRenderer::Offscreen(kWidth, kHeight);
    // Both are dereferenced from here on, so a missing font or renderer has to end the benchmark
    // first.
    if (!font || !renderer) {
        state.SkipWithError("Andika (fonts-sil-andika) or the software renderer is missing");
        return;
    }
    engine::ui::GlyphAtlas glyphs(*font, *renderer);
    engine::ui::PictureLibrary pictures(*renderer);
    // Looked up once; all the sprites share this one texture.
    const engine::render::TextureId monkey = pictures.Picture("🐵");
    // Declared after the font, atlas and pictures, so its components, which hold pointers to the
    // first two, are destroyed before them.
    engine::Engine engine;
    engine::GameObject& root = engine.Scenes().CreateScene("bench").CreateObject("Canvas");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();

    std::string markup;
    // Whole phrases are added, so every tag is closed. Each is 121 characters long, so the loop
    // stops after 13 of them, at 1,573.
    while (markup.size() < 1500) {
        markup +=
            "Twinkle, twinkle, little <color=#DA3732>star</color>, how I "
            "<mark=#FFD54F>wonder</mark> what you <link=\"are\">are</link>! ";
    }
    auto& text = Box(root, {20, 0, kWidth - 40, kHeight - 20})
                     .GetGameObject()
                     .AddComponent<engine::ui::Text>();
    text.SetFont(&*font);
    text.SetGlyphs(&glyphs);
    text.SetColour({0.2f, 0.25f, 0.36f, 1});
    for (int i = 0; i < kSprites; ++i) {
        // Steps of 106 by 95 leave gaps of 10 and 5 between sprites of 96 by 90. Sprite 57 is in
        // column 7, row 5, at (742, 475); the last one ends at (1050, 1895), still inside the
        // screen.
        const float x = static_cast<float>((i % 10) * 106);
        const float y = static_cast<float>((i / 10) * 95);
        Box(root, {x, y, 96, 90})
            .GetGameObject()
            .AddComponent<engine::ui::Image>()
            .SetTexture(monkey);
    }
    // The engine is not stepped here, so the time covers layout and drawing but no component
    // updates.
    for (auto _ : state) {
        // A changed text is laid out again before it is drawn, as after every edit.
        text.SetMarkup(markup);
        renderer->BeginFrame({0.87f, 0.95f, 1, 1});
        canvas.Draw(*renderer);
        renderer->EndFrame();
    }
    // Read after the loop, once drawing has filled the atlas.
    state.counters["glyphs"] = static_cast<double>(glyphs.CachedCount());
}
BENCHMARK(GalleryFrameOfTextAndSprites)->Unit(benchmark::kMillisecond);
// A busy frame drawn whole by the software renderer.
const tovik::bench::Budget kGalleryBudget{"GalleryFrameOfTextAndSprites",
                                          std::chrono::milliseconds{4}};

}  // namespace
