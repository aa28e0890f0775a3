/*
 * Turns one transition entry of a controller file into a LayerTransition, with state and parameter
 * names replaced by their indices. ReadTransition checks the fields, resolves the states against
 * the layer, then reads each condition according to the kind of parameter it names. A broken rule
 * goes to Fail with `where`, the entry's place in the file; the code after a Fail call relies on
 * it not returning.
 */
#include "engine/anim/TransitionJson.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/anim/JsonFields.h"

namespace engine::anim::transition_json {
namespace {

using namespace json_fields;
using nlohmann::json;

constexpr std::string_view kAnyState = "*";

constexpr std::array<std::pair<std::string_view, Comparison>, 4> kComparisons{{
    {"==", Comparison::Equal},
    {"!=", Comparison::NotEqual},
    {">", Comparison::Greater},
    {"<", Comparison::Less},
}};

// `key` is the field that held the name, so the error can tell a bad "from" from a bad "to".
std::size_t StateIndex(const Layer& layer, const std::string& name, const char* key,
                       const std::string& where) {
    const std::optional<std::size_t> index = layer.FindState(name);
    if (!index) {
        Fail(where, "\"" + std::string(key) + "\" names unknown state " + Quoted(name));
    }
    return *index;
}

Comparison ReadComparison(const json& entry, const std::string& where) {
    const std::string op = ReadText(entry, "op", "==", where);
    for (const auto& [text, comparison] : kComparisons) {
        if (text == op) {
            return comparison;
        }
    }
    Fail(where, "\"op\" must be one of ==, !=, >, <");
}

Condition ReadCondition(const json& entry, const ControllerDefinition& definition,
                        const std::string& where) {
    const std::string name = ReadName(entry, "param", where);
    const std::optional<std::size_t> parameter = definition.FindParameter(name);
    if (!parameter) {
        Fail(where, "unknown parameter " + Quoted(name));
    }
    // Equal to 1 is the whole test for a trigger, so that case below only checks the fields; the
    // other kinds overwrite what differs.
    Condition condition{*parameter, Comparison::Equal, 1};
    const json* value = FindField(entry, "value");
    switch (definition.parameters[*parameter].kind) {
        case ParameterKind::Trigger:
            RequireObjectWith(entry, {"param"}, where);
            break;
        case ParameterKind::Bool:
            // A bool takes no "op": the comparison stays Equal, and `true` or `false` becomes 1 or
            // 0.
            RequireObjectWith(entry, {"param", "value"}, where);
            if (value == nullptr || !value->is_boolean()) {
                Fail(where, "\"value\" of bool " + Quoted(name) + " must be true or false");
            }
            condition.value = value->get<bool>() ? 1 : 0;
            break;
        case ParameterKind::Int: {
            RequireObjectWith(entry, {"param", "op", "value"}, where);
            condition.comparison = ReadComparison(entry, where);
            // A missing value and one that AsInt refuses, such as 1.5, both end up empty and share
            // one error.
            const std::optional<int> number = value ? AsInt(*value) : std::nullopt;
            if (!number) {
                Fail(where, "\"value\" of int " + Quoted(name) + " must be a whole number");
            }
            condition.value = *number;
            break;
        }
    }
    return condition;
}

std::optional<double> ReadExitTime(const json& entry, const std::string& where) {
    const json* field = FindField(entry, "exitTime");
    if (field == nullptr) {
        return std::nullopt;
    }
    // is_number() has to come first, because get<double>() throws the JSON library's own type
    // error, without `where`, on a text or a list.
    if (!field->is_number() || !std::isfinite(field->get<double>()) || field->get<double>() <= 0) {
        Fail(where, "\"exitTime\" must be a number greater than 0");
    }
    return field->get<double>();
}

}  // namespace

LayerTransition ReadTransition(const json& entry, const Layer& layer,
                               const ControllerDefinition& definition, const std::string& where) {
    RequireObjectWith(entry, {"from", "to", "conditions", "exitTime", "canReenter"}, where);
    LayerTransition result;
    const std::string from = ReadName(entry, "from", where);
    // For "*" the source stays empty, so a state that is itself named "*" cannot be given as a
    // source.
    if (from != kAnyState) {
        result.source = StateIndex(layer, from, "from", where);
    }
    Transition& transition = result.transition;
    transition.target = StateIndex(layer, ReadName(entry, "to", where), "to", where);
    const json& conditions = ReadList(entry, "conditions", where);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const std::string conditionWhere = where + ", " + ListItem("conditions", i);
        transition.conditions.push_back(ReadCondition(conditions[i], definition, conditionWhere));
    }
    transition.exitTime = ReadExitTime(entry, where);
    // An absent "conditions" counts as an empty list, and with no exit time either, nothing would
    // say when to leave.
    if (transition.conditions.empty() && !transition.exitTime) {
        Fail(where, "needs \"conditions\" or an \"exitTime\"");
    }
    // Mere presence is refused, so even `false` is an error when "from" names a state.
    if (result.source && FindField(entry, "canReenter") != nullptr) {
        Fail(where, "\"canReenter\" only applies to transitions from \"*\"");
    }
    transition.canReenter = ReadBool(entry, "canReenter", false, where);
    return result;
}

}  // namespace engine::anim::transition_json
