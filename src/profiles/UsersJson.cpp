/*
 * Carries the current index to and from a one-key JSON object. Reading works on a local copy and
 * stores it only after the reader reports no failure.
 */
#include "src/profiles/UsersJson.h"

#include "src/profiles/JsonObjectReader.h"
#include "src/profiles/JsonValues.h"

namespace tovik {
namespace {
constexpr std::string_view kCurrentPlayerIndex = "_currentPlayerIndex";
}

std::string ToJsonText(const UsersData& users) {
    return json_values::CompactObject()
        .Add(kCurrentPlayerIndex, std::to_string(users.CurrentPlayerIndex()))
        .Close();
}

std::string ApplyJsonText(std::string_view text, UsersData& users) {
    nlohmann::json fields;
    if (std::string failure = ParseJsonObject(text, fields); !failure.empty()) {
        return failure;
    }
    int index = users.CurrentPlayerIndex();
    JsonObjectReader reader(fields);
    reader.Int(kCurrentPlayerIndex, index);
    if (reader.Failed()) {
        return reader.Failure();
    }
    // The index is not checked against the list here; GetCurrentPlayer copes with one outside it.
    users.SetCurrentPlayerIndex(index);
    return {};
}

}  // namespace tovik
