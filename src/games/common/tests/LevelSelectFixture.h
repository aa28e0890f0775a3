/*
 * Sets up a whole level-select scene for tests: it writes sound, level, stage and game records to
 * a content tree, builds the menu in code and records what is said and picked. The constructor
 * writes the sounds and sets the global database and data folder before it adds the managers, then
 * adds the profile and the menu. A test makes a Game, may mark its levels with Complete, calls
 * Open, and uses UntilReady before it taps a slot or looks for the pulse.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLoader.h"
#include "engine/assets/DataFolder.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/core/tests/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/audio/SoundManager.h"
#include "src/content/GameData.h"
#include "src/content/tests/ContentTestTree.h"
#include "src/enums/EnumText.h"
#include "src/games/common/LevelSelectMenu.h"
#include "src/games/common/UILevelCategory.h"
#include "src/games/common/UILevelSelect.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/SaveGameManager.h"
#include "src/root/MainManager.h"

#include <nlohmann/json.hpp>

namespace tovik::testing {

struct LevelEntry {
    std::string name;
    LevelCategory category;
    // In years, with fractions: 4.5 puts the level in the slot of year 4.
    float age;
    // The path of the level's one parameter, if it has one.
    std::string parameter = {};
};

// A game scene with a level-select menu on a grid of plain objects, the app's root, a current
// profile, and a sound catalogue of half-second voice-overs whose plays are recorded by name.
class LevelSelectTest : public engine::testing::EngineTest {
protected:
    static constexpr float kClipLength = 0.5f;
    // Headings for the years 0 to 6; a test with older levels needs more.
    static constexpr int kHeaderYears = 7;

    LevelSelectTest() {
        // The spoken numbers stop at 5. A test that makes the menu say a higher one has to add its
        // sound here.
        for (const char* sound :
             {"VO_GENERIC_MORE_LEVELS", "VO_GENERIC_GOLD", "VO_GENERIC_STARS", "VO_GENERIC_AT_AGE",
              "VO_GENERIC_YOU_HAVE", "VO_GENERIC_SHALL_WE_DO_NEXT", "VO_GENERIC_TOUCH_LEVEL",
              "VO_GENERIC_NUMBER_0", "VO_GENERIC_NUMBER_1", "VO_GENERIC_NUMBER_2",
              "VO_GENERIC_NUMBER_3", "VO_GENERIC_NUMBER_4", "VO_GENERIC_NUMBER_5"}) {
            Sound(sound);
        }
        // Set before the managers are added and run their first frame, so that content they look
        // up comes from the test's own tree.
        engine::assets::AssetDatabase::SetCurrent(&content_.Database());
        engine::assets::SetPersistentDataFolder(data_.Root());
        engine::GameObject& root = engine_.CreateObject("App");
        main_ = &root.AddComponent<MainManager>();
        saves_ = &root.AddComponent<SaveGameManager>();
        sounds_ = &root.AddComponent<SoundManager>();
        // Names are added as plays are reported, so said_ also gives the order of the voice-overs.
        sounds_->OnSoundPlayed.Subscribe([this](const SoundData& entry, float, float, int, bool) {
            said_.emplace_back(EnumName(entry.Name()));
        });
        main_->OnLevelSelected.Subscribe(
            [this](const std::shared_ptr<const LevelData>& level) { selected_.push_back(level); });
        Frames(1);
        profile_->SetUniqueId("5d1f3c2a-7b44-4e0e-9a51-0c6b2f8e4a17");
        saves_->UsersData().AddPlayer(profile_);
        saves_->UsersData().SetCurrentPlayer(*profile_);
        BuildMenu();
    }
    // This body runs before the members are destroyed, so the global database pointer and folder
    // are reset while content_ and data_ still exist.
    ~LevelSelectTest() override {
        engine::assets::AssetDatabase::SetCurrent(nullptr);
        engine::assets::SetPersistentDataFolder({});
    }

    // A game whose main stage holds `levels` in that order.
    std::shared_ptr<const GameData> Game(const std::vector<LevelEntry>& levels) {
        std::string names;
        for (const LevelEntry& level : levels) {
            // An age of 4.5 is written as 4.500000. The parameter list is left out when the entry
            // names none, which gives a level without a picture.
            content_.Write(
                "Levels/" + level.name + ".json",
                R"({"kind": "LevelData", "_category": ")" + std::string(EnumName(level.category)) +
                    R"(", "_age": )" + std::to_string(level.age) +
                    (level.parameter.empty() ? std::string()
                                             : R"(, "_parameters": [")" + level.parameter + "\"]") +
                    "}");
            // Builds the inside of a JSON list, with a comma before each name but the first:
            // "Levels/a", "Levels/b".
            names += (names.empty() ? "\"Levels/" : ", \"Levels/") + level.name + "\"";
        }
        // The running number gives each game its own stage and game files, so one test can make
        // several. Level files go by name alone: the same name in a second game writes the same
        // path again.
        const std::string stage = "stage" + std::to_string(++games_);
        content_.Write(stage + ".json", R"({"kind": "StageData", "_levelData": [)" + names + "]}");
        content_.Write("game" + std::to_string(games_) + ".json",
                       R"({"kind": "GameDataEar", "_stageData": [")" + stage + "\"]}");
        return content_.Load<GameData>("game" + std::to_string(games_));
    }

    // Loads the levels by name, so Game must have written them first.
    void Complete(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            profile_->CompleteLevel(*content_.Load<LevelData>("Levels/" + name));
        }
    }

    // Returns after a single frame, when the introduction may still be running; UntilReady waits
    // for its end.
    void Open(const std::shared_ptr<const GameData>& game) {
        menus_->ShowMenu(MenuType::LevelSelect, game);
        Frames(1);
    }

    void Seconds(float seconds) {
        Frames(static_cast<int>(seconds / engine::testing::kFrame + 0.5f));
    }

    // Steps until the introduction has ended and the menu takes touches, and one frame more for
    // the suggested slot's animator to take its trigger.
    void UntilReady() {
        // The limit of 1200 frames makes an introduction that never ends fail the test instead of
        // hanging it.
        for (int i = 0; i < 1200 && !menu_->IsInitialized(); ++i) {
            Frames(1);
        }
        // A failed ASSERT leaves only this function; the calling test goes on unless it checks for
        // the failure.
        ASSERT_TRUE(menu_->IsInitialized());
        Frames(1);
    }

    UILevelCategory& Row(LevelCategory category) const {
        for (UILevelCategory* row : menu_->Categories()) {
            if (row->Category() == category) {
                return *row;
            }
        }
        // A missing row fails the test but still has to return a reference, so the first row is
        // given. The menu must be open with at least one row.
        ADD_FAILURE() << "no row " << EnumName(category);
        return *menu_->Categories().front();
    }

    static bool IsPulsing(const UILevelSelect& slot) {
        // Layer and state names come from the controller in BuildMenu and must change with it. The
        // pulse state lasts half a second, so the check has to come soon after the trigger.
        return slot.GetGameObject().GetComponent<engine::anim::Animator>()->CurrentStateName() ==
               "BaseLayer.Pulse";
    }

    // Raises the click event directly, without asking whether the button is interactable, so a
    // locked slot answers as well.
    static void Tap(const UILevelSelect& slot) { slot._levelButton->OnClick.Raise(); }

    ContentTestTree content_;
    engine::testing::TempFolder data_;
    MainManager* main_ = nullptr;
    SaveGameManager* saves_ = nullptr;
    SoundManager* sounds_ = nullptr;
    std::shared_ptr<PlayerData> profile_ = std::make_shared<PlayerData>();
    MenuManager* menus_ = nullptr;
    LevelSelectMenu* menu_ = nullptr;
    std::vector<std::string> said_;
    std::vector<std::shared_ptr<const LevelData>> selected_;

private:
    void Sound(const std::string& name) {
        engine::audio::SampleBuffer silence{1, 22050, {}};
        // 0.5 × 22050 gives 11025 samples. The rate must match the one in the buffer above, and
        // the record below states the same kClipLength.
        silence.samples.resize(static_cast<std::size_t>(kClipLength * 22050));
        engine::audio::WriteWav16(content_.Root() / (name + ".wav"), silence);
        content_.Write("Resources/Data/Audio/" + name + ".json",
                       R"({"kind": "SoundData", "_name": ")" + name +
                           R"(", "_type": "VO", "_clips_EN": [")" + name +
                           R"(.wav"], "_clipLengths_EN": [)" + std::to_string(kClipLength) + "]}");
    }

    void BuildMenu() {
        // The parameter name must equal UILevelSelect::kHighlightTrigger. The trigger leads to
        // Pulse from any state, Pulse itself included, and Pulse falls back to Idle when its
        // length is over.
        pulse_ = engine::anim::LoadController(nlohmann::json::parse(R"({
            "parameters": [{"name": "Highlight", "type": "trigger"}],
            "layers": [{"name": "BaseLayer", "defaultState": "Idle",
                "states": [{"name": "Idle", "length": 0}, {"name": "Pulse", "length": 0.5}],
                "transitions": [{"from": "*", "to": "Pulse", "canReenter": true,
                                 "conditions": [{"param": "Highlight"}]},
                                {"from": "Pulse", "to": "Idle", "exitTime": 1}]}]})"))
                     .definition;
        menus_ = &engine_.CreateObject("Menus").AddComponent<MenuManager>();
        engine::GameObject& panel = engine_.CreateObject("LevelSelect");
        menu_ = &panel.AddComponent<LevelSelectMenu>();
        menu_->_menuType = MenuType::LevelSelect;
        menu_->_categoryParent = &panel.CreateChild("Rows");
        menu_->_headerParent = &panel.CreateChild("Headers");
        // Child order matters, since child k is the heading of year k.
        for (int year = 0; year < kHeaderYears; ++year) {
            menu_->_headerParent->CreateChild("Year" + std::to_string(year));
        }
        menu_->_categoryTemplate.emplace("Row", [this](engine::GameObject& root) {
            // The row gets neither an image nor a picture library, so ShowCategorySprite returns
            // at once and draws no random level.
            auto& row = root.AddComponent<UILevelCategory>();
            row._levelParent = &root.CreateChild("Slots");
            row._levelTemplate.emplace("Slot", [this](engine::GameObject& slotRoot) {
                // Without _levelImage nothing is drawn, but Display still notes its choice, which
                // tests read through ShownSprite.
                auto& slot = slotRoot.AddComponent<UILevelSelect>();
                slot._levelButton =
                    &slotRoot.CreateChild("Button").AddComponent<engine::ui::Button>();
                slot._starParent = &slotRoot.CreateChild("Stars");
                // Three different names let a test tell a locked, an open and an empty slot apart.
                slot._lockedSprite = "lock";
                slot._unlockedSprite = "open";
                slot._emptySprite = "empty";
                // The slot's two star sprites stay empty, so ShowSprite hides each star object
                // even for a completed level. Tests should count with GetStarsCount, not by
                // visible stars.
                slot._starTemplate.emplace("Star", [](engine::GameObject& star) {
                    star.AddComponent<engine::ui::Image>();
                });
                slot._animator = &slotRoot.AddComponent<engine::anim::Animator>(pulse_);
            });
        });
        // Registered by hand so that ShowMenu can find the menu by the type set above.
        menus_->_menus.push_back(menu_);
    }

    std::shared_ptr<const engine::anim::ControllerDefinition> pulse_;
    int games_ = 0;
};

}  // namespace tovik::testing
