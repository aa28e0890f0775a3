/*
 * Checked reads of single JSON fields, shared by the state and property readers. Most readers look
 * the field up with FindField, test its type and then either return a plain value or call Fail,
 * which throws a LoadFailure that starts with the caller's place text. An absent field is an error
 * for names and seconds, but gives the fallback or an empty list in the other readers. AsInt is
 * the exception: it returns nothing on a mismatch and leaves the error to its caller.
 */
#include "engine/anim/JsonFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::anim::json_fields {
namespace {

std::string FieldName(const char* key) {
    return std::string("\"") + key + "\"";
}

}  // namespace

// Leaves by exception, so the code after a call may rely on the check that guarded it.
void Fail(const std::string& where, std::string_view problem) {
    throw LoadFailure(where + ": " + std::string(problem));
}

void RequireObjectWith(const nlohmann::json& value, std::initializer_list<std::string_view> allowed,
                       const std::string& where) {
    // Tested first because items() also walks arrays, where the keys are the indices; a list would
    // then be reported as having an unexpected field "0".
    if (!value.is_object()) {
        Fail(where, "must be an object");
    }
    for (const auto& field : value.items()) {
        if (std::find(allowed.begin(), allowed.end(), field.key()) == allowed.end()) {
            Fail(where, "unexpected field \"" + field.key() + "\"");
        }
    }
}

const nlohmann::json* FindField(const nlohmann::json& object, const char* key) {
    // On a value that is not an object find() returns end(), so the field simply counts as absent.
    // The pointer returned points into `object`.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::string ReadName(const nlohmann::json& object, const char* key, const std::string& where) {
    const nlohmann::json* field = FindField(object, key);
    // The order matters: get_ref throws the library's own type error on a value that is not a
    // string, and that is not a LoadFailure.
    if (field == nullptr || !field->is_string() || field->get_ref<const std::string&>().empty()) {
        Fail(where, FieldName(key) + " must be a non-empty text");
    }
    return field->get<std::string>();
}

std::string ReadText(const nlohmann::json& object, const char* key, const std::string& fallback,
                     const std::string& where) {
    const nlohmann::json* field = FindField(object, key);
    if (field == nullptr) {
        return fallback;
    }
    if (!field->is_string()) {
        Fail(where, FieldName(key) + " must be a text");
    }
    return field->get<std::string>();
}

double ReadSeconds(const nlohmann::json& object, const char* key, const std::string& where) {
    const nlohmann::json* field = FindField(object, key);
    // Whole numbers and fractions both pass is_number. The finite test is needed for NaN, which
    // the "< 0" test would let through.
    if (field == nullptr || !field->is_number() || !std::isfinite(field->get<double>()) ||
        field->get<double>() < 0) {
        Fail(where, FieldName(key) + " must be a number of seconds, 0 or more");
    }
    return field->get<double>();
}

bool ReadBool(const nlohmann::json& object, const char* key, bool fallback,
              const std::string& where) {
    const nlohmann::json* field = FindField(object, key);
    if (field == nullptr) {
        return fallback;
    }
    if (!field->is_boolean()) {
        Fail(where, FieldName(key) + " must be true or false");
    }
    return field->get<bool>();
}

const nlohmann::json& ReadList(const nlohmann::json& object, const char* key,
                               const std::string& where) {
    // Static, because the function returns a reference and an absent field has nothing in `object`
    // to refer to. When the field is present, the result lives only as long as `object`.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const nlohmann::json* field = FindField(object, key);
    if (field == nullptr) {
        return kEmpty;
    }
    if (!field->is_array()) {
        Fail(where, FieldName(key) + " must be a list");
    }
    return *field;
}

// Unsigned is tested first since is_number_integer is true for unsigned values as well, and one
// above the 64-bit signed range would turn negative when read as signed. 3000000000 is past the
// int maximum of 2147483647 and gives nothing rather than wrapping; 2.0 is stored as a float and
// gives nothing either.
std::optional<int> AsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

std::string Quoted(std::string_view name) {
    // Appending, not "'" + std::string(name): GCC 12 at -O3 with the sanitizers takes that for an
    // overlapping copy and -Werror stops the build.
    return std::string("'").append(name).append("'");
}

std::string ListItem(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

}  // namespace engine::anim::json_fields
