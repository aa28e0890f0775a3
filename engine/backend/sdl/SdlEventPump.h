#pragma once

#include <SDL.h>

#include <optional>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine::sdl {

// Hands what SDL queued since the last frame to the input system and the engine. The mouse and
// the first finger down are one pointer; further fingers are ignored until it lifts.
class SdlEventPump {
public:
    // Text input starts off, so no keyboard covers the game until a field asks for it.
    SdlEventPump(Engine& engine, input::InputSystem& input, const SdlWindow& window);

    // Drains SDL's queue.
    void Pump();
    // The window was closed or the system asked the app to quit.
    bool QuitRequested() const { return quitRequested_; }

    // While a text field is being edited; on a phone this shows the on-screen keyboard.
    void StartTextInput();
    void StopTextInput();
    bool TextInputActive() const;

private:
    void Handle(const SDL_Event& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    Vec2 MousePosition(int x, int y) const;

    Engine& engine_;
    input::InputSystem& input_;
    const SdlWindow& window_;
    std::optional<SDL_FingerID> finger_;
    bool quitRequested_ = false;
};

}  // namespace engine::sdl
