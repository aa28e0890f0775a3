/*
 * Drives a controller runtime from the component's frame callbacks and writes what it samples into
 * the scene. A frame first advances the runtime by the chosen clock's delta, raising events as it
 * goes, then samples the tracks and applies each value to the object it targets. Parameter setters
 * only pass values to the runtime, so their effect on the scene waits for the next advance and
 * sampling.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <variant>

#include "engine/anim/AnimatedVisual.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::anim {
namespace {
// std::get throws std::bad_variant_access if the value holds another type than the property needs,
// so tracks must pair the two correctly.
void Apply(GameObject& target, Property property, const PropertyValue& value) {
    Transform& transform = target.GetTransform();
    switch (property) {
        case Property::Position:
            transform.SetLocalPosition(std::get<Vec3>(value));
            return;
        case Property::Scale:
            transform.SetLocalScale(std::get<Vec3>(value));
            return;
        case Property::Rotation:
            transform.SetLocalRotation(std::get<float>(value));
            return;
        default:
            break;
    }
    auto* visual = target.GetComponent<AnimatedVisual>();
    if (visual == nullptr) {
        return;
    }
    if (property == Property::Colour) {
        visual->SetAnimatedColour(std::get<Colour>(value));
    } else if (property == Property::Opacity) {
        visual->SetAnimatedOpacity(std::get<float>(value));
    } else {
        // Whatever property is not handled above ends up here and must carry a string.
        visual->SetAnimatedSprite(std::get<std::string>(value));
    }
}
}  // namespace

Animator::Animator(std::shared_ptr<const ControllerDefinition> definition, AnimatorClock clock)
    : runtime_(std::move(definition)), clock_(clock) {}

void Animator::Report(bool known, std::string_view name) const {
    if (!known) {
        Log("Animator on " + GetGameObject().Path() + " has no parameter \"" + std::string(name) +
            "\"");
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    Report(runtime_.SetBool(name, value), name);
}

void Animator::SetInteger(std::string_view name, int value) {
    Report(runtime_.SetInteger(name, value), name);
}

void Animator::SetTrigger(std::string_view name) {
    Report(runtime_.SetTrigger(name), name);
}

void Animator::ResetTrigger(std::string_view name) {
    Report(runtime_.ResetTrigger(name), name);
}

// Shows the initial pose before time has advanced, without raising events.
void Animator::Start() {
    ApplySamples();
}

void Animator::Update() {
    const GameClock& clock = GetEngine().Clock();
    const float delta =
        clock_ == AnimatorClock::Game ? clock.DeltaTime() : clock.UnscaledDeltaTime();
    runtime_.Advance(delta,
                     [this](std::size_t, std::string_view name) { OnAnimationEvent.Raise(name); });
    ApplySamples();
}

void Animator::PlayToEndAtOnce() {
    const auto raise = [this](std::size_t, std::string_view name) { OnAnimationEvent.Raise(name); };
    // A zero step lets pending transitions happen first, so the lengths read below belong to the
    // states just entered.
    runtime_.Advance(0, raise);
    double rest = 0;
    for (std::size_t layer = 0; layer < runtime_.LayerCount(); ++layer) {
        // The longest remainder wins: with 0.5 s left in one layer and 0.2 s in another, both
        // advance by 0.5 s. Starting from 0 keeps the step from going negative.
        rest = std::max(rest, runtime_.StateLength(layer) - runtime_.TimeInState(layer));
    }
    runtime_.Advance(static_cast<float>(rest), raise);
    ApplySamples();
}

void Animator::ApplySamples() {
    runtime_.Sample(samples_);
    for (const TrackSample& sample : samples_) {
        // An empty target means the animator's own object; a target that isn't found is skipped
        // silently.
        GameObject* target =
            sample.target.empty() ? &GetGameObject() : GetGameObject().Find(sample.target);
        if (target != nullptr) {
            Apply(*target, sample.property, sample.value);
        }
    }
}

}  // namespace engine::anim
