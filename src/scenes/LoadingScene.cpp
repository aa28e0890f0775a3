#include "src/scenes/LoadingScene.h"

#include "engine/ui/Canvas.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"

namespace tovik {
namespace {

// Above the scene being left, below the overlay that fades over both.
constexpr int kLoadingSortOrder = 50;

}  // namespace

void BuildLoadingScene(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("Loading");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.SetReferenceResolution(kMenuCanvas);
    canvas.SetSortOrder(kLoadingSortOrder);
    // Covers the scene being left, taps included, until the overlay has faded in over both.
    ui::Fill(ui::Stretch(root, "Backdrop").GetGameObject(), palette::kSky,
             engine::ui::ImageShape::Rectangle)
        .SetCatchesPointer(true);
}

}  // namespace tovik
