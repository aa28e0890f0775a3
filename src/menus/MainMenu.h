#pragma once

#include "src/menus/BaseMenu.h"

namespace tovik {

// The home screen. Back leads nowhere from it, and every visit starts with an empty stack, so
// the stack never grows across visits.
class MainMenu : public BaseMenu {
public:
    void Show(std::function<void()> onComplete) override;
    void HandleBack() override {}
};

}  // namespace tovik
