#pragma once

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "src/automation/Target.h"

namespace tovik::automation::testing {

// An app made of plain fields: a clock advanced by StepFrame, a state the test sets, and a
// record of everything done to it as text ("down 100,200", "frame"), so sequences read plainly.
class FakeTarget : public Target {
public:
    struct Object {
        engine::Vec2 centre;
        bool active = true;
    };

    // Exact in binary, so times add up without rounding.
    double frameSeconds = 0.125;
    double timeScale = 1;

    std::map<std::string, Object, std::less<>> objects;
    std::string scene = "Game";
    std::string menu;
    std::vector<std::string> stack;
    std::vector<std::string> visible;
    std::vector<PlayedSound> sounds;
    std::vector<SentEvent> events;

    std::vector<std::string> calls;
    int frames = 0;

    // Runs `change` in the first frame that ends at or after `unscaledSeconds`.
    void At(double unscaledSeconds, std::function<void()> change) {
        pending_.emplace_back(unscaledSeconds, std::move(change));
    }
    void Play(std::string name) { sounds.push_back({std::move(name), unscaledTime_}); }
    void Send(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {}) {
        events.push_back({std::move(name), std::move(parameters), unscaledTime_});
    }

    std::optional<engine::Vec2> ScreenPointOf(std::string_view path, std::string& why) override {
        const auto found = objects.find(path);
        if (found == objects.end()) {
            why = "no object at " + std::string(path);
            return std::nullopt;
        }
        if (!found->second.active) {
            why = std::string(path) + " is not active";
            return std::nullopt;
        }
        return found->second.centre;
    }
    bool IsActive(std::string_view path) const override {
        const auto found = objects.find(path);
        return found != objects.end() && found->second.active;
    }

    void PointerDown(engine::Vec2 at) override { calls.push_back("down " + Text(at)); }
    void PointerMoved(engine::Vec2 at) override { calls.push_back("move " + Text(at)); }
    void PointerUp(engine::Vec2 at) override { calls.push_back("up " + Text(at)); }
    void PressBack() override { calls.push_back("back"); }
    void StepFrame() override {
        calls.push_back("frame");
        ++frames;
        unscaledTime_ += frameSeconds;
        gameTime_ += frameSeconds * timeScale;
        for (auto& [time, change] : pending_) {
            if (change && unscaledTime_ >= time) {
                std::exchange(change, nullptr)();
            }
        }
    }

    double GameTime() const override { return gameTime_; }
    double UnscaledTime() const override { return unscaledTime_; }
    std::string ActiveScene() const override { return scene; }
    std::string CurrentMenu() const override { return menu; }
    std::vector<std::string> MenuStack() const override { return stack; }
    std::vector<std::string> VisibleObjects() const override { return visible; }
    const std::vector<PlayedSound>& Sounds() const override { return sounds; }
    const std::vector<SentEvent>& Events() const override { return events; }

private:
    static std::string Text(engine::Vec2 at) {
        std::ostringstream text;
        text << at.x << ',' << at.y;
        return text.str();
    }

    double gameTime_ = 0;
    double unscaledTime_ = 0;
    std::vector<std::pair<double, std::function<void()>>> pending_;
};

}  // namespace tovik::automation::testing
