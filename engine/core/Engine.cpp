/*
 * Drives a frame through the clock, scenes, lifecycle and scheduler in a fixed order, and keeps
 * one file-level pointer to the living engine, set by the constructor and cleared by the
 * destructor.
 */
#include "engine/core/Engine.h"

#include <cassert>
#include <stdexcept>

namespace engine {
namespace {
Engine* current = nullptr;
}

Engine::Engine() {
    if (current != nullptr) {
        throw std::logic_error("only one engine may exist at a time");
    }
    current = this;
}

Engine::~Engine() {
    // Unloading in the destructor body means the engine's members and Current() still work while
    // it runs.
    scenes_.UnloadEverything();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current != nullptr && "no engine exists");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(float unscaledDelta) {
    clock_.BeginFrame(unscaledDelta);
    scenes_.CarryOutNextRequest();
    lifecycle_.RunStarts();
    lifecycle_.RunUpdates();
    scheduler_.ResumeDue();
    lifecycle_.RunLateUpdates();
    scheduler_.ResumeEndOfFrame();
    // Comes after both routine passes, so what a step destroys stays in memory until here.
    lifecycle_.DestroyRequested();
    OnFrameEnd.Raise(clock_.UnscaledDeltaTime());
}

GameObject& Engine::CreateObject(std::string name) {
    Scene* active = scenes_.ActiveScene();
    if (active == nullptr) {
        throw std::logic_error("no active scene to create \"" + name + "\" in");
    }
    return active->CreateObject(std::move(name));
}

}  // namespace engine
