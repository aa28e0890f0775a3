#include "src/menustack/MenuManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"

namespace tovik {

void MenuManager::Awake() {
    ClaimInstance();
}

void MenuManager::OnDestroy() {
    // The registry forgets an instance only once it has been freed; the rest of the teardown
    // (the scene's other components saying goodbye) must already find no manager.
    engine::InstanceRegistry& registry = GetEngine().Instances();
    if (registry.Find<MenuManager>() == this) {
        registry.Register<MenuManager>(nullptr);
    }
}

void MenuManager::ShowMenu(MenuType type, std::shared_ptr<const engine::assets::Asset> data) {
    if (DeferWhileSwitching([this, type, data] { ShowMenu(type, data); })) {
        return;
    }
    if (current_ != nullptr && current_->GetMenuType() == type) {
        return;
    }
    BaseMenu* menu = Find(type);
    if (menu == nullptr) {
        return;
    }
    menu->SetData(std::move(data));
    if (current_ == nullptr) {
        Present(*menu);
        return;
    }
    if (std::find(stack_.begin(), stack_.end(), current_) == stack_.end()) {
        stack_.push_back(current_);
    }
    HideCurrent([this, menu] { Present(*menu); });
}

void MenuManager::StackMenu(MenuType type) {
    BaseMenu* menu = Find(type);
    if (menu != nullptr && std::find(stack_.begin(), stack_.end(), menu) == stack_.end()) {
        stack_.push_back(menu);
    }
}

void MenuManager::HideMenu(std::function<void()> onComplete) {
    if (DeferWhileSwitching([this, onComplete] { HideMenu(onComplete); })) {
        return;
    }
    if (current_ == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    HideCurrent([this, onComplete] { EndSwitch(onComplete); });
}

void MenuManager::Back() {
    if (DeferWhileSwitching([this] { Back(); })) {
        return;
    }
    if (current_ == nullptr) {
        return;  // a back kept from a hide that left no menu shown
    }
    HideCurrent([this] {
        if (!stack_.empty()) {
            BaseMenu* previous = stack_.back();
            stack_.pop_back();
            Present(*previous);  // with the data it had when it was stacked
            return;
        }
        BaseMenu* main = Find(MenuType::Main);
        if (main == nullptr) {
            EndSwitch({});
            return;
        }
        main->SetData(nullptr);
        Present(*main);
    });
}

BaseMenu* MenuManager::Find(MenuType type) const {
    const auto it = std::find_if(_menus.begin(), _menus.end(), [type](const BaseMenu* menu) {
        return menu != nullptr && menu->GetMenuType() == type;
    });
    return it == _menus.end() ? nullptr : *it;
}

bool MenuManager::DeferWhileSwitching(std::function<void()> request) {
    if (!switching_) {
        return false;
    }
    pending_ = std::move(request);
    return true;
}

// Both events are raised before the animation starts, so that they keep their order even when
// a menu completes its show or hide at once.
void MenuManager::HideCurrent(std::function<void()> onHidden) {
    switching_ = true;
    BaseMenu* menu = current_;
    OnMenuHidden.Raise();
    menu->Hide(WhileAlive([this, menu, onHidden = std::move(onHidden)] {
        menu->OnBack.Unsubscribe(this, &MenuManager::Back);
        current_ = nullptr;
        onHidden();
    }));
}

void MenuManager::Present(BaseMenu& menu) {
    switching_ = true;
    current_ = &menu;
    menu.OnBack.Subscribe(this, &MenuManager::Back);
    menu.GetGameObject().SetAsLastSibling();
    OnMenuShown.Raise();
    if (_firstMenuAtOnce && !std::exchange(presentedAny_, true)) {
        menu.ShowNextAtOnce();
    }
    menu.Show(WhileAlive([this] { EndSwitch({}); }));
}

void MenuManager::EndSwitch(const std::function<void()>& then) {
    switching_ = false;
    if (then) {
        then();
    }
    // `then` may have started the next switch; a kept request waits for that one too.
    if (!switching_ && pending_) {
        std::exchange(pending_, {})();
    }
}

std::function<void()> MenuManager::WhileAlive(std::function<void()> step) {
    return [self = engine::Weak<MenuManager>(this), step = std::move(step)] {
        if (self) {
            step();
        }
    };
}

}  // namespace tovik
