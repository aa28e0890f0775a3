#include "src/shell/AppTarget.h"

#include <charconv>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/OrthographicCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/audio/SoundManager.h"
#include "src/enums/EnumText.h"
#include "src/menustack/BaseMenu.h"
#include "src/menustack/MenuManager.h"
#include "src/shell/App.h"

namespace tovik {
namespace {

using engine::input::PointerButton;

// Long texts are cut in the object list: the list is for finding things, not reading them.
constexpr std::size_t kShownTextLength = 40;

std::string ValueText(const std::variant<std::string, std::int64_t, double>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*integer);
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
    return std::string(buffer, result.ptr);
}

automation::SentEvent ToSentEvent(const engine::services::LoggedEvent& logged, double time) {
    automation::SentEvent event{logged.name, {}, time};
    for (const auto& parameter : logged.parameters) {
        event.parameters.emplace_back(parameter.name, ValueText(parameter.value));
    }
    return event;
}

bool FadedOut(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const auto* group = at->GetComponent<engine::ui::OpacityGroup>();
        if (group != nullptr && group->Enabled() && group->Opacity() <= 0) {
            return true;
        }
    }
    return false;
}

bool ShowsSomething(const engine::GameObject& object) {
    for (const auto& component : object.Components()) {
        if (const auto* graphic = dynamic_cast<const engine::ui::Graphic*>(component.get());
            graphic != nullptr && graphic->Enabled()) {
            return true;
        }
    }
    return false;
}

void ListVisible(const engine::GameObject& object, std::vector<std::string>& paths) {
    if (!object.ActiveInHierarchy() || FadedOut(object)) {
        return;
    }
    if (ShowsSomething(object)) {
        std::string entry = object.Path();
        if (const auto* text = object.GetComponent<engine::ui::Text>()) {
            const std::u32string& characters = text->GetRichText().Characters();
            std::string shown = engine::text::EncodeUtf8(
                std::u32string_view(characters).substr(0, kShownTextLength));
            if (characters.size() > kShownTextLength) {
                shown += "…";
            }
            entry += " \"" + shown + "\"";
        }
        paths.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        ListVisible(object.Child(i), paths);
    }
}

}  // namespace

AppTarget::AppTarget(AppFrames& app) : app_(app) {
    app_.GetApp().Analytics().OnEventLogged.Subscribe(
        *this, [this](const engine::services::LoggedEvent& event) {
            events_.push_back(ToSentEvent(event, UnscaledTime()));
        });
    // A new scene's sound manager is followed before the scene's first frame plays anything.
    app_.GetApp().Engine().Scenes().OnActiveSceneChanged.Subscribe(
        *this, [this](const std::string&, const std::string&) { FollowSoundManager(); });
}

std::optional<engine::Vec2> AppTarget::ScreenPointOf(std::string_view path, std::string& why) {
    const engine::GameObject* object = app_.GetApp().Engine().Scenes().FindObject(path);
    if (object == nullptr) {
        why = "no object at " + std::string(path);
        return std::nullopt;
    }
    if (!object->ActiveInHierarchy()) {
        why = std::string(path) + " is not active";
        return std::nullopt;
    }
    if (const auto* rect = object->GetComponent<engine::ui::RectTransform>();
        rect != nullptr && rect->GetCanvas() != nullptr) {
        const engine::render::Quad corners = rect->ScreenCorners();
        return (corners.bottomLeft + corners.topRight) * 0.5f;
    }
    // Not on a canvas: a thing in the world, where the camera shows it.
    if (const auto* camera = engine::ui::OrthographicCamera::Main()) {
        const engine::Vec3 position = object->GetTransform().Position();
        return camera->WorldToScreen({position.x, position.y});
    }
    why = std::string(path) + " has no place on the screen";
    return std::nullopt;
}

bool AppTarget::IsActive(std::string_view path) const {
    const engine::GameObject* object = app_.GetApp().Engine().Scenes().FindObject(path);
    return object != nullptr && object->ActiveInHierarchy();
}

void AppTarget::PointerDown(engine::Vec2 at) {
    app_.GetApp().Input().PointerDown(PointerButton::Primary, at);
}

void AppTarget::PointerMoved(engine::Vec2 at) {
    app_.GetApp().Input().PointerMoved(at);
}

void AppTarget::PointerUp(engine::Vec2 at) {
    app_.GetApp().Input().PointerUp(PointerButton::Primary, at);
}

std::string AppTarget::TypeText(const std::string& text) {
    app_.GetApp().Input().TextTyped(text);
    return {};
}

void AppTarget::PressBack() {
    app_.GetApp().Input().BackKeyPressed();
}

void AppTarget::StepFrame() {
    app_.StepFrame();
    FollowSoundManager();
}

void AppTarget::FollowSoundManager() {
    SoundManager* sounds = SoundManager::Instance();
    if (sounds == nullptr || followedSounds_.Is(sounds)) {
        return;
    }
    followedSounds_ = sounds;
    sounds->OnSoundPlayed.Subscribe(*this, [this](const SoundData& entry, float, float, int, bool) {
        sounds_.push_back({std::string(EnumName(entry.Name())), UnscaledTime()});
    });
}

double AppTarget::GameTime() const {
    return app_.GetApp().Engine().Clock().Time();
}

double AppTarget::UnscaledTime() const {
    return app_.GetApp().Engine().Clock().UnscaledTime();
}

std::string AppTarget::ActiveScene() const {
    const engine::Scene* scene = app_.GetApp().Engine().Scenes().ActiveScene();
    return scene != nullptr ? scene->Name() : std::string();
}

std::string AppTarget::CurrentMenu() const {
    const MenuManager* menus = MenuManager::Instance();
    const BaseMenu* current = menus != nullptr ? menus->CurrentMenu() : nullptr;
    return current != nullptr ? std::string(EnumName(current->GetMenuType())) : std::string();
}

std::vector<std::string> AppTarget::MenuStack() const {
    std::vector<std::string> names;
    if (const MenuManager* menus = MenuManager::Instance()) {
        for (const BaseMenu* menu : menus->MenuStack()) {
            names.emplace_back(EnumName(menu->GetMenuType()));
        }
    }
    return names;
}

std::vector<std::string> AppTarget::VisibleObjects() const {
    std::vector<std::string> paths;
    for (const engine::Scene* scene : app_.GetApp().Engine().Scenes().LoadedScenes()) {
        for (const auto& root : scene->RootObjects()) {
            ListVisible(*root, paths);
        }
    }
    return paths;
}

}  // namespace tovik
