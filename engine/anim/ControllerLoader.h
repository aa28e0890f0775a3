#pragma once

// A controller file is JSON:
//
// {
//   "parameters": [
//     {"name": "MenuOpen", "type": "bool", "default": false},
//     {"name": "Tap", "type": "trigger"},
//     {"name": "Stars", "type": "int", "default": 1}
//   ],
//   "layers": [{
//     "name": "BaseLayer",
//     "defaultState": "Hidden",
//     "states": [
//       {"name": "Hidden", "length": 0},
//       {"name": "ShowMenu", "length": 0.5,
//        "tracks": [
//          {"target": "Panel/Icon", "property": "scale",
//           "keys": [{"time": 0, "value": [0, 0, 1]}, {"time": 0.5, "value": [1, 1, 1]}]},
//          {"property": "colour",
//           "keys": [{"time": 0, "value": "#FFFFFF00"}, {"time": 0.5, "value": [1, 1, 1, 1]}]}
//        ],
//        "events": [{"time": 0.5, "name": "OnMenuShown"}]},
//       {"name": "Idle", "length": 2, "loop": true,
//        "tracks": [{"property": "sprite", "keys": [{"time": 0, "value": "owl_open"},
//                                                   {"time": 1.8, "value": "owl_blink"}]}]},
//       {"name": "Cheer", "length": 1}
//     ],
//     "transitions": [
//       {"from": "Hidden", "to": "ShowMenu", "conditions": [{"param": "MenuOpen", "value": true}]},
//       {"from": "ShowMenu", "to": "Idle", "exitTime": 1},
//       {"from": "*", "to": "Cheer", "conditions": [{"param": "Tap"}], "canReenter": true},
//       {"from": "Cheer", "to": "Idle", "exitTime": 1,
//        "conditions": [{"param": "Stars", "op": ">", "value": 2}]}
//     ]
//   }]
// }
//
// - "parameters" (may be left out): "type" is bool, trigger or int. "default" is false or 0 when
//   left out; bools and triggers take true/false, ints a whole number.
// - "layers": at least one. Layer names are unique, and so are state names within a layer;
//   "defaultState" names the state a runtime starts in.
// - A state's "length" is in seconds, 0 or more; 0 means done at once and cannot "loop" (default
//   false). "tracks" and "events" may be left out.
// - A track's "target" is a path of child names below the animated object ("Panel/Icon"); "" or
//   left out is the object itself. Each target animates each property at most once. Key values:
//     position, scale  [x, y, z]
//     rotation         a number, degrees about z
//     colour           [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA"
//     opacity          a number
//     sprite           a picture name, shown from its key on (never blended)
//   A track has at least one key; key times are seconds within the state, never decreasing.
// - An event's "time" lies within 0..length.
// - A transition goes "from" a state, or from any state with "from": "*", "to" a state. It fires
//   once all its "conditions" hold and, if it has an "exitTime", the current state's normalised
//   time has reached it (1 = one full play). It needs at least one of the two: with neither it
//   would fire on every step. "canReenter" (only with "*", default false) lets an any-state
//   transition restart its target while already in it.
// - A condition names a parameter with "param": a trigger alone means "is set"; a bool takes
//   "value": true/false; an int takes "value" and "op", one of ==, !=, >, < (default ==).
// - Any field not listed here is an error, so that a misspelt one never silently does nothing.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/ControllerDefinition.h"

namespace engine::anim {

// Exactly one of the two is set. The error names the place: "layer 'BaseLayer', state 'Idle':
// "length" must be a number of seconds, 0 or more".
struct LoadResult {
    std::shared_ptr<const ControllerDefinition> definition;
    std::string error;
};

LoadResult LoadController(const nlohmann::json& document);
LoadResult LoadControllerFile(const std::filesystem::path& path);

}  // namespace engine::anim
