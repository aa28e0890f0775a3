/*
 * Turns a JSON document into a complete controller definition or an error text. Parameters are
 * read first, then each layer with its states before its transitions, because later parts refer to
 * earlier ones by index. The readers give up by throwing through Fail, and LoadController turns
 * that into a failed result, so a half-read definition never gets out. Loading from a file adds
 * reading and parsing in front, and puts the path before the error.
 */
#include "engine/anim/ControllerLoader.h"

#include <nlohmann/json.hpp>

#include "engine/anim/JsonFields.h"
#include "engine/anim/StateJson.h"
#include "engine/anim/TransitionJson.h"
#include "engine/core/WholeFile.h"

namespace engine::anim {
namespace {

using namespace json_fields;
using nlohmann::json;

ParameterKind ReadKind(const json& entry, const std::string& where) {
    const std::string type = ReadText(entry, "type", "", where);
    if (type == "bool") {
        return ParameterKind::Bool;
    }
    if (type == "trigger") {
        return ParameterKind::Trigger;
    }
    if (type == "int") {
        return ParameterKind::Int;
    }
    // Fail does not return, which is why no value follows it.
    Fail(where, "\"type\" must be one of bool, trigger, int");
}

int ReadDefault(const json& entry, ParameterKind kind, const std::string& where) {
    if (kind != ParameterKind::Int) {
        // Bools and triggers are stored as 0 or 1: a default of true becomes 1, an absent one 0.
        return ReadBool(entry, "default", false, where) ? 1 : 0;
    }
    const json* field = FindField(entry, "default");
    if (field == nullptr) {
        return 0;
    }
    const std::optional<int> number = AsInt(*field);
    if (!number) {
        Fail(where, "\"default\" must be a whole number");
    }
    return *number;
}

void ReadParameters(const json& document, ControllerDefinition& definition) {
    const json& entries = ReadList(document, "parameters", "controller");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Parameter parameter;
        // Until the name is known, errors can only point to the entry's place in the list; after
        // that they quote the name.
        parameter.name = ReadName(entries[i], "name", ListItem("parameters", i));
        const std::string where = "parameter " + Quoted(parameter.name);
        RequireObjectWith(entries[i], {"name", "type", "default"}, where);
        // Checked before the push, or the parameter would find itself.
        if (definition.FindParameter(parameter.name)) {
            Fail(where, "duplicate name");
        }
        parameter.kind = ReadKind(entries[i], where);
        parameter.defaultValue = ReadDefault(entries[i], parameter.kind, where);
        definition.parameters.push_back(std::move(parameter));
    }
}

// Appends in file order, so a state's index is its position in the list. Transitions and the
// default state rely on that index, so states must not be reordered afterwards.
void ReadStates(const json& entry, Layer& layer, const std::string& where) {
    const json& entries = ReadList(entry, "states", where);
    if (entries.empty()) {
        Fail(where, "\"states\" must hold at least one state");
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        State state =
            state_json::ReadState(entries[i], layer.name, where + ", " + ListItem("states", i));
        if (layer.FindState(state.name)) {
            Fail(where + ", state " + Quoted(state.name), "duplicate name");
        }
        layer.states.push_back(std::move(state));
    }
}

// Needs the layer's states and the definition's parameters already filled in.
void ReadTransitions(const json& entry, const ControllerDefinition& definition, Layer& layer,
                     const std::string& where) {
    const json& entries = ReadList(entry, "transitions", where);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto [source, transition] = transition_json::ReadTransition(
            entries[i], layer, definition, where + ", " + ListItem("transitions", i));
        // A transition without a source state goes to the any-state list. Appending keeps file
        // order within each list.
        auto& list = source ? layer.states[*source].transitions : layer.anyStateTransitions;
        list.push_back(std::move(transition));
    }
}

Layer ReadLayer(const json& entry, const ControllerDefinition& definition,
                const std::string& position) {
    Layer layer;
    // The layer's name must be read before its states, as ReadState takes it along.
    layer.name = ReadName(entry, "name", position);
    const std::string where = "layer " + Quoted(layer.name);
    RequireObjectWith(entry, {"name", "defaultState", "states", "transitions"}, where);
    ReadStates(entry, layer, where);
    const std::string defaultState = ReadName(entry, "defaultState", where);
    const std::optional<std::size_t> defaultIndex = layer.FindState(defaultState);
    if (!defaultIndex) {
        Fail(where, "\"defaultState\" names unknown state " + Quoted(defaultState));
    }
    layer.defaultState = *defaultIndex;
    // The definition passed here holds the parameters and the earlier layers, but not this layer,
    // which is handed over separately.
    ReadTransitions(entry, definition, layer, where);
    return layer;
}

ControllerDefinition ReadController(const json& document) {
    RequireObjectWith(document, {"parameters", "layers"}, "controller");
    ControllerDefinition definition;
    ReadParameters(document, definition);
    const json& layers = ReadList(document, "layers", "controller");
    if (layers.empty()) {
        Fail("controller", "\"layers\" must hold at least one layer");
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Layer layer = ReadLayer(layers[i], definition, ListItem("layers", i));
        // Compares only with layers already added, so of two sharing a name the second is
        // reported.
        if (definition.FindLayer(layer.name)) {
            Fail("layer " + Quoted(layer.name), "duplicate name");
        }
        definition.layers.push_back(std::move(layer));
    }
    return definition;
}

LoadResult Failed(std::string error) {
    return {nullptr, std::move(error)};
}

}  // namespace

LoadResult LoadController(const json& document) {
    try {
        // The definition becomes const as it is built, since many runtimes may share it.
        return {std::make_shared<const ControllerDefinition>(ReadController(document)), ""};
    } catch (const LoadFailure& failure) {
        return Failed(failure.what());
    } catch (const json::exception& failure) {
        // A shape the checks above let through must still come back as an error text.
        return Failed(std::string("controller: ") + failure.what());
    }
}

LoadResult LoadControllerFile(const std::filesystem::path& path) {
    const std::string where = "controller file '" + path.string() + "'";
    const WholeFile file = ReadWholeFile(path);
    if (!file.bytes) {
        return Failed(where + ": " + file.failure);
    }
    json document;
    try {
        document = json::parse(*file.bytes);
    } catch (const json::parse_error& failure) {
        // Broken JSON syntax is caught here, before LoadController, which only sees documents that
        // parsed.
        return Failed(where + ": " + failure.what());
    }
    LoadResult result = LoadController(document);
    if (!result.definition) {
        // Only a failed load gets the path prefix; on success the error stays empty.
        result.error = where + ": " + result.error;
    }
    return result;
}

}  // namespace engine::anim
