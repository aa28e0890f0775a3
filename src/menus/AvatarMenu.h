#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/menustack/BaseMenu.h"

namespace engine {
class GameObject;
}

namespace tovik {

class PlayerData;

// The avatar picker. For a profile it is handed (a new one after the form), choosing a picture
// adds the profile to the users list, makes it current, saves when it had no picture before,
// and goes back. For the profile form's draft it only changes the draft's picture and goes back
// to the form, which stores it with the rest. Back controls do nothing: a picture must be chosen.
class AvatarMenu : public BaseMenu {
public:
    struct AvatarButton {
        engine::ui::Button* button = nullptr;
        // The picture's name, which the avatar records' sprite paths contain.
        std::string picture;
    };

    // Set by the scene builder.
    std::vector<AvatarButton> _avatarButtons;
    // Shown only while the device has no profile at all.
    engine::GameObject* _headerText = nullptr;

    void SetData(std::shared_ptr<const engine::assets::Asset> data) override;
    void Show(std::function<void()> onComplete) override;
    void HandleBack() override {}
    void AddEventListeners() override;

    // A picture without an avatar record is logged and changes nothing.
    void OnAvatarConfirmation(const std::string& picture);

    bool IsEditing() const { return _isEditing; }

private:
    std::shared_ptr<PlayerData> _childProfile;
    bool _isDraft = false;
    bool _isEditing = false;
};

}  // namespace tovik
