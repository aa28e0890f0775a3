#pragma once

#include <string>

#include "engine/core/Component.h"
#include "src/profiles/SaveProblem.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace tovik::ui {
class LocalizedText;
}

namespace tovik {

// Tells the parent, in a card over every scene, when a child's progress is at stake: the data
// folder cannot be written, a child's file cannot be read, or a save failed. The save manager
// raises each problem once; the card names the data folder and goes when tapped away.
class SaveNotice : public engine::Component {
public:
    engine::GameObject* _card = nullptr;
    ui::LocalizedText* _message = nullptr;
    engine::ui::Text* _folder = nullptr;
    engine::ui::Button* _okButton = nullptr;

    // The term key of the message for `problem`.
    static std::string MessageKey(SaveProblem problem);

protected:
    void Start() override;

private:
    void Show(SaveProblem problem);
    void Hide();
};

}  // namespace tovik
