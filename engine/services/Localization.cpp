/*
 * Reads one table of texts per language and looks texts up by key for the language in use. Load
 * builds the service only when every listed file could be read; from then on the lookups all go
 * through Find, and Get adds the fallbacks. Changing the language raises OnLanguageChanged so that
 * shown texts can be fetched again.
 */
#include "engine/services/Localization.h"

#include <array>
#include <optional>

namespace engine::services {
namespace {

struct LanguageFile {
    std::string_view language;
    std::string_view file;
};

// The names are the keys that SetCurrentLanguage, Has and TextIn expect, spelled exactly so.
constexpr std::array kLanguageFiles = {
    LanguageFile{"English", "en.json"},
    LanguageFile{"Spanish", "es.json"},
};

}  // namespace

std::unique_ptr<Localization> Localization::Load(const std::filesystem::path& folder,
                                                 std::string& error) {
    std::map<std::string, TermTable, std::less<>> tables;
    for (const LanguageFile& entry : kLanguageFiles) {
        std::optional<TermTable> table = ReadTermTable(folder / entry.file, error);
        if (!table) {
            return nullptr;
        }
        tables.emplace(entry.language, std::move(*table));
    }
    // Reached after all tables are read, so a failed load registers no service. The constructor
    // throws if a Localization already exists.
    return std::make_unique<Localization>(std::move(tables));
}

Localization::Localization(std::map<std::string, TermTable, std::less<>> tablesByLanguage)
    : CurrentService("localization"), tables_(std::move(tablesByLanguage)) {}

bool Localization::SetCurrentLanguage(std::string_view languageName) {
    if (!tables_.contains(languageName)) {
        return false;
    }
    // Choosing the current language again succeeds without an event. The new name is stored before
    // raising, so handlers calling Get see the new language.
    if (languageName != currentLanguage_) {
        currentLanguage_ = languageName;
        OnLanguageChanged.Raise();
    }
    return true;
}

std::string Localization::Get(std::string_view key) const {
    // Tests the pointer, not the text, so an empty translation counts as found. A key unknown to
    // both languages is returned itself.
    if (const std::string* text = Find(key, currentLanguage_)) {
        return *text;
    }
    if (const std::string* text = Find(key, kFallbackLanguage)) {
        return *text;
    }
    return std::string(key);
}

bool Localization::Has(std::string_view key, std::string_view languageName) const {
    return Find(key, languageName) != nullptr;
}

std::optional<std::string> Localization::TextIn(std::string_view key,
                                                std::string_view languageName) const {
    const std::string* text = Find(key, languageName);
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

// The result points into tables_, so it lasts only as long as that entry does; the public lookups
// return copies.
const std::string* Localization::Find(std::string_view key, std::string_view languageName) const {
    const auto table = tables_.find(languageName);
    if (table == tables_.end()) {
        return nullptr;
    }
    const auto text = table->second.find(key);
    return text == table->second.end() ? nullptr : &text->second;
}

}  // namespace engine::services
