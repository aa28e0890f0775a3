/*
 * Loads an animator controller from a JSON file and registers a scene that plays it, printing what
 * happens after the engine's clock time. A routine flips one bool parameter every second, and a
 * component polls the animator late in each update and reports a state that differs from the last
 * one. The controller is loaded at registration, before the scene's build function is handed over.
 */
#include "app/tovik/DemoScene.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ControllerLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tovik::demo {
namespace {

std::string Stamp(engine::Engine& engine) {
    char text[32];
    std::snprintf(text, sizeof text, "[%6.3f s] ", engine.Clock().Time());
    return text;
}

// Flips the lamp every second and reports each state the animator enters.
class LampSwitch : public engine::Component {
public:
    explicit LampSwitch(std::ostream& out) : out_(out) {}

protected:
    void Start() override {
        // The animator must sit on the same object, because the pointer is used without a check
        // from here on.
        animator_ = GetGameObject().GetComponent<engine::anim::Animator>();
        animator_->OnAnimationEvent.Subscribe(*this, [this](std::string_view name) {
            out_ << Stamp(GetEngine()) << "animation event \"" << name << "\"\n";
        });
        StartRoutine(Flip());
    }

    void LateUpdate() override {
        const std::string& state = animator_->CurrentStateName();
        // The remembered name starts empty, so the first state is reported as well as later
        // changes.
        if (state != lastState_) {
            lastState_ = state;
            out_ << Stamp(GetEngine()) << "state " << state << '\n';
        }
    }

private:
    engine::Routine Flip() {
        bool on = false;
        while (true) {
            co_await engine::WaitSeconds(1);
            on = !on;
            out_ << Stamp(GetEngine()) << "switch " << (on ? "on" : "off") << '\n';
            animator_->SetBool("On", on);
        }
    }

    std::ostream& out_;
    engine::anim::Animator* animator_ = nullptr;
    std::string lastState_;
};

}  // namespace

bool RegisterDemoScene(engine::SceneManager& scenes, const std::filesystem::path& contentDir,
                       std::ostream& out) {
    const std::filesystem::path controllerPath = contentDir / "anim" / "demo_lamp.json";
    engine::anim::LoadResult controller = engine::anim::LoadControllerFile(controllerPath);
    if (!controller.definition) {
        engine::Log(controller.error + " " + controllerPath.string());
        return false;
    }
    // The build function may run long after this call: it keeps its own definition but only a
    // reference to `out`, which must outlive the registration.
    scenes.Register(kSceneName, [definition = controller.definition, &out](engine::Scene& scene) {
        engine::GameObject& lamp = scene.CreateObject("Lamp");
        lamp.CreateChild("Glow");
        lamp.AddComponent<engine::anim::Animator>(definition);
        lamp.AddComponent<LampSwitch>(out);
    });
    return true;
}

}  // namespace tovik::demo
