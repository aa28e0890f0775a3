#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine::services {

// One language's texts by term key.
using TermTable = std::map<std::string, std::string, std::less<>>;

// The texts of a file holding one flat JSON object of strings. An empty text counts as no text,
// so that whoever shows it falls back rather than showing nothing. Nullopt, with `error` naming
// the file and the fault, when the file is missing or is not such an object.
std::optional<TermTable> ReadTermTable(const std::filesystem::path& file, std::string& error);

}  // namespace engine::services
