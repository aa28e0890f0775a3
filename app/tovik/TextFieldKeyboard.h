#pragma once

#include "engine/backend/sdl/SdlEventPump.h"

namespace tovik {

// While it lives, a focused text field brings up the keyboard (on a phone, the on-screen one).
// It must go before the pump does: fields still end their edits while the engine shuts down.
class TextFieldKeyboard {
public:
    explicit TextFieldKeyboard(engine::sdl::SdlEventPump& pump);
    ~TextFieldKeyboard();
    TextFieldKeyboard(const TextFieldKeyboard&) = delete;
    TextFieldKeyboard& operator=(const TextFieldKeyboard&) = delete;
};

}  // namespace tovik
