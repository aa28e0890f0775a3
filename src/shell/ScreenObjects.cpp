/*
 * Works out what a person could see, read and tap in the loaded scenes. VisibleObjects walks each
 * scene's tree from its roots and lists the objects that draw something or take taps, with path,
 * text and screen point. IsShown is the gate for both that walk and the text search in ShowsText,
 * and a hidden object closes off everything below it.
 */
#include "src/shell/ScreenObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fill.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldGraphic.h"
#include "engine/ui/WorldText.h"
#include "src/shell/ObjectPaths.h"

namespace tovik {
namespace {

// One enabled group at zero anywhere from the object up to its root is enough. Opacities are not
// multiplied, so two nested groups at 0.1 still count as visible.
bool FadedOut(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const auto* group = at->GetComponent<engine::ui::OpacityGroup>();
        if (group != nullptr && group->Enabled() && group->Opacity() <= 0) {
            return true;
        }
    }
    return false;
}

// The same climb as FadedOut, but for groups that block input. A frozen object can still be
// listed, just not as taking taps.
bool Frozen(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const auto* group = at->GetComponent<engine::ui::OpacityGroup>();
        if (group != nullptr && group->Enabled() && !group->Interactable()) {
            return true;
        }
    }
    return false;
}

// A fill of no opacity (a pop waiting to play) or a text in the world without letters draws
// nothing a person could see.
bool Draws(const engine::Component& component) {
    if (!component.Enabled()) {
        return false;
    }
    // A fill that passes this test is not accepted yet; it still has to be one of the graphic
    // types checked at the end.
    if (const auto* fill = dynamic_cast<const engine::ui::Fill*>(&component)) {
        if (fill->Opacity() <= 0 || fill->GetColour().a <= 0) {
            return false;
        }
    }
    if (const auto* text = dynamic_cast<const engine::ui::WorldText*>(&component)) {
        return !text->GetText().empty() && text->GetColour().a > 0;
    }
    return dynamic_cast<const engine::ui::Graphic*>(&component) != nullptr ||
           dynamic_cast<const engine::ui::WorldGraphic*>(&component) != nullptr;
}

bool Interactable(const engine::Component& component) {
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&component)) {
        return button->Interactable();
    }
    if (const auto* toggle = dynamic_cast<const engine::ui::Toggle*>(&component)) {
        return toggle->Interactable();
    }
    // Handlers other than buttons and toggles have no such switch here, so being enabled is enough
    // for them.
    return true;
}

// One component has to meet all the conditions by itself. A button that is not interactable does
// not spoil an enabled drag handler on the same object.
bool TakesTaps(const engine::GameObject& object) {
    if (Frozen(object)) {
        return false;
    }
    for (const auto& component : object.Components()) {
        const bool handles = dynamic_cast<const engine::ui::TapHandler*>(component.get()) ||
                             dynamic_cast<const engine::ui::DragHandler*>(component.get());
        if (handles && component->Enabled() && Interactable(*component)) {
            return true;
        }
    }
    return false;
}

bool DrawsSomething(const engine::GameObject& object) {
    for (const auto& component : object.Components()) {
        if (Draws(*component)) {
            return true;
        }
    }
    return false;
}

void List(const engine::GameObject& object, const engine::SceneManager& scenes,
          std::vector<automation::VisibleObject>& objects) {
    if (!IsShown(object)) {
        return;
    }
    const bool takesTaps = TakesTaps(object);
    // A plain container is left out of the list, yet its children are still visited below. Parents
    // come before their children.
    if (takesTaps || DrawsSomething(object)) {
        objects.push_back({UniquePath(object, scenes), ShownText(object),
                           ScreenCentre(object, scenes).value_or(engine::Vec2{}), takesTaps});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        List(object.Child(i), scenes, objects);
    }
}

}  // namespace

// For a rect on a canvas this is the middle of two opposite corners: (100, 200) and (300, 600)
// give (200, 400). Anything else is placed by its transform's position through the main camera,
// which need not be the middle of what it draws. Nullopt means there is neither a canvas nor a
// camera.
std::optional<engine::Vec2> ScreenCentre(const engine::GameObject& object,
                                         const engine::SceneManager& scenes) {
    if (const auto* rect = object.GetComponent<engine::ui::RectTransform>();
        rect != nullptr && rect->GetCanvas() != nullptr) {
        const engine::render::Quad corners = rect->ScreenCorners();
        return (corners.bottomLeft + corners.topRight) * 0.5f;
    }
    if (const auto* camera = engine::ui::OrthographicCamera::Main(scenes)) {
        const engine::Vec3 position = object.GetTransform().Position();
        return camera->WorldToScreen({position.x, position.y});
    }
    return std::nullopt;
}

// The first of input field, text and world text found on the object decides. An empty string means
// such a component without letters, nullopt that there is none, so a search for an empty text does
// not match objects without text.
std::optional<std::string> ShownText(const engine::GameObject& object) {
    // A field is read for what was typed into it, not for its placeholder.
    if (const auto* field = object.GetComponent<engine::ui::InputField>()) {
        return field->GetText();
    }
    if (const auto* text = object.GetComponent<engine::ui::Text>()) {
        return engine::text::EncodeUtf8(text->GetRichText().Characters());
    }
    if (const auto* text = object.GetComponent<engine::ui::WorldText>()) {
        return text->GetText();
    }
    return std::nullopt;
}

// Looks through the object and then its children, depth first, stopping at the first match. The
// whole text must be equal; a part of it does not count.
bool ShowsText(const engine::GameObject& object, std::string_view text) {
    if (!IsShown(object)) {
        return false;
    }
    if (ShownText(object) == text) {
        return true;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (ShowsText(object.Child(i), text)) {
            return true;
        }
    }
    return false;
}

// Says nothing about drawing or position: an empty container or an object beyond the screen's edge
// passes too. The climb through the parents comes last, so inactive objects are spared it.
bool IsShown(const engine::GameObject& object) {
    return object.ActiveInHierarchy() && !object.IsBeingDestroyed() && !FadedOut(object);
}

std::vector<automation::VisibleObject> VisibleObjects(const engine::SceneManager& scenes) {
    std::vector<automation::VisibleObject> objects;
    for (const engine::Scene* scene : scenes.LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            List(*root, scenes, objects);
        }
    }
    return objects;
}

}  // namespace tovik
