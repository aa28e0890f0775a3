#pragma once

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Toggle.h"
#include "src/enums/SoundName.h"

namespace tovik {

class MenuManager;

// A switch in a menu that plays one spoken explanation while it is on. Opening any menu
// silences the explanation and switches it off, so that it never talks over the next page.
// The scene must hold a menu manager.
class PlayAudioButton : public engine::Component {
public:
    // Set by the scene builder.
    engine::ui::Toggle* _toggle = nullptr;
    SoundName _sound = SoundName::NO_SOUND;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggled(bool isOn);
    void OnMenuShown();

    engine::Weak<engine::ui::Toggle> listenedToggle_;
    engine::Weak<MenuManager> listenedMenus_;
};

}  // namespace tovik
