#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Reading one field of a controller file, or stopping the load with a message that names the
// place ("layer 'BaseLayer', state 'Idle': ..."). Only the loader sees these; it turns a
// LoadFailure into its error text.
namespace engine::anim::json_fields {

struct LoadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, std::string_view problem);

// Fields outside `allowed` are errors, so a misspelt field never silently does nothing.
void RequireObjectWith(const nlohmann::json& value, std::initializer_list<std::string_view> allowed,
                       const std::string& where);

const nlohmann::json* FindField(const nlohmann::json& object, const char* key);

std::string ReadName(const nlohmann::json& object, const char* key, const std::string& where);
std::string ReadText(const nlohmann::json& object, const char* key, const std::string& fallback,
                     const std::string& where);
double ReadSeconds(const nlohmann::json& object, const char* key, const std::string& where);
bool ReadBool(const nlohmann::json& object, const char* key, bool fallback,
              const std::string& where);
// An absent list reads as empty.
const nlohmann::json& ReadList(const nlohmann::json& object, const char* key,
                               const std::string& where);

std::optional<int> AsInt(const nlohmann::json& value);

// "'name'" and "states[2]", for naming places in error messages.
std::string Quoted(std::string_view name);
std::string ListItem(const char* list, std::size_t index);

}  // namespace engine::anim::json_fields
