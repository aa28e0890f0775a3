/*
 * Subscribes Open to a button's click and turns each click into a request to the scene's
 * MenuManager.
 */
#include "src/menustack/OpenMenuButton.h"

#include "src/menustack/MenuManager.h"

namespace tovik {

void OpenMenuButton::Start() {
    if (_button != nullptr) {
        _button->OnClick.Subscribe(this, &OpenMenuButton::Open);
        listenedButton_ = _button;
    }
}

void OpenMenuButton::OnDestroy() {
    if (engine::ui::Button* button = listenedButton_.Get()) {
        button->OnClick.Unsubscribe(this, &OpenMenuButton::Open);
    }
}

void OpenMenuButton::Open() {
    MenuManager* manager = MenuManager::Instance();
    if (manager == nullptr) {
        return;
    }
    if (!_stackCurrentMenu) {
        // Shown from the hide's completion, when no menu is current, so ShowMenu finds nothing to
        // stack. Menu and data are captured by value, so the step does not depend on this button
        // still existing.
        manager->HideMenu([manager, menu = _menu, data = _data] { manager->ShowMenu(menu, data); });
        return;
    }
    const BaseMenu* current = manager->CurrentMenu();
    if (current == nullptr || current->GetMenuType() != _menu) {
        manager->ShowMenu(_menu, _data);
    }
}

}  // namespace tovik
