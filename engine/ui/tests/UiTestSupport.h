#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/tests/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::testing {

// A canvas of 1000 x 2000 units drawn at the same size in pixels, so canvas and screen
// coordinates agree unless a test changes the output.
class UiTest : public engine::testing::EngineTest {
protected:
    UiTest() : root_(scene_.CreateObject("Canvas")), canvas_(root_.AddComponent<Canvas>()) {
        canvas_.SetReferenceResolution({1000, 2000});
        canvas_.SetOutputSize({1000, 2000});
    }

    // A child with fixed anchors at the parent's bottom-left corner and its pivot there too,
    // so `rect` is where it lands.
    static RectTransform& AddBox(GameObject& parent, const std::string& name, render::Rect rect) {
        RectTransform& box = parent.CreateChild(name).AddComponent<RectTransform>();
        box.SetAnchors({0, 0}, {0, 0});
        box.SetPivot({0, 0});
        box.SetAnchoredPosition({rect.x, rect.y});
        box.SetSizeDelta({rect.width, rect.height});
        return box;
    }

    GameObject& root_;
    Canvas& canvas_;
};

// Writes what it receives to a journal under its own name.
class RecordingHandler : public Component, public TapHandler, public DragHandler {
public:
    RecordingHandler(engine::testing::Journal& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

    void OnTap(const PointerEvent&) override { journal_.Add(name_ + " tap"); }
    void OnDragBegin(const PointerEvent&) override { journal_.Add(name_ + " begin"); }
    void OnDrag(const PointerEvent& event) override {
        journal_.Add(name_ + " drag " + std::to_string(static_cast<int>(event.delta.x)));
    }
    void OnDragEnd(const PointerEvent&) override { journal_.Add(name_ + " end"); }

private:
    engine::testing::Journal& journal_;
    std::string name_;
};

}  // namespace engine::ui::testing
