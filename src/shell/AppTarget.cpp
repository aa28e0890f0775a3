/*
 * Lets a script drive a running app and ask about its state. Pointer, text and back calls go to
 * the input system, and object paths are resolved in the live scenes. Subscriptions made in Attach
 * and FollowSoundManager add analytics events and played sounds to two logs as they happen, each
 * with its unscaled time. Restart swaps the app underneath, after which Attach must run again.
 * Lookups that can fail return nothing and put the reason in `why`.
 */
#include "src/shell/AppTarget.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/assets/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "src/audio/SoundManager.h"
#include "src/enums/EnumText.h"
#include "src/enums/Gender.h"
#include "src/menustack/BaseMenu.h"
#include "src/menustack/MenuManager.h"
#include "src/profiles/CalendarMonth.h"
#include "src/profiles/PlayerJson.h"
#include "src/profiles/ProfileFolder.h"
#include "src/profiles/SaveGameManager.h"
#include "src/shell/App.h"
#include "src/shell/ObjectPaths.h"
#include "src/shell/ScreenObjects.h"
#include "src/subtitles/SubtitleManager.h"

namespace tovik {
namespace {

using engine::input::PointerButton;

// A clip that every language's list names alike (most effects) says nothing of the language.
constexpr const char* kAnyLanguage = "any";

// Tries the types in turn, and what is neither text nor integer must be the double.
std::string ValueText(const std::variant<std::string, std::int64_t, double>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*integer);
    }
    char buffer[32];
    // Without a format, to_chars writes the shortest text that reads back as the same double, so
    // 0.5 gives "0.5" and 2.0 gives "2". That takes at most 24 characters, so 32 are enough. No
    // terminating zero is written, hence the explicit end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
    return std::string(buffer, result.ptr);
}

// The time comes from the caller, and parameters keep their order with each value turned into
// text.
automation::SentEvent ToSentEvent(const engine::services::LoggedEvent& logged, double time) {
    automation::SentEvent event{logged.name, {}, time};
    for (const auto& parameter : logged.parameters) {
        event.parameters.emplace_back(parameter.name, ValueText(parameter.value));
    }
    return event;
}

// The pointers lead to channels of the sound manager, so the list is meant for use at once and not
// for keeping.
std::vector<const engine::audio::AudioChannel*> Channels(SoundManager& sounds) {
    std::vector<const engine::audio::AudioChannel*> channels{&sounds.MusicSource(),
                                                             &sounds.VOSource()};
    channels.insert(channels.end(), sounds.SFXAudioSources().begin(),
                    sounds.SFXAudioSources().end());
    return channels;
}

// The language whose catalogue clip a channel now holds, told by the clip's file.
std::string ClipLanguage(SoundManager& sounds, const SoundData& entry, int variant) {
    std::string found;
    int matches = 0;
    const auto channels = Channels(sounds);
    // A language counts when some channel holds its file for this variant. If one language lists
    // "es/hi.ogg" and another "en/hi.ogg", a clip named "audio/es/hi.ogg" matches only the first.
    // If both list "pop.ogg", there are two matches and the answer is kAnyLanguage.
    for (const auto& [language, name] : EnumTable<SystemLanguage>()) {
        const auto& clips = entry.GetClips(static_cast<int>(language));
        // A negative variant turns into a huge index here, so the size test below rejects it along
        // with variants that a shorter list lacks.
        const auto index = static_cast<std::size_t>(variant);
        const bool held =
            index < clips.size() && std::ranges::any_of(channels, [&](const auto* c) {
                return c->Clip() != nullptr && c->Clip()->Name().ends_with(clips[index]);
            });
        if (held) {
            found = name;
            ++matches;
        }
    }
    // No match at all leaves the text empty, which differs from kAnyLanguage.
    return matches > 1 ? kAnyLanguage : found;
}

// A saved JSON field as a script writes it: text as it is, the rest as JSON writes it.
std::string FieldText(const nlohmann::json& value) {
    // dump() would put quotes around a string. A number such as 7 or the value true comes out the
    // same as in the file.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

// The frames object is kept by pointer, not owned, so it must outlive its use here.
AppTarget::AppTarget(AppFrames& app, Relaunch relaunch)
    : app_(&app), relaunch_(std::move(relaunch)) {
    Attach();
}

// Runs once for each App, from the constructor and again after a restart, because a new App brings
// its own analytics service and engine.
void AppTarget::Attach() {
    app_->GetApp().Analytics().OnEventLogged.Subscribe(
        *this, [this](const engine::services::LoggedEvent& event) {
            // The time is read as the event arrives, not when a script later looks at the log.
            events_.push_back(ToSentEvent(event, UnscaledTime()));
        });
    // A new scene's sound manager is followed before the scene's first frame plays anything.
    app_->GetApp().Engine().Scenes().OnActiveSceneChanged.Subscribe(
        *this, [this](const std::string&, const std::string&) {
            // Restart clears app_ before it relaunches, so scene changes reported in the meantime
            // are ignored.
            if (app_ != nullptr) {
                FollowSoundManager();
            }
        });
    FollowRecognizer();
}

// The common gate for methods that need an object on show. An inactive parent is enough to fail
// it, and the two reasons tell a wrong path from a hidden object.
const engine::GameObject* AppTarget::Shown(std::string_view path, std::string& why) const {
    const engine::GameObject* object = FindByPath(app_->GetApp().Engine().Scenes(), path);
    if (object == nullptr) {
        why = "no object at " + std::string(path);
        return nullptr;
    }
    if (!object->ActiveInHierarchy()) {
        why = std::string(path) + " is not active";
        return nullptr;
    }
    return object;
}

std::optional<engine::Vec2> AppTarget::ScreenPointOf(std::string_view path, std::string& why) {
    const engine::GameObject* object = Shown(path, why);
    if (object == nullptr) {
        return std::nullopt;
    }
    // An active object can still lack a place on the screen, which is a third reason to fail.
    const auto centre = ScreenCentre(*object, app_->GetApp().Engine().Scenes());
    if (!centre) {
        why = std::string(path) + " has no place on the screen";
    }
    return centre;
}

// A missing object and an inactive one both give false, with no reason told.
bool AppTarget::IsActive(std::string_view path) const {
    const engine::GameObject* object = FindByPath(app_->GetApp().Engine().Scenes(), path);
    return object != nullptr && object->ActiveInHierarchy();
}

void AppTarget::PointerDown(engine::Vec2 at) {
    app_->GetApp().Input().PointerDown(PointerButton::Primary, at);
}

void AppTarget::PointerMoved(engine::Vec2 at) {
    app_->GetApp().Input().PointerMoved(at);
}

void AppTarget::PointerUp(engine::Vec2 at) {
    app_->GetApp().Input().PointerUp(PointerButton::Primary, at);
}

// The text goes to the input system as it is, and an empty result means no error.
std::string AppTarget::TypeText(const std::string& text) {
    app_->GetApp().Input().TextTyped(text);
    return {};
}

void AppTarget::PressBack() {
    app_->GetApp().Input().BackKeyPressed();
}

void AppTarget::StepFrame() {
    app_->StepFrame();
    // Looks again after the frame, in case a sound manager appeared without a change of active
    // scene.
    FollowSoundManager();
}

void AppTarget::FollowSoundManager() {
    SoundManager* sounds = SoundManager::Instance();
    // Called every frame, so a manager already followed must be passed over: a second subscription
    // would log each of its sounds twice.
    if (sounds == nullptr || followedSounds_.Is(sounds)) {
        return;
    }
    followedSounds_ = sounds;
    // The captured pointer is used only while that same manager is raising its event.
    sounds->OnSoundPlayed.Subscribe(
        *this, [this, sounds](const SoundData& entry, float, float, int variant, bool) {
            Heard(*sounds, entry, variant);
        });
}

// Reads the channels while the event is being raised, because the language is told from the clips
// they hold at that moment.
void AppTarget::Heard(SoundManager& sounds, const SoundData& entry, int variant) {
    const std::string name(EnumName(entry.Name()));
    sounds_.push_back({name, UnscaledTime(), ClipLanguage(sounds, entry, variant)});
    // Name and clip are remembered together, so that Music() can later tell whether the channel
    // still plays the track that was noted.
    if (entry.Type() == SoundType::Music) {
        musicTrack_ = name;
        musicClip_ = sounds.MusicSource().Clip();
    }
}

// What the state dump reads still answers after a failed restart, with nothing running.

double AppTarget::GameTime() const {
    return app_ != nullptr ? app_->GetApp().Engine().Clock().Time() : 0;
}

double AppTarget::UnscaledTime() const {
    return app_ != nullptr ? app_->GetApp().Engine().Clock().UnscaledTime() : 0;
}

std::string AppTarget::ActiveScene() const {
    if (app_ == nullptr) {
        return {};
    }
    const engine::Scene* scene = app_->GetApp().Engine().Scenes().ActiveScene();
    return scene != nullptr ? scene->Name() : std::string();
}

std::string AppTarget::CurrentMenu() const {
    // The menu manager is reached through a static, so app_ is tested first and the static is not
    // asked when nothing runs. No manager or no open menu gives an empty name as well.
    const MenuManager* menus = app_ != nullptr ? MenuManager::Instance() : nullptr;
    const BaseMenu* current = menus != nullptr ? menus->CurrentMenu() : nullptr;
    return current != nullptr ? std::string(EnumName(current->GetMenuType())) : std::string();
}

std::vector<std::string> AppTarget::MenuStack() const {
    std::vector<std::string> names;
    // Names come in the order in which the manager keeps its stack, and the list is empty without
    // an app or a manager.
    if (const MenuManager* menus = app_ != nullptr ? MenuManager::Instance() : nullptr) {
        for (const BaseMenu* menu : menus->MenuStack()) {
            names.emplace_back(EnumName(menu->GetMenuType()));
        }
    }
    return names;
}

std::vector<automation::VisibleObject> AppTarget::VisibleObjects() const {
    if (app_ == nullptr) {
        return {};
    }
    // The qualified name selects the free function. Without it the call would find this method,
    // which takes no arguments.
    return tovik::VisibleObjects(app_->GetApp().Engine().Scenes());
}

std::optional<std::string> AppTarget::TextOf(std::string_view path, std::string& why) const {
    const engine::GameObject* object = Shown(path, why);
    if (object == nullptr) {
        return std::nullopt;
    }
    // Being active is not enough here, since an object may have no text to show.
    auto text = ShownText(*object);
    if (!text) {
        why = std::string(path) + " shows no text";
    }
    return text;
}

std::optional<std::string> AppTarget::ChildShowing(std::string_view parent, std::string_view text,
                                                   std::string& why) const {
    const engine::GameObject* object = Shown(parent, why);
    if (object == nullptr) {
        return std::nullopt;
    }
    // Only direct children are tried, and the first that shows the text wins. The answer is a
    // path, so a script can go on to use it with the other calls.
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        if (ShowsText(object->Child(i), text)) {
            return UniquePath(object->Child(i), app_->GetApp().Engine().Scenes());
        }
    }
    why = "no child of " + std::string(parent) + " shows \"" + std::string(text) + "\"";
    return std::nullopt;
}

std::optional<std::string> AppTarget::TypedFieldText(std::string& why) const {
    // The first focused field is taken. Its text may be empty, which is still an answer and
    // differs from having no focused field.
    for (const auto* field :
         app_->GetApp().Engine().Scenes().FindObjectsOfType<engine::ui::InputField>()) {
        if (field->IsFocused()) {
            return field->GetText();
        }
    }
    why = "no text field has the keyboard (a tap on one gives it)";
    return std::nullopt;
}

std::optional<std::string> AppTarget::CurrentChildName(std::string& why) const {
    const SaveGameManager* saves = SaveGameManager::Instance();
    // Without a save manager the player is null too, so both cases share one reason.
    const auto player = saves != nullptr ? saves->CurrentPlayer() : nullptr;
    if (player == nullptr) {
        why = "no child's profile is in use";
        return std::nullopt;
    }
    return player->Name();
}

// The reason stays unused because the localization service gives an answer whenever an app is
// running.
std::optional<std::string> AppTarget::ShownLanguage(std::string&) const {
    return app_->GetApp().Localization().CurrentLanguage();
}

std::optional<automation::MusicState> AppTarget::Music(std::string& why) const {
    SoundManager* sounds = SoundManager::Instance();
    if (sounds == nullptr) {
        why = "this scene has no sound manager";
        return std::nullopt;
    }
    const engine::audio::AudioChannel& channel = sounds->MusicSource();
    // The remembered clip is held weakly and locks to null once it is gone. The first test keeps
    // an empty channel from matching that null and reporting an old track. A clip other than the
    // one Heard noted gives an empty track name.
    const bool known = channel.Clip() != nullptr && channel.Clip() == musicClip_.lock();
    return automation::MusicState{channel.IsPlaying(), known ? musicTrack_ : std::string(),
                                  channel.Volume(), sounds->IsFadingMusic()};
}

std::optional<std::string> AppTarget::Subtitle(std::string& why) const {
    // Searched for at each call, so the answer follows scene changes with nothing to reset.
    const auto* subtitles =
        app_->GetApp().Engine().Scenes().FindObjectOfType<SubtitleManager>(true);
    if (subtitles == nullptr) {
        why = "this scene shows no subtitles";
        return std::nullopt;
    }
    return subtitles->ShownText();
}

std::optional<std::string> AppTarget::SavedProfileField(std::string_view name,
                                                        std::string_view field,
                                                        std::string& why) const {
    // Reads the profile files again at each call, so the answer is what has been saved and not
    // what the current player holds in memory.
    const auto folder = PlayersFolder(engine::assets::PersistentDataFolder());
    for (const ProfileFile& file : ReadProfileFolder(folder)) {
        // Files that gave no player are passed over. If two profiles share a name, the first one
        // read answers.
        if (file.player == nullptr || file.player->Name() != name) {
            continue;
        }
        // The player is written back to JSON so that fields can be looked up by their stored keys.
        const auto saved = nlohmann::json::parse(ToJsonText(*file.player));
        // Stored keys begin with '_'; scripts may leave it off.
        for (const std::string& key : {std::string(field), "_" + std::string(field)}) {
            // The name is tried as given and then with the underscore, so "zip" finds "_zip" when
            // there is no plain "zip", and "_zip" is found at the first try.
            if (saved.contains(key)) {
                return FieldText(saved.at(key));
            }
        }
        why =
            "the saved profile of \"" + std::string(name) + "\" has no field " + std::string(field);
        // The search ends at the first profile with this name, even when it lacks the field.
        return std::nullopt;
    }
    why = "no profile saved in " + folder.string() + " is called \"" + std::string(name) + "\"";
    return std::nullopt;
}

std::string AppTarget::Restart() {
    // Without a relaunch function the base class decides what a restart answers.
    if (!relaunch_) {
        return Target::Restart();
    }
    // Cleared first, so that handlers called while the old app goes down do not reach for it.
    app_ = nullptr;
    std::string why;
    app_ = relaunch_(why);
    // app_ stays null after a failure. The state calls with a null test then give zero or empty
    // answers, while calls that go straight through app_ must not be made.
    if (app_ == nullptr) {
        // Nothing runs any more: this line fails and the script goes no further.
        return "the app did not start again: " + why;
    }
    // Forgotten so that a new manager that happens to get the old one's address is not taken for
    // one already followed.
    followedSounds_ = nullptr;
    Attach();
    return {};
}

// Acts on the random generator's shared state and not through app_, so it needs no running app.
std::string AppTarget::SeedRandom(std::uint32_t seed) {
    engine::Random::FixSeedForTests(seed);
    return {};
}

// Sets the date for the whole process, likewise without touching app_.
std::string AppTarget::FixToday(std::chrono::year_month_day today) {
    FixLocalDate(today);
    return {};
}

}  // namespace tovik
