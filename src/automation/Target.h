#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace tovik::automation {

// A SoundName's name, and when it started in unscaled seconds since the app started.
struct PlayedSound {
    std::string name;
    double time;
};

// An analytics event. Values are kept as text: integers in digits, doubles as their shortest
// round-trip text, texts as they are.
struct SentEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    double time;
};

// The app as a script sees it: what a person could do to it and what can be observed of it.
class Target {
public:
    virtual ~Target() = default;

    // The screen point (pixels) at the centre of the object at `path` ("Root/Child/Leaf" in the
    // scene tree), or nullopt with `why` set ("no object at ...", "... is not active") when it
    // cannot be touched.
    virtual std::optional<engine::Vec2> ScreenPointOf(std::string_view path, std::string& why) = 0;
    // The object exists and is active in the hierarchy.
    virtual bool IsActive(std::string_view path) const = 0;

    virtual void PointerDown(engine::Vec2 at) = 0;
    virtual void PointerMoved(engine::Vec2 at) = 0;
    virtual void PointerUp(engine::Vec2 at) = 0;
    virtual void PressBack() = 0;
    // Runs one frame; input given before it is seen in it.
    virtual void StepFrame() = 0;

    // Seconds of game clock, which stands still while the game is paused.
    virtual double GameTime() const = 0;
    virtual double UnscaledTime() const = 0;

    virtual std::string ActiveScene() const = 0;
    // A MenuType name such as "Main", "" when no menu is open.
    virtual std::string CurrentMenu() const = 0;
    // Bottom first.
    virtual std::vector<std::string> MenuStack() const = 0;
    // Paths of the objects a person can see.
    virtual std::vector<std::string> VisibleObjects() const = 0;
    // Since the start, in order.
    virtual const std::vector<PlayedSound>& Sounds() const = 0;
    // Analytics events, in order.
    virtual const std::vector<SentEvent>& Events() const = 0;
    // Types text into whatever has the keyboard; the reason, or empty when it was typed.
    virtual std::string TypeText(const std::string& text) {
        return "this run has no keyboard to type \"" + text + "\" with";
    }
    // Writes the screen as it is now to a PNG file; the reason, or empty when it was written.
    virtual std::string SaveScreenshot(const std::filesystem::path& file) {
        return "this run draws no pixels: screenshots need a run with a window, not headless (" +
               file.string() + ")";
    }
};

}  // namespace tovik::automation
