/*
 * Reads one language's texts from a JSON file, stopping at the first fault with a message that
 * starts with the file's path. A single value of the wrong type rejects the whole file, so a
 * caller never gets a partly filled table.
 */
#include "engine/services/TermTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/WholeFile.h"

namespace engine::services {

std::optional<TermTable> ReadTermTable(const std::filesystem::path& file, std::string& error) {
    const WholeFile read = ReadWholeFile(file);
    if (!read.bytes) {
        error = file.string() + ": " + read.failure;
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value, which has to be tested before
    // the type checks.
    const nlohmann::json json =
        nlohmann::json::parse(*read.bytes, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        error = file.string() + ": not valid JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = file.string() + ": expected one JSON object of texts";
        return std::nullopt;
    }
    TermTable terms;
    for (const auto& [key, text] : json.items()) {
        if (!text.is_string()) {
            // For {"Score": 3} the message ends in "Score: expected a text, not 3". The replace
            // handler makes dump substitute invalid UTF-8 instead of throwing.
            error = file.string() + ": " + key + ": expected a text, not " +
                    text.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return std::nullopt;
        }
        // An empty text is left out without an error, so a lookup of its key finds nothing.
        if (!text.get_ref<const std::string&>().empty()) {
            terms.emplace(key, text.get<std::string>());
        }
    }
    return terms;
}

}  // namespace engine::services
