#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "src/content/DataManager.h"
#include "src/content/GameData.h"
#include "src/enums/EnumText.h"
#include "src/menustack/BaseMenu.h"
#include "src/menustack/MenuManager.h"
#include "src/root/LoadingManager.h"
#include "src/shell/tests/PracticeGame.h"
#include "src/shell/tests/ScenarioFixture.h"
#include "src/ui/Widgets.h"

namespace tovik::testing {
namespace {

constexpr const char* kAnaId = "0f8fad5b-d9cb-469f-a165-70867728950e";
// The screen's bottom-left corner: no menu has a control there, only its backdrop.
constexpr engine::Vec2 kCorner{4, 4};

// Under every canvas of its scene, over the whole screen: what a tap reaches when nothing in
// front of it takes it.
class TapFloor : public engine::Component, public engine::ui::TapHandler {
public:
    void OnTap(const engine::ui::PointerEvent&) override { ++taps; }

    int taps = 0;
};

class ShownMenuTapsTest : public ScenarioTest {
protected:
    TapFloor& LayFloor() {
        engine::GameObject& root =
            App().GetApp().Engine().Scenes().ActiveScene()->CreateObject("Floor");
        root.AddComponent<engine::ui::Canvas>().SetSortOrder(INT_MIN);
        return ui::Stretch(root, "Catcher").GetGameObject().AddComponent<TapFloor>();
    }

    void TapCorner() {
        Target().PointerDown(kCorner);
        Target().PointerUp(kCorner);
        Target().StepFrame();
    }

    // Shows every menu of the active scene in turn, with the data its kind reads, and taps
    // beside its controls: the tap stays with the menu. With no menu shown, the same tap
    // reaches the floor.
    void ExpectEveryMenuKeepsTheTapsItDoesNotTake(
        const std::map<MenuType, std::shared_ptr<const engine::assets::Asset>>& data) {
        TapFloor& floor = LayFloor();
        MenuManager& menus = *MenuManager::Instance();
        ASSERT_FALSE(menus._menus.empty());
        for (const BaseMenu* menu : menus._menus) {
            const std::string name(EnumName(menu->GetMenuType()));
            SCOPED_TRACE(name);
            const auto found = data.find(menu->GetMenuType());
            menus.ShowMenu(menu->GetMenuType(), found == data.end() ? nullptr : found->second);
            Script("wait-until menu " + name + " within 3");
            const int before = floor.taps;
            TapCorner();
            EXPECT_EQ(floor.taps, before) << "the tap went past the menu";
            Script("expect menu " + name);
        }
        menus.HideMenu({});
        Script("wait-until menu none within 3");
        const int before = floor.taps;
        TapCorner();
        EXPECT_EQ(floor.taps, before + 1) << "with no menu shown, the tap reaches what lies behind";
    }
};

TEST_F(ShownMenuTapsTest, EveryMenuOfTheMainSceneKeepsTheTapsNoneOfItsControlsTakes) {
    SaveProfiles({ChildProfile("Ana", kAnaId)});
    Launch();
    Script("wait-until menu Main within 3");
    DataManager* catalogue = DataManager::Instance();
    ASSERT_NE(catalogue, nullptr);
    ExpectEveryMenuKeepsTheTapsItDoesNotTake(
        {{MenuType::GameInfo, catalogue->GetGames().front()},
         {MenuType::Hyperlink, catalogue->GetHyperlink("WHO")}});
}

TEST_F(ShownMenuTapsTest, EveryMenuOfAGameSceneKeepsTheTapsNoneOfItsControlsTakes) {
    SaveProfiles({ChildProfile("Ana", kAnaId)});
    Launch();
    Script("wait-until menu Main within 3");
    LoadingManager::LoadWithLoadingScene(std::string(PracticeGame::kSceneName), "main");
    ArriveIn("practice");
    ExpectEveryMenuKeepsTheTapsItDoesNotTake(
        {{MenuType::LevelSelect,
          engine::assets::AssetDatabase::Current()->Load<GameData>("practice_game")}});
}

}  // namespace
}  // namespace tovik::testing
