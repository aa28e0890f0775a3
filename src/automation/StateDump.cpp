/*
 * Builds a JSON snapshot of the app from a Target, reading through its const methods. StateDump
 * asks for each part once and passes the objects, sounds and events to helpers that turn each list
 * into a JSON array; StateDumpText then prints the result. Objects are listed in full, while the
 * two growing histories are cut to their newest entries.
 */
#include "src/automation/StateDump.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace tovik::automation {
namespace {

// The span looks into the caller's vector, so that vector must outlive the loop over it.
template <class Entry>
std::span<const Entry> Latest(const std::vector<Entry>& entries) {
    // std::span::last must not be asked for more than there is, hence the min: 25 entries give the
    // last 20, oldest first, and 3 entries give all 3.
    return std::span(entries).last(std::min(entries.size(), kDumpedEntries));
}

nlohmann::ordered_json SoundsJson(const std::vector<PlayedSound>& sounds) {
    auto list = nlohmann::ordered_json::array();
    for (const PlayedSound& sound : Latest(sounds)) {
        nlohmann::ordered_json entry = {{"name", sound.name}, {"time", sound.time}};
        // The key is left out when the language is unknown, instead of showing an empty text.
        if (!sound.language.empty()) {
            entry["language"] = sound.language;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

nlohmann::ordered_json EventsJson(const std::vector<SentEvent>& events) {
    auto list = nlohmann::ordered_json::array();
    for (const SentEvent& event : Latest(events)) {
        // Starting from an object makes an event without parameters print as {} and not null. When
        // a key repeats, its last value stays.
        auto parameters = nlohmann::ordered_json::object();
        for (const auto& [key, value] : event.parameters) {
            parameters[key] = value;
        }
        list.push_back({{"name", event.name}, {"parameters", parameters}, {"time", event.time}});
    }
    return list;
}

nlohmann::ordered_json ObjectsJson(const std::vector<VisibleObject>& objects) {
    auto list = nlohmann::ordered_json::array();
    for (const VisibleObject& object : objects) {
        nlohmann::ordered_json entry = {{"path", object.path}};
        if (object.text) {
            entry["text"] = *object.text;
        }
        // Whole pixels: enough to find a thing, short enough to read.
        entry["at"] = {std::lround(object.at.x), std::lround(object.at.y)};
        entry["taps"] = object.takesTaps;
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

nlohmann::ordered_json StateDump(const Target& app) {
    return {
        {"scene", app.ActiveScene()},         {"menu", app.CurrentMenu()},
        {"stack", app.MenuStack()},           {"objects", ObjectsJson(app.VisibleObjects())},
        {"sounds", SoundsJson(app.Sounds())}, {"events", EventsJson(app.Events())},
        {"gameTime", app.GameTime()},         {"unscaledTime", app.UnscaledTime()},
    };
}

std::string StateDumpText(const Target& app) {
    // The false keeps letters outside ASCII readable instead of escaping them; the default error
    // handler would throw on bad UTF-8.
    return StateDump(app).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tovik::automation
