#include "src/menus/MainMenu.h"

#include "src/menus/MenuManager.h"

namespace tovik {

void MainMenu::Show(std::function<void()> onComplete) {
    if (MenuManager* menus = MenuManager::Instance()) {
        menus->ClearStack();
    }
    BaseMenu::Show(std::move(onComplete));
}

}  // namespace tovik
