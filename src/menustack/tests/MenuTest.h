#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLoader.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/menustack/AnimatedOpacityGroup.h"
#include "src/menustack/BaseMenu.h"
#include "src/menustack/MenuManager.h"

namespace tovik::testing {

// Writes "A show", "A shown", "A hide", "A hidden" to the journal as it is asked to show or hide
// and as it completes, and keeps every data it is handed.
class RecordingMenu : public BaseMenu {
public:
    RecordingMenu(engine::testing::Journal& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    void Show(std::function<void()> onComplete) override {
        journal_.Add(name_ + " show");
        BaseMenu::Show(Noting(" shown", std::move(onComplete)));
    }
    void Hide(std::function<void()> onComplete) override {
        journal_.Add(name_ + " hide");
        BaseMenu::Hide(Noting(" hidden", std::move(onComplete)));
    }
    void SetData(std::shared_ptr<const engine::assets::Asset> data) override {
        received.push_back(std::move(data));
    }

    float Opacity() const {
        return GetGameObject().GetComponent<AnimatedOpacityGroup>()->Opacity();
    }
    const std::string& StateName() const { return _animator->CurrentStateName(); }

    std::vector<std::shared_ptr<const engine::assets::Asset>> received;

private:
    std::function<void()> Noting(const char* what, std::function<void()> onComplete) {
        return [this, what, onComplete = std::move(onComplete)] {
            journal_.Add(name_ + what);
            if (onComplete) {
                onComplete();
            }
        };
    }

    engine::testing::Journal& journal_;
    std::string name_;
};

// A canvas of 1000 x 2000 units at the same size in pixels, a menu manager, and menus added by
// each test: full-canvas panels with a catching backdrop and a back button in the bottom-left
// 200 x 200 corner, animated by the shared menu controller.
class MenuTest : public engine::testing::EngineTest {
protected:
    // One second: longer than any show or hide of the shared controller.
    static constexpr int kSettleFrames = 60;

    void SetUp() override {
        const engine::anim::LoadResult loaded = engine::anim::LoadControllerFile(
            std::filesystem::path(TOVIK_CONTENT_DIR) / "anim" / "menu.json");
        ASSERT_TRUE(loaded.definition) << loaded.error;
        menuController_ = loaded.definition;
        canvas_.SetReferenceResolution({1000, 2000});
        canvas_.SetOutputSize({1000, 2000});
    }

    RecordingMenu& AddMenu(
        MenuType type, const std::string& name,
        std::shared_ptr<const engine::anim::ControllerDefinition> controller = nullptr) {
        return AddMenuOf<RecordingMenu>(type, name, std::move(controller), journal_, name);
    }

    // The same panel with a menu of kind `Menu`, made from `args`; the shared controller when
    // `controller` is null.
    template <class Menu, class... Args>
    Menu& AddMenuOf(MenuType type, const std::string& name,
                    std::shared_ptr<const engine::anim::ControllerDefinition> controller,
                    Args&&... args) {
        engine::GameObject& root = canvasObject_.CreateChild(name);
        Place(root, {0, 0}, {1, 1}, {0, 0});
        auto& animator = root.AddComponent<engine::anim::Animator>(
            controller ? std::move(controller) : menuController_);
        auto& menu = root.AddComponent<Menu>(std::forward<Args>(args)...);
        menu._animator = &animator;
        menu._menuType = type;

        engine::GameObject& backdrop = root.CreateChild("Backdrop");
        Place(backdrop, {0, 0}, {1, 1}, {0, 0});
        backdrop.AddComponent<engine::ui::Image>().SetCatchesPointer(true);
        engine::GameObject& back = root.CreateChild("Back");
        Place(back, {0, 0}, {0, 0}, {200, 200});
        menu._backButton = &back.AddComponent<engine::ui::Button>();

        manager_._menus.push_back(&menu);
        return menu;
    }

    // Anchored between `min` and `max` of the parent, from its bottom-left corner, `size` larger.
    static engine::ui::RectTransform& Place(engine::GameObject& object, engine::Vec2 min,
                                            engine::Vec2 max, engine::Vec2 size) {
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchors(min, max);
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        return rect;
    }

    void Settle() { Frames(kSettleFrames); }

    // Steps until `reached` holds, at most `limit` frames.
    void FramesUntil(const std::function<bool()>& reached, int limit = 4 * kSettleFrames) {
        for (int i = 0; i < limit && !reached(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(reached()) << "not reached within " << limit << " frames";
    }

    bool JournalEndsWith(const std::string& entry) const {
        return !journal_.entries.empty() && journal_.entries.back() == entry;
    }

    std::string CurrentName() const {
        const BaseMenu* current = manager_.CurrentMenu();
        return current == nullptr ? "none" : current->GetGameObject().Name();
    }

    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const BaseMenu* menu : manager_.MenuStack()) {
            names.push_back(menu->GetGameObject().Name());
        }
        return names;
    }

    static std::shared_ptr<const engine::assets::Asset> MakeData() {
        return std::make_shared<const engine::assets::Asset>();
    }

    engine::GameObject& canvasObject_ = scene_.CreateObject("Canvas");
    engine::ui::Canvas& canvas_ = canvasObject_.AddComponent<engine::ui::Canvas>();
    MenuManager& manager_ = scene_.CreateObject("Menus").AddComponent<MenuManager>();
    std::shared_ptr<const engine::anim::ControllerDefinition> menuController_;
};

}  // namespace tovik::testing
