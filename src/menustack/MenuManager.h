#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "src/enums/Enumerations.h"
#include "src/menustack/BaseMenu.h"

namespace tovik {

// Shows the scene's menus one at a time, remembers on a stack the menus to go back to, and
// carries out "back" from the current menu (its OnBack, which only the current menu's is
// listened to). One per scene.
//
// Switching. From the moment a hide starts until the menu shown after it has finished its show
// animation, the manager is switching. A ShowMenu, HideMenu or back that arrives meanwhile is
// kept and carried out when the switch ends, a newer one replacing an older one, so that two
// menus never show at once and one back press never pops twice. A menu stays current until its
// hide has finished, so a back pressed while it fades out counts too.
class MenuManager : public engine::Component, public engine::SingleInstance<MenuManager> {
public:
    // Set by the scene builder; the first menu of a type is the one shown for it.
    std::vector<BaseMenu*> _menus;
    // The first menu this manager shows is simply there, with nothing to come from: the app's
    // first screen at launch.
    bool _firstMenuAtOnce = false;

    // Hides the current menu, pushing it on the stack, then shows the menu of `type` with
    // `data`. Nothing happens when that type is current already (its data stays) or the scene
    // has no menu of that type.
    void ShowMenu(MenuType type, std::shared_ptr<const engine::assets::Asset> data = nullptr);
    // Pushes the menu of `type`, if it is not on the stack, so that back later leads to it.
    void StackMenu(MenuType type);
    void ClearStack() { stack_.clear(); }
    // Hides the current menu without stacking it, then calls `onComplete` (may be empty); with
    // no current menu, at once.
    void HideMenu(std::function<void()> onComplete);

    BaseMenu* CurrentMenu() const { return current_; }
    // Bottom first: the last one is where back leads.
    std::vector<BaseMenu*> MenuStack() const { return stack_; }
    bool IsSwitching() const { return switching_; }

    // Raised as a menu starts to show, and as one starts to hide.
    engine::Event<> OnMenuShown;
    engine::Event<> OnMenuHidden;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    BaseMenu* Find(MenuType type) const;
    // Keeps `request` for the end of the running switch; false when none is running.
    bool DeferWhileSwitching(std::function<void()> request);
    // The handler of the current menu's OnBack.
    void Back();
    void HideCurrent(std::function<void()> onHidden);
    void Present(BaseMenu& menu);
    void EndSwitch(const std::function<void()>& then);
    // A menu's animation may end after this manager has gone.
    std::function<void()> WhileAlive(std::function<void()> step);

    BaseMenu* current_ = nullptr;
    std::vector<BaseMenu*> stack_;
    bool switching_ = false;
    bool presentedAny_ = false;
    std::function<void()> pending_;
};

}  // namespace tovik
