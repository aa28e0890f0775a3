/*
 * Gives tests of scene builders a ready kit and asset database, a way to run a builder on a new
 * scene, and a check that its components have their references. SetUp must have opened the kit
 * before Build is called, as Build passes it on; ExpectFullyWired then takes the scene that Build
 * returned.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/ControllerLibrary.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/text/FontFiles.h"
#include "engine/text/tests/TestFonts.h"
#include "src/content/ContentKinds.h"
#include "src/core/Wiring.h"
#include "src/scenekit/SceneKit.h"

namespace tovik::testing {

// A scene laid out by its builder with the app's fonts, pictures, animations and content, and
// not yet started: what a builder set up, before any of it runs.
class SceneBuildTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        if (!engine::text::testing::FontInstalled(engine::text::kAndikaRegularFile)) {
            GTEST_SKIP() << "the app's font is not installed";
        }
        kit_ = ui::UiKit::Open(renderer_);
        ASSERT_NE(kit_, nullptr);
        engine::assets::AssetDatabase::SetCurrent(&assets_);
        sceneKit_.emplace(SceneKit{*kit_, controllers_});
    }

    // The current database is global while assets_ belongs to this test, so the pointer is cleared
    // before the member is destroyed. This runs after a skipped SetUp too.
    void TearDown() override { engine::assets::AssetDatabase::SetCurrent(nullptr); }

    // The builder is anything that can be called with the scene and the kit, such as a lambda that
    // forwards further arguments.
    template <class Builder>
    engine::Scene& Build(const std::string& name, Builder build) {
        engine::Scene& scene = engine_.Scenes().CreateScene(name);
        // Lives until the function returns, so that everything the builder adds is added within
        // the scope.
        engine::Engine::ConstructionScope construction(engine_);
        build(scene, *sceneKit_);
        return scene;
    }

    // Every component of the scene that holds references of its scene has all it needs.
    static void ExpectFullyWired(const engine::Scene& scene) {
        int wired = 0;
        for (const auto& root : scene.RootObjects()) {
            for (const engine::Component* component :
                 root->GetComponentsInChildren<engine::Component>(true)) {
                // Wired is an interface that only some components implement; for the others the
                // cast gives null and they are passed over.
                const auto* references = dynamic_cast<const Wired*>(component);
                if (references == nullptr) {
                    continue;
                }
                ++wired;
                for (const std::string_view missing : references->MissingReferences()) {
                    // Does not end the test, so one run lists all missing references.
                    ADD_FAILURE() << component->GetGameObject().Name() << " lacks " << missing;
                }
            }
        }
        // Without the count, a scene with no such component would pass unchecked.
        EXPECT_GT(wired, 0) << "nothing in the scene holds references to check";
    }

    engine::physics::PhysicsWorld physics_{engine_};
    engine::render::RecordingRenderer renderer_{{1920, 1080}};
    std::unique_ptr<ui::UiKit> kit_;
    engine::anim::ControllerLibrary controllers_{std::filesystem::path(TOVIK_CONTENT_DIR) / "anim"};
    engine::assets::AssetDatabase assets_{std::filesystem::path(TOVIK_CONTENT_DIR) / "assets",
                                          ContentKinds()};
    std::optional<SceneKit> sceneKit_;
};

}  // namespace tovik::testing
