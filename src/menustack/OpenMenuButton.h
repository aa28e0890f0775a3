#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Button.h"
#include "src/enums/Enumerations.h"

namespace tovik {

// A button that opens a menu, with optional data for it. Stacking the current menu (the
// default), back from the opened menu returns to it; otherwise the current menu is hidden first
// and left off the stack, so back skips it.
class OpenMenuButton : public engine::Component {
public:
    // Set by the scene builder.
    engine::ui::Button* _button = nullptr;
    MenuType _menu = MenuType::Main;
    std::shared_ptr<const engine::assets::Asset> _data;
    bool _stackCurrentMenu = true;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Open();

    engine::Weak<engine::ui::Button> listenedButton_;
};

}  // namespace tovik
