/*
 * Drains SDL's event queue and turns each event into a call on the input system or the engine, or
 * into a lasting quit flag. Handle sorts events by type and passes the larger groups to their own
 * handlers. Mouse and finger positions are both converted to pixels counted from the bottom-left
 * before they are reported. SDL may report one touch both as a finger and as a made-up mouse, so
 * the mouse paths drop the copy.
 */
#include "engine/backend/sdl/SdlEventPump.h"

#include "engine/backend/sdl/DisplayOrientation.h"
#include "engine/backend/sdl/ScreenPosition.h"

namespace engine::sdl {
namespace {

// Other buttons, such as the middle one, give no value, and HandleMouseButton then drops the
// event.
std::optional<input::PointerButton> ToPointerButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return input::PointerButton::Primary;
        case SDL_BUTTON_RIGHT:
            return input::PointerButton::Secondary;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlEventPump::SdlEventPump(Engine& engine, input::InputSystem& input, const SdlWindow& window)
    : engine_(engine), input_(input), window_(window) {
    // SDL can switch text input on by itself when video starts. Left on, HandleKey would take
    // backspace and Return for typing with no field being edited.
    StopTextInput();
}

void SdlEventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

void SdlEventPump::StartTextInput() {
    SDL_StartTextInput();
}

void SdlEventPump::StopTextInput() {
    SDL_StopTextInput();
}

bool SdlEventPump::TextInputActive() const {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

void SdlEventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive as fingers too; the mouse SDL makes of them would be a second pointer.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input_.PointerMoved(MousePosition(event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            input_.TextTyped(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine_.SetFocus(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine_.SetFocus(true);
            break;
        case SDL_DISPLAYEVENT:
            if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
                input_.OrientationChanged(
                    ToDeviceOrientation(static_cast<SDL_DisplayOrientation>(event.display.data1)));
            }
            break;
        case SDL_QUIT:
            // Nothing clears this flag, and the events queued behind the quit are still handled
            // before Pump returns.
            quitRequested_ = true;
            break;
        default:
            break;
    }
}

void SdlEventPump::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const auto button = ToPointerButton(event.button);
    // HandleFinger already reports the touch behind such an event, so letting it through would
    // press twice for one tap.
    if (event.which == SDL_TOUCH_MOUSEID || !button) {
        return;
    }
    const Vec2 position = MousePosition(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        input_.PointerDown(*button, position);
    } else {
        input_.PointerUp(*button, position);
    }
}

void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
    // The first finger down owns the pointer until its own up event clears finger_. With finger 7
    // held, a press by finger 8 leaves finger_ at 7 and is dropped by the next check. That check
    // also drops motion and lifts while no finger is held, since an empty optional equals no id.
    if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = event.fingerId;
    }
    if (finger_ != event.fingerId) {
        return;
    }
    const Vec2 position = FingerToScreen({event.x, event.y}, window_.DrawableSize());
    switch (event.type) {
        case SDL_FINGERDOWN:
            input_.PointerDown(input::PointerButton::Primary, position);
            break;
        case SDL_FINGERMOTION:
            input_.PointerMoved(position);
            break;
        default:
            input_.PointerUp(input::PointerButton::Primary, position);
            // Cleared only after the lift is reported, so the next finger to go down can take
            // over. A finger that was already resting on the screen stays ignored, because only a
            // down event claims the pointer.
            finger_.reset();
            break;
    }
}

void SdlEventPump::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine_.SetFocus(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // What the window showed may be gone, though the frame has not changed.
            window_.Renderer().ShowNextFrame();
            break;
        default:
            break;
    }
}

// While text input is active, backspace and Return become typed characters and go no further.
// Escape and the system's back key still count as a step back during editing.
void SdlEventPump::HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Scancode key = event.keysym.scancode;
    // Editing keys reach a text field as typed characters do; a held backspace keeps deleting.
    if (TextInputActive()) {
        if (key == SDL_SCANCODE_BACKSPACE) {
            input_.TextTyped("\b");
            return;
        }
        if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) {
            // A held Return types one newline; its repeats end here without effect.
            if (event.repeat == 0) {
                input_.TextTyped("\n");
            }
            return;
        }
    }
    // A held key repeats; one press is one step back.
    if (event.repeat == 0 && (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK)) {
        input_.BackKeyPressed();
    }
}

// Mouse events come in window points, so both sizes are needed. In a 400 by 300 window with an 800
// by 600 drawable, (100, 75) becomes (200, 450).
Vec2 SdlEventPump::MousePosition(int x, int y) const {
    return MouseToScreen({static_cast<float>(x), static_cast<float>(y)}, window_.Size(),
                         window_.DrawableSize());
}

}  // namespace engine::sdl
