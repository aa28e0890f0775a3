#pragma once

#include <memory>

#include "engine/core/Routine.h"

namespace engine {

// The completion of a scene load, an unload or an asset release. `co_await` it in a routine.
class AsyncOperation {
public:
    AsyncOperation() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    // False for an operation that could not be carried out (an unknown scene, say).
    bool Succeeded() const { return state_->succeeded; }

    void Complete(bool succeeded) {
        state_->done = true;
        state_->succeeded = succeeded;
    }

    WaitAwaiter operator co_await() const {
        return WaitUntil([state = state_] { return state->done; });
    }

private:
    struct State {
        bool done = false;
        bool succeeded = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
