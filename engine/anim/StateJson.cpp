/*
 * Builds one State from its JSON entry, working from the state down to tracks, keys and events.
 * Each level adds its own list position to the place text it was given, so an error deep inside
 * still names the full path. Names, times and values are checked as they are read, and the first
 * failure leaves by exception, so the caller never receives a half-filled State.
 */
#include "engine/anim/StateJson.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/JsonFields.h"
#include "engine/anim/PropertyJson.h"
#include "engine/anim/StateHash.h"

namespace engine::anim::state_json {
namespace {

using namespace json_fields;
using nlohmann::json;

std::vector<Keyframe> ReadKeys(const json& track, Property property, const std::string& where) {
    const json& entries = ReadList(track, "keys", where);
    // ReadList gives an empty list for an absent field, so leaving "keys" out and writing [] both
    // end here.
    if (entries.empty()) {
        Fail(where, "\"keys\" must hold at least one key");
    }
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Grows into a place such as "layer 'BaseLayer', state 'Idle', tracks[0], keys[1]", with
        // indices counted from 0.
        const std::string keyWhere = where + ", " + ListItem("keys", i);
        RequireObjectWith(entries[i], {"time", "value"}, keyWhere);
        Keyframe key;
        key.time = ReadSeconds(entries[i], "time", keyWhere);
        // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5 followed by 0.4 fails.
        if (!keys.empty() && key.time < keys.back().time) {
            Fail(keyWhere, "\"time\" is earlier than the key before it");
        }
        key.value = property_json::ReadValue(property, FindField(entries[i], "value"), keyWhere);
        keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<Track> ReadTracks(const json& state, const std::string& where) {
    std::vector<Track> tracks;
    const json& entries = ReadList(state, "tracks", where);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string trackWhere = where + ", " + ListItem("tracks", i);
        RequireObjectWith(entries[i], {"target", "property", "keys"}, trackWhere);
        Track track;
        // A target left out becomes "", so it clashes below with a track that writes "" and
        // animates the same property.
        track.target = ReadText(entries[i], "target", "", trackWhere);
        track.property = property_json::ReadProperty(entries[i], trackWhere);
        // Only earlier tracks are compared, so the error names the second of the pair. One target
        // may still have several tracks, such as scale and colour.
        const bool taken = std::any_of(tracks.begin(), tracks.end(), [&](const Track& other) {
            return other.target == track.target && other.property == track.property;
        });
        if (taken) {
            Fail(trackWhere, "another track already animates " +
                                 std::string(property_json::PropertyName(track.property)) +
                                 " of target " + Quoted(track.target));
        }
        // The property has to be read by now, since it decides the shape of each key's value.
        track.keys = ReadKeys(entries[i], track.property, trackWhere);
        tracks.push_back(std::move(track));
    }
    return tracks;
}

// Returns the events in time order; the sort is stable, so events at the same time keep their file
// order.
std::vector<Event> ReadEvents(const json& state, double length, const std::string& where) {
    std::vector<Event> events;
    const json& entries = ReadList(state, "events", where);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string eventWhere = where + ", " + ListItem("events", i);
        RequireObjectWith(entries[i], {"time", "name"}, eventWhere);
        Event event;
        event.time = ReadSeconds(entries[i], "time", eventWhere);
        // An event exactly at the end is fine, such as one at 0.5 in a state of length 0.5.
        if (event.time > length) {
            Fail(eventWhere, "\"time\" is past the state's length");
        }
        event.name = ReadName(entries[i], "name", eventWhere);
        events.push_back(std::move(event));
    }
    // The runtime walks events in time order; the file may list them in any order.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return events;
}

}  // namespace

State ReadState(const json& entry, const std::string& layerName, const std::string& where) {
    State state;
    // Read ahead of the field check so that later errors can name the state. Until then only the
    // caller's `where` is known, and an entry that is not an object already fails here, for want
    // of a name.
    state.name = ReadName(entry, "name", where);
    const std::string stateWhere = "layer " + Quoted(layerName) + ", state " + Quoted(state.name);
    RequireObjectWith(entry, {"name", "length", "loop", "tracks", "events"}, stateWhere);
    state.fullName = layerName + "." + state.name;
    // Must follow the line that sets `fullName`, as the hash covers layer name, dot and state name
    // together.
    state.fullNameHash = StateHash(state.fullName);
    state.length = ReadSeconds(entry, "length", stateWhere);
    state.loop = ReadBool(entry, "loop", false, stateWhere);
    if (state.loop && state.length == 0) {
        Fail(stateWhere, "a state of length 0 cannot loop");
    }
    state.tracks = ReadTracks(entry, stateWhere);
    // Needs `state.length` already read, as event times are checked against it.
    state.events = ReadEvents(entry, state.length, stateWhere);
    return state;
}

}  // namespace engine::anim::state_json
