#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ControllerRuntime.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::anim {

enum class AnimatorClock {
    Game,      // stands still while the game is paused
    Unscaled,  // runs on, for menus that animate over a paused game
};

// Plays a controller on its object every frame and applies the tracks to the object and its
// descendants: transforms directly, colour, opacity and sprite through an AnimatedVisual.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const ControllerDefinition> definition,
                      AnimatorClock clock = AnimatorClock::Game);

    void SetClock(AnimatorClock clock) { clock_ = clock; }

    // An unknown parameter changes nothing and is logged: a misspelt name is a content fault.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const { return runtime_.GetBool(name); }
    int GetInteger(std::string_view name) const { return runtime_.GetInteger(name); }

    const std::string& CurrentStateName(std::size_t layer = 0) const {
        return runtime_.CurrentStateName(layer);
    }
    std::uint32_t CurrentStateHash(std::size_t layer = 0) const {
        return runtime_.CurrentStateHash(layer);
    }
    double NormalisedTime(std::size_t layer = 0) const { return runtime_.NormalisedTime(layer); }

    // Takes the transitions the parameters call for now and lands at the end of the states they
    // enter, as if those had played, events and all: for what should simply be there.
    void PlayToEndAtOnce();

    // The name of each controller event as its time in a state is crossed.
    engine::Event<std::string_view> OnAnimationEvent;

protected:
    void Start() override;
    void Update() override;

private:
    void Report(bool known, std::string_view name) const;
    void ApplySamples();

    ControllerRuntime runtime_;
    AnimatorClock clock_;
    std::vector<TrackSample> samples_;
};

}  // namespace engine::anim
