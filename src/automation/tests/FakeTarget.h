/*
 * Stands in for the real app in tests. A test fills the public fields, the code under test reads
 * them through the Target interface, and pointer, back and similar actions are only written to
 * `calls`. Time moves in StepFrame alone, which also runs the changes scheduled with At, so a test
 * can let the app react in a known frame. A query with nothing to return gives nullopt and puts
 * the reason in `why`.
 */
#pragma once

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "src/automation/Target.h"

namespace tovik::automation::testing {

// An app made of plain fields: a clock advanced by StepFrame, a state the test sets, and a
// record of everything done to it as text ("down 100,200", "frame"), so sequences read plainly.
class FakeTarget : public Target {
public:
    struct Object {
        engine::Vec2 centre;
        bool active = true;
    };

    // Exact in binary, so times add up without rounding.
    double frameSeconds = 0.125;
    // Affects the game clock only. At 0 the game clock stands still while the unscaled clock runs
    // on, as in a paused game.
    double timeScale = 1;

    // std::less<> lets find take a string_view without building a std::string first. The lookups
    // by path and by key below rely on it.
    std::map<std::string, Object, std::less<>> objects;
    std::string scene = "Game";
    std::string menu;
    std::vector<std::string> stack;
    std::vector<VisibleObject> visible;
    // Texts shown, by object path.
    std::map<std::string, std::string, std::less<>> texts;
    // The field that has the keyboard, when one has it.
    std::optional<std::string> field;
    // An empty optional here makes the matching query fail with its reason, which differs from
    // holding an empty text.
    std::optional<std::string> childName;
    std::optional<std::string> language;
    std::optional<MusicState> music;
    std::optional<std::string> subtitle;
    // Saved profiles by the child's name: field → value.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> profiles;
    bool canRestart = false;
    std::vector<PlayedSound> sounds;
    std::vector<SentEvent> events;

    // Written in the order things happen. StepFrame adds "frame" before it runs the changes, so
    // what a change does to the app comes after the entry of its frame.
    std::vector<std::string> calls;
    int frames = 0;

    // Runs `change` in the first frame that ends at or after `unscaledSeconds`.
    void At(double unscaledSeconds, std::function<void()> change) {
        // Entries run in the order they were added, not by time, when several fall due in the same
        // frame.
        pending_.emplace_back(unscaledSeconds, std::move(change));
    }
    void Play(std::string name, std::string inLanguage = {}) {
        // Stamped with the unscaled time of the call, so sounds played before the first frame have
        // time 0.
        sounds.push_back({std::move(name), unscaledTime_, std::move(inLanguage)});
    }
    void Send(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {}) {
        events.push_back({std::move(name), std::move(parameters), unscaledTime_});
    }

    std::optional<engine::Vec2> ScreenPointOf(std::string_view path, std::string& why) override {
        const auto found = objects.find(path);
        if (found == objects.end()) {
            why = "no object at " + std::string(path);
            return std::nullopt;
        }
        // Kept apart from the missing object above so that the reason tells the two cases from
        // each other.
        if (!found->second.active) {
            why = std::string(path) + " is not active";
            return std::nullopt;
        }
        return found->second.centre;
    }
    bool IsActive(std::string_view path) const override {
        const auto found = objects.find(path);
        return found != objects.end() && found->second.active;
    }

    // The pointer methods and PressBack change no object, menu or stack. A test that needs the app
    // to respond has to set that up itself, for example with At.
    void PointerDown(engine::Vec2 at) override { calls.push_back("down " + Text(at)); }
    void PointerMoved(engine::Vec2 at) override { calls.push_back("move " + Text(at)); }
    void PointerUp(engine::Vec2 at) override { calls.push_back("up " + Text(at)); }
    void PressBack() override { calls.push_back("back"); }
    void StepFrame() override {
        calls.push_back("frame");
        ++frames;
        unscaledTime_ += frameSeconds;
        gameTime_ += frameSeconds * timeScale;
        // Runs after both clocks have moved, so a change sees the time at the end of the frame.
        // One set for 0.3 s runs in the third frame of 0.125 s, at 0.375 s.
        for (auto& [time, change] : pending_) {
            if (change && unscaledTime_ >= time) {
                // Emptying the entry before the call makes each change run once. The spent entry
                // stays in the list, and the test for `change` skips it from then on.
                std::exchange(change, nullptr)();
            }
        }
    }

    double GameTime() const override { return gameTime_; }
    double UnscaledTime() const override { return unscaledTime_; }
    std::string ActiveScene() const override { return scene; }
    std::string CurrentMenu() const override { return menu; }
    std::vector<std::string> MenuStack() const override { return stack; }
    std::vector<VisibleObject> VisibleObjects() const override { return visible; }
    const std::vector<PlayedSound>& Sounds() const override { return sounds; }
    const std::vector<SentEvent>& Events() const override { return events; }

    // Backspaces and Enter edit the field as a text field would; the rest is appended.
    std::string TypeText(const std::string& text) override {
        // With no field to type into, the answer is left to the base class, and neither `field`
        // nor `calls` is touched here.
        if (!field) {
            return Target::TypeText(text);
        }
        for (const char c : text) {
            if (c == '\b') {
                // The last character, whose UTF-8 continuation bytes go with it.
                while (!field->empty() && (field->back() & 0xC0) == 0x80) {
                    field->pop_back();
                }
                // The continuation bytes are gone, so this drops the byte that led the character:
                // "Sofí" loses two bytes and becomes "Sof". An empty field stays empty.
                if (!field->empty()) {
                    field->pop_back();
                }
            } else if (c == '\n') {
                // Enter records the text as it stands at that point and leaves it in the field,
                // which keeps the keyboard.
                calls.push_back("enter " + *field);
            } else {
                *field += c;
            }
        }
        return {};
    }

    std::optional<std::string> TextOf(std::string_view path, std::string& why) const override {
        return Found(texts, path, "no text at " + std::string(path), why);
    }
    // The first child of `parent` with that text on it or under it.
    std::optional<std::string> ChildShowing(std::string_view parent, std::string_view text,
                                            std::string& why) const override {
        // The closing slash keeps a sibling such as "RootB/A" from counting as a child of "Root".
        const std::string prefix = std::string(parent) + "/";
        for (const auto& [path, shown] : texts) {
            if (shown == text && path.starts_with(prefix)) {
                // Cuts the path after the direct child. For parent "Root" and a text at
                // "Root/A/Label" the search starts behind "Root/" and the result is "Root/A". A
                // text on the child itself has no further slash, so find gives npos and the whole
                // path is kept. The map is sorted, so "first" means first by path.
                return path.substr(0, path.find('/', prefix.size()));
            }
        }
        why = "nothing under " + std::string(parent) + " shows '" + std::string(text) + "'";
        return std::nullopt;
    }
    std::optional<std::string> TypedFieldText(std::string& why) const override {
        return Or(field, "no field has the keyboard", why);
    }
    std::optional<std::string> CurrentChildName(std::string& why) const override {
        return Or(childName, "no child is chosen", why);
    }
    std::optional<std::string> ShownLanguage(std::string& why) const override {
        return Or(language, "no language", why);
    }
    std::optional<MusicState> Music(std::string& why) const override {
        return Or(music, "no music channel", why);
    }
    std::optional<std::string> Subtitle(std::string& why) const override {
        return Or(subtitle, "no subtitles", why);
    }
    std::optional<std::string> SavedProfileField(std::string_view name, std::string_view key,
                                                 std::string& why) const override {
        // Looks up the child first and the field second, each with its own reason, so a misspelt
        // name is not reported as a missing field.
        const auto profile = profiles.find(name);
        if (profile == profiles.end()) {
            why = "no saved profile of " + std::string(name);
            return std::nullopt;
        }
        return Found(profile->second, key, "no field " + std::string(key), why);
    }
    std::string Restart() override {
        // Without `canRestart` the base class answers and nothing is recorded.
        if (!canRestart) {
            return Target::Restart();
        }
        calls.push_back("restart");
        return {};
    }
    std::string SeedRandom(std::uint32_t seed) override {
        calls.push_back("seed " + std::to_string(seed));
        return {};
    }
    std::string FixToday(std::chrono::year_month_day today) override {
        // Month and day are not padded: 5 January 2026 is recorded as "today 2026-1-5".
        calls.push_back("today " + std::to_string(static_cast<int>(today.year())) + "-" +
                        std::to_string(static_cast<unsigned>(today.month())) + "-" +
                        std::to_string(static_cast<unsigned>(today.day())));
        return {};
    }

private:
    // Writes `why` only when the value is missing and otherwise leaves the caller's text alone.
    // Found, below, does the same.
    template <class Value>
    static std::optional<Value> Or(const std::optional<Value>& value, const char* missing,
                                   std::string& why) {
        if (!value) {
            why = missing;
        }
        return value;
    }
    template <class Map>
    static std::optional<std::string> Found(const Map& map, std::string_view key,
                                            std::string missing, std::string& why) {
        const auto found = map.find(key);
        if (found == map.end()) {
            why = std::move(missing);
            return std::nullopt;
        }
        return found->second;
    }

    static std::string Text(engine::Vec2 at) {
        // A stream writes a whole number such as 100 as "100", where std::to_string would add six
        // decimals to a floating-point value.
        std::ostringstream text;
        text << at.x << ',' << at.y;
        return text.str();
    }

    double gameTime_ = 0;
    double unscaledTime_ = 0;
    std::vector<std::pair<double, std::function<void()>>> pending_;
};

}  // namespace tovik::automation::testing
