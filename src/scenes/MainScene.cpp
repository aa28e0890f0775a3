#include "src/scenes/MainScene.h"
#include "src/scenekit/LayoutNames.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/Image.h"
#include "src/audio/SoundManager.h"
#include "src/content/DataManager.h"
#include "src/content/GameData.h"
#include "src/core/AnalyticsManager.h"
#include "src/menus/UISideBar.h"
#include "src/menustack/AnimatedOpacityGroup.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/LoadBundles.h"
#include "src/root/LoadingManager.h"
#include "src/root/MainManager.h"
#include "src/scenekit/ControllerNames.h"
#include "src/scenekit/MenuPages.h"
#include "src/scenekit/Palette.h"
#include "src/scenekit/SubtitleBand.h"
#include "src/scenes/GameTable.h"
#include "src/scenes/HomeScreen.h"
#include "src/scenes/HyperlinkPage.h"
#include "src/scenes/ProfilePages.h"
#include "src/scenes/ReportPages.h"
#include "src/scenes/SaveNoticeOverlay.h"
#include "src/scenes/SideBarPanel.h"
#include "src/speech/SpeechRecognitionManager.h"
#include "src/ui/LocalizedText.h"

namespace tovik {
namespace {

using namespace layout;

// Over every scene, the loading scene included.
constexpr int kOverlaySortOrder = 100;
constexpr float kPictureSize = 320;

void LoadingOverlay(engine::GameObject& appRoot, LoadingManager& loading, const SceneKit& kit) {
    engine::GameObject& overlay = appRoot.CreateChild("LoadingOverlay");
    ui::ScreenCanvas(overlay, kMenuCanvas, kOverlaySortOrder);
    auto& group = overlay.AddComponent<AnimatedOpacityGroup>();
    group.SetOpacity(0);
    group.SetBlocksInput(false);
    // Scenes change while a pause menu may have stopped the game clock.
    loading._loadingAnimator = &overlay.AddComponent<engine::anim::Animator>(
        kit.controllers.Get(kLoadingOverlayController), engine::anim::AnimatorClock::Unscaled);
    loading._overlayGroup = &group;

    engine::GameObject& curtain = ui::Stretch(overlay, "Curtain").GetGameObject();
    // While a change runs, no tap may reach the scene being left.
    ui::Fill(curtain, palette::kSky, engine::ui::ImageShape::Rectangle).SetCatchesPointer(true);
    auto& centre = curtain.CreateChild("Centre").AddComponent<engine::ui::RectTransform>();
    centre.SetSizeDelta({kMenuCanvas.x, kPictureSize * 2});
    auto& picture =
        ui::Box(centre.GetGameObject(), "Picture",
                {(kMenuCanvas.x - kPictureSize) / 2, kPictureSize, kPictureSize, kPictureSize})
            .GetGameObject()
            .AddComponent<engine::ui::Image>();
    picture.SetTexture(kit.ui.Pictures().Picture("🎈"));
    ui::LocalizedLabel(centre.GetGameObject(), {0, 0, kMenuCanvas.x, kPictureSize * 0.6f},
                       "MENU_LOADING", kit.ui.Title(), palette::kInk, HorizontalAlignment::Centre);
}

// The objects that live for the whole run; on a later load of this scene, the copies go.
void AppRoot(engine::Scene& scene, const SceneKit& kit) {
    engine::GameObject& root = scene.CreateObject("App");
    root.AddComponent<SaveGameManager>();
    root.AddComponent<MainManager>();
    root.AddComponent<AnalyticsManager>();
    root.AddComponent<LoadBundles>();
    // One router serves every canvas of every loaded scene.
    root.AddComponent<engine::ui::EventRouter>();
    LoadingOverlay(root, root.AddComponent<LoadingManager>(), kit);
    AddSaveNoticeOverlay(root, kit);
}

// The speech service outlives the scene, so that the games find it; a later load of this scene
// replaces it. It has an object of its own, as the one it replaces goes with its object.
void SpeechService(engine::Scene& scene) {
    engine::GameObject& speech = scene.CreateObject("SpeechRecognition");
    speech.AddComponent<SpeechRecognitionManager>();
    speech.GetEngine().Scenes().SurviveSceneLoads(speech);
}

// The games of the home screen, in the table's order. A game whose catalogue asset is missing,
// or names another scene than the one the table registers for it, would show a tile that opens
// nothing: it is left out, and said.
void GameCatalogue(engine::Scene& scene) {
    auto& data = scene.CreateObject("DataManager").AddComponent<DataManager>();
    engine::assets::AssetDatabase* assets = engine::assets::AssetDatabase::Current();
    if (assets == nullptr) {
        return;
    }
    for (const GameEntry& entry : Games()) {
        auto game = assets->Load<GameData>(entry.catalogueAsset);
        if (game == nullptr) {
            engine::Log("Games: the catalogue asset " + std::string(entry.catalogueAsset) +
                        " did not load; its game has no tile");
        } else if (game->Scene() != entry.sceneName) {
            engine::Log("Games: " + std::string(entry.catalogueAsset) + " opens the scene \"" +
                        game->Scene() + "\", not \"" + std::string(entry.sceneName) +
                        "\"; its game has no tile");
        } else {
            data._games.push_back(std::move(game));
        }
    }
    // The web addresses the information pages link to.
    for (const char* path : {"Tovik/Hyperlink/LinkWho", "Tovik/Hyperlink/LinkUnicef"}) {
        if (auto link = assets->Load<HyperlinkData>(path)) {
            data._hyperlinks.push_back(std::move(link));
        }
    }
}

void Menus(engine::Scene& scene, const SceneKit& kit, UISideBar& sideBar) {
    engine::GameObject& root = scene.CreateObject("Menus");
    ui::ScreenCanvas(root, kMenuCanvas);
    auto& menus = root.AddComponent<MenuManager>();
    StaticPage(root, menus, kit, MenuType::ProfileInfo, "MENU_PROFILE_INFO_TITLE",
               "MENU_PROFILE_INFO_TEXT");
    AddProfilePages(root, menus, kit);
    AddHomeScreen(root, menus, kit, sideBar);
    AddGameInfoPage(root, menus, kit);
    AddReportPages(root, menus, kit);
    AddHyperlinkPage(root, menus, kit);
    StaticPage(root, menus, kit, MenuType::LearnMore, "MENU_LEARN_MORE_TITLE",
               "MENU_LEARN_MORE_TEXT");
    StaticPage(root, menus, kit, MenuType::Research, "MENU_RESEARCH_TITLE", "MENU_RESEARCH_TEXT");
    StaticPage(root, menus, kit, MenuType::About, "MENU_ABOUT_TITLE", "MENU_ABOUT_TEXT");
}

}  // namespace

void BuildMainScene(engine::Scene& scene, const SceneKit& kit) {
    AppRoot(scene, kit);
    SpeechService(scene);
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    GameCatalogue(scene);
    // Made first, so the home screen's top bar can open it; drawn over the menus.
    UISideBar& sideBar = AddSideBar(scene, kit);
    Menus(scene, kit, sideBar);
    AddSubtitleBand(scene, kit, kMenuCanvas);
}

}  // namespace tovik
