#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60.0f;

// Records what happened, in order, for tests that check sequences.
struct Journal {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
};

// A fresh engine with one empty active scene, stepped at 60 frames a second. The journal
// outlives the engine, so components may write to it until their very end.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : scene_(engine_.Scenes().CreateScene("test")) {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.Step(kFrame);
        }
    }

    Journal journal_;
    Engine engine_;
    Scene& scene_;
};

}  // namespace engine::testing
