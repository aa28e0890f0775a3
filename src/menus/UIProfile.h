#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Button;
class Image;
class PictureLibrary;
class Text;
}  // namespace engine::ui

namespace tovik {

class PlayerData;

// One profile of the selection list: its picture and name, and a tap that chooses it.
class UIProfile : public engine::Component {
public:
    // Set by the tile's builder.
    engine::ui::Image* _profileImage = nullptr;
    engine::ui::Text* _profileName = nullptr;
    engine::ui::Button* _selectionButton = nullptr;
    engine::ui::PictureLibrary* _pictures = nullptr;

    void SetPlayerData(std::shared_ptr<PlayerData> player);
    const std::shared_ptr<PlayerData>& Player() const { return _playerData; }

    // Raised with the tile's profile when it is tapped.
    engine::Event<const std::shared_ptr<PlayerData>&> OnProfileSelected;

protected:
    // The tile's builder has set the fields by then.
    void Awake() override;

private:
    std::shared_ptr<PlayerData> _playerData;
};

}  // namespace tovik
