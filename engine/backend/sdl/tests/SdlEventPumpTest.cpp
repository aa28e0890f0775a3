/*
 * Pushes hand-built SDL events into the real queue, lets the pump drain them and checks what the
 * input, the engine or the pump then reports. The fixture's window is 64x48 and its points equal
 * its pixels, so expected positions differ from the event's only by the y flip. Gestures and typed
 * text pile up within a frame; engine_.Step ends the frame and clears them, which is why several
 * loops step between cases.
 */
#include "engine/backend/sdl/SdlEventPump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "engine/backend/sdl/tests/OffscreenWindowTest.h"

namespace engine::sdl {
namespace {

using input::PointerButton;
using input::PointerGesture;
using Kind = PointerGesture::Kind;

// The state field stays 0 even for a press, so the event type alone tells down from up. `which` is
// the mouse's id; SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.button = {type, 0, 0, which, button, 0, 1, 0, x, y};
    return event;
}

// The relative motion is left at 0, so the pointer's place has to come from x and y.
SDL_Event MouseMotion(int x, int y, Uint32 which) {
    SDL_Event event{};
    event.motion = {SDL_MOUSEMOTION, 0, 0, which, 0, x, y, 0, 0};
    return event;
}

// x and y are fractions of the window from its top-left corner, not points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger = {type, 0, 1, finger, x, y, 0, 0, 1, 0};
    return event;
}

// Only the scancode is filled in; the keycode (keysym.sym) stays 0, so these tests rely on
// matching by scancode.
SDL_Event Key(SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    return event;
}

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

// For events whose type says it all, or whose other fields the caller fills in afterwards.
SDL_Event OfType(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// The part of a gesture these tests compare, so that expected lists can be written as literals.
struct Seen {
    Kind kind;
    PointerButton button;
    Vec2 position;

    friend bool operator==(const Seen&, const Seen&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Seen's namespace; without
// it a failure would print raw bytes.
void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "kind " << static_cast<int>(seen.kind) << " button " << static_cast<int>(seen.button)
         << " at " << seen.position.x << ", " << seen.position.y;
}

class SdlEventPumpTest : public testing::OffscreenWindowTest {
protected:
    // Keeps the order in which the gestures arrived, which the tests compare as well.
    std::vector<Seen> Gestures() const {
        std::vector<Seen> seen;
        for (const PointerGesture& gesture : input_.Gestures()) {
            seen.push_back({gesture.kind, gesture.button, gesture.position});
        }
        return seen;
    }
};

// At (16, 12) the y becomes 48 - 12 = 36. A press and release on one spot also makes a tap,
// reported after the release.
TEST_F(SdlEventPumpTest, ClicksArriveInScreenSpaceWithYUp) {
    const struct {
        int x, y;
        Vec2 screen;
    } cases[] = {
        {0, 0, {0, kHeight}},
        {kWidth, kHeight, {kWidth, 0}},
        {16, 12, {16, 36}},
    };
    for (const auto& c : cases) {
        Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y));
        Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, c.x, c.y));
        pump_->Pump();
        const auto primary = PointerButton::Primary;
        EXPECT_EQ(Gestures(), (std::vector<Seen>{{Kind::Press, primary, c.screen},
                                                 {Kind::Release, primary, c.screen},
                                                 {Kind::Tap, primary, c.screen}}))
            << "click at " << c.x << ", " << c.y;
        // Without a new frame the next click's list would still hold this click's gestures.
        engine_.Step(0.01f);
    }
}

// The middle button goes first, so a press wrongly made from it would show up ahead of the
// expected one. No release is pushed, hence no tap.
TEST_F(SdlEventPumpTest, RightButtonIsSecondaryAndOtherButtonsAreIgnored) {
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 1));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0));
    pump_->Pump();
    EXPECT_EQ(Gestures(),
              (std::vector<Seen>{{Kind::Press, PointerButton::Secondary, {0, kHeight}}}));
}

TEST_F(SdlEventPumpTest, MouseMotionMovesThePointer) {
    Push(MouseMotion(16, 12, 0));
    pump_->Pump();
    EXPECT_EQ(input_.PointerPosition(), (Vec2{16, 36}));
}

// The finger goes from (32, 24) to (48, 12) in pixels, far enough to be a drag, so no tap follows.
// The mouse events sit between the finger events as SDL would send them; if they were not ignored,
// the button would add a press at (0, 48) and the motion would move the drag elsewhere.
TEST_F(SdlEventPumpTest, TouchIsScaledToTheDrawableAndItsSyntheticMouseIgnored) {
    const Vec2 middle{kWidth / 2, kHeight / 2};
    const Vec2 dragged{kWidth * 0.75f, kHeight * 0.25f};
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0, SDL_TOUCH_MOUSEID));
    Push(Finger(SDL_FINGERMOTION, 7, 0.75f, 0.75f));
    Push(MouseMotion(5, 5, SDL_TOUCH_MOUSEID));
    Push(Finger(SDL_FINGERUP, 7, 0.75f, 0.75f));
    Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0, SDL_TOUCH_MOUSEID));
    pump_->Pump();
    const auto primary = PointerButton::Primary;
    EXPECT_EQ(Gestures(), (std::vector<Seen>{{Kind::Press, primary, middle},
                                             {Kind::DragBegin, primary, middle},
                                             {Kind::Drag, primary, dragged},
                                             {Kind::Release, primary, dragged},
                                             {Kind::DragEnd, primary, dragged}}));
}

// Finger 2 lands, moves and lifts while finger 1 is held, and none of it counts. Finger 1 lifts
// where it landed, so it makes a tap. Finger 2 becomes the pointer only by coming down anew, at
// the top-left corner, which is (0, 48) on screen.
TEST_F(SdlEventPumpTest, OnlyTheFirstFingerDownIsThePointer) {
    const Vec2 middle{kWidth / 2, kHeight / 2};
    Push(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));
    Push(Finger(SDL_FINGERMOTION, 2, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERUP, 2, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 2, 0, 0));
    pump_->Pump();
    const auto primary = PointerButton::Primary;
    EXPECT_EQ(Gestures(), (std::vector<Seen>{{Kind::Press, primary, middle},
                                             {Kind::Release, primary, middle},
                                             {Kind::Tap, primary, middle},
                                             {Kind::Press, primary, {0, kHeight}}}))
        << "once the first finger lifts, the next one down is the pointer";
}

// No key-up is ever pushed, so only the repeat flag tells the held Escape from a new press.
TEST_F(SdlEventPumpTest, EscapeAndTheBackKeyPressBackOncePerPress) {
    const struct {
        SDL_Scancode scancode;
        Uint8 repeat;
        bool back;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 0, true},
        {SDL_SCANCODE_AC_BACK, 0, true},
        {SDL_SCANCODE_ESCAPE, 1, false},
        {SDL_SCANCODE_SPACE, 0, false},
    };
    for (const auto& c : cases) {
        Push(Key(c.scancode, c.repeat));
        pump_->Pump();
        EXPECT_EQ(input_.ConsumeBack(), c.back) << "scancode " << c.scancode;
        // Reading a back press uses it up, so a second read in the same frame finds nothing.
        EXPECT_FALSE(input_.ConsumeBack()) << "scancode " << c.scancode;
        engine_.Step(0.01f);
    }
}

// The cases share one engine and alternate between losing and gaining focus, so each one has to
// change what the case before it left.
TEST_F(SdlEventPumpTest, FocusFollowsTheWindowAndTheApp) {
    const struct {
        SDL_Event event;
        bool focus;
    } cases[] = {
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), false},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), true},
        {OfType(SDL_APP_WILLENTERBACKGROUND), false},
        {OfType(SDL_APP_DIDENTERFOREGROUND), true},
    };
    for (const auto& c : cases) {
        Push(c.event);
        pump_->Pump();
        EXPECT_EQ(engine_.HasFocus(), c.focus) << "event " << c.event.type;
    }
}

TEST_F(SdlEventPumpTest, QuitOrClosingTheWindowAsksToQuit) {
    for (const SDL_Event event : {OfType(SDL_QUIT), Window(SDL_WINDOWEVENT_CLOSE)}) {
        // A request to quit stays set on a pump, so each event gets a new one. The fixture's own
        // pump is not run here and cannot take the event.
        SdlEventPump pump(engine_, input_, *window_);
        EXPECT_FALSE(pump.QuitRequested());
        Push(event);
        pump.Pump();
        EXPECT_TRUE(pump.QuitRequested()) << "event " << event.type;
    }
}

TEST_F(SdlEventPumpTest, TypedTextArrivesWhileTextInputIsOn) {
    EXPECT_FALSE(pump_->TextInputActive());
    pump_->StartTextInput();
    EXPECT_TRUE(pump_->TextInputActive());
    SDL_Event event = OfType(SDL_TEXTINPUT);
    // SDL carries the text inside the event in a fixed array, so it must be short; this one fits
    // with its terminator.
    std::strcpy(event.text.text, "ñu");
    Push(event);
    pump_->Pump();
    EXPECT_EQ(input_.TypedText(), "ñu");
    // There is no step since the text arrived, so the keys add to it: two backspaces, the second
    // from a repeat, and one line break, as the repeated Return is dropped.
    for (const SDL_Event key : {Key(SDL_SCANCODE_BACKSPACE), Key(SDL_SCANCODE_BACKSPACE, 1),
                                Key(SDL_SCANCODE_RETURN), Key(SDL_SCANCODE_RETURN, 1)}) {
        Push(key);
    }
    pump_->Pump();
    EXPECT_EQ(input_.TypedText(), "ñu\b\b\n") << "backspace repeats, Enter does not";
    pump_->StopTextInput();
    EXPECT_FALSE(pump_->TextInputActive());
    // Empties the typed text, so the check below shows that the backspace added nothing.
    engine_.Step(0.01f);
    Push(Key(SDL_SCANCODE_BACKSPACE));
    pump_->Pump();
    EXPECT_EQ(input_.TypedText(), "") << "no field is being edited";
}

TEST_F(SdlEventPumpTest, DisplayOrientationReachesTheInput) {
    const struct {
        SDL_DisplayOrientation sdl;
        input::DeviceOrientation expected;
    } cases[] = {
        {SDL_ORIENTATION_PORTRAIT, input::DeviceOrientation::Portrait},
        {SDL_ORIENTATION_PORTRAIT_FLIPPED, input::DeviceOrientation::PortraitUpsideDown},
        {SDL_ORIENTATION_LANDSCAPE, input::DeviceOrientation::LandscapeLeft},
        {SDL_ORIENTATION_LANDSCAPE_FLIPPED, input::DeviceOrientation::LandscapeRight},
        {SDL_ORIENTATION_UNKNOWN, input::DeviceOrientation::Unknown},
    };
    // The unknown orientation comes after a known one, so it must replace the last value and not
    // just be ignored.
    for (const auto& c : cases) {
        SDL_Event event = OfType(SDL_DISPLAYEVENT);
        event.display.event = SDL_DISPLAYEVENT_ORIENTATION;
        // SDL passes a display event's new orientation in data1.
        event.display.data1 = c.sdl;
        Push(event);
        pump_->Pump();
        EXPECT_EQ(input_.Orientation(), c.expected) << "SDL orientation " << c.sdl;
    }
}

}  // namespace
}  // namespace engine::sdl
