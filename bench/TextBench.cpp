// Laying out a portrait screen of rich text, as the app does again whenever the text, the font
// or the width changes.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <string>

#include "bench/Budget.h"
#include "engine/text/FontFiles.h"
#include "engine/text/Layout.h"
#include "engine/text/TtfFont.h"

namespace {

constexpr int kPixelSize = 40;
constexpr float kScreenWidth = 1000;

constexpr std::size_t kScreenCharacters = 1500;

// Paragraphs with a few colour, mark and link tags, up to a screenful of characters.
engine::text::RichText ScreenOfText() {
    const std::string paragraph =
        "Twinkle, twinkle, little <color=#DA3732>star</color>, how I wonder what you are! Up "
        "above the world so high, like a <mark=#8E627780>diamond</mark> in the sky. Read more "
        "<link=\"stars\">about the stars</link> with Ñandú and José.\n";
    std::string markup;
    while (engine::text::RichText::Parse(markup).Size() < kScreenCharacters) {
        markup += paragraph;
    }
    return engine::text::RichText::Parse(markup);
}

void TextLayoutOfAScreen(benchmark::State& state) {
    const std::optional<engine::text::TtfFont> font =
        engine::text::TtfFont::Open(std::string(engine::text::kAndikaRegularFile), kPixelSize);
    if (!font) {
        state.SkipWithError("Andika is not installed (fonts-sil-andika)");
        return;
    }
    const engine::text::RichText text = ScreenOfText();
    const engine::text::LayoutSettings settings{.width = kScreenWidth};
    engine::text::TextLayout layout;
    engine::text::Layout(text, *font, settings, layout);
    for (auto _ : state) {
        engine::text::Layout(text, *font, settings, layout);
        benchmark::DoNotOptimize(layout.Characters().data());
    }
    state.counters["characters"] = static_cast<double>(text.Size());
    state.counters["lines"] = static_cast<double>(layout.Lines().size());
}
BENCHMARK(TextLayoutOfAScreen)->Unit(benchmark::kMicrosecond);
// Laid out again within a frame, beside the rest of its work.
const tovik::bench::Budget kLayoutBudget{"TextLayoutOfAScreen",
                                         tovik::bench::kFrame / tovik::bench::kSmallFraction};

}  // namespace
