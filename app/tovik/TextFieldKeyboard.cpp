/*
 * Points the input fields' static text-input switch at the pump, which it holds by reference, and
 * empties the switch on destruction so that it cannot reach a dead pump.
 */
#include "app/tovik/TextFieldKeyboard.h"

#include "engine/ui/InputField.h"

namespace tovik {

TextFieldKeyboard::TextFieldKeyboard(engine::sdl::SdlEventPump& pump) {
    engine::ui::InputField::SetTextInputSwitch([&pump](bool on) {
        if (on) {
            pump.StartTextInput();
        } else {
            pump.StopTextInput();
        }
    });
}

TextFieldKeyboard::~TextFieldKeyboard() {
    engine::ui::InputField::SetTextInputSwitch({});
}

}  // namespace tovik
