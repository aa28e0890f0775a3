/*
 * Runs ResolveDataFolder against a table of settings, one row for each step of the fallback order.
 * The environment is shared by the whole process, so each row sets its variables through scoped
 * objects that restore the former values before the next row starts.
 */
#include "engine/assets/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace engine::assets {
namespace {

// Sets or clears an environment variable for one case, and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string because the text getenv points to may change once the variable
            // is set.
            old_ = old;
        }
        Set(value);
    }
    // A variable that did not exist before is removed again, not left empty.
    ~ScopedVariable() { Set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

    // Only the pointer is kept, so the name must outlive the object; the test passes string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderTest, TheFirstChoiceGivenWinsAndWithoutAnyThereIsNone) {
    using Path = std::optional<std::filesystem::path>;
    // Empty texts stand for variables that are set but blank, and must be skipped just like absent
    // ones.
    const struct {
        Path commandLine;
        std::optional<std::string> appVariable;
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        Path expected;
    } cases[] = {
        {"/given", "/app", "/xdg", "/home/u", "/given"},
        {std::nullopt, "/app", "/xdg", "/home/u", "/app"},
        {std::nullopt, std::nullopt, "/xdg", "/home/u", "/xdg/app"},
        {std::nullopt, "", "", "/home/u", "/home/u/.local/share/app"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt, "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        // All three are set or cleared in every row, so the values of the machine running the test
        // cannot leak in.
        const ScopedVariable appVariable("DATA_FOLDER_TEST_DIR", c.appVariable);
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(ResolveDataFolder({"app", "DATA_FOLDER_TEST_DIR", c.commandLine}), c.expected)
            << c.expected.value_or("none");
    }
}

}  // namespace
}  // namespace engine::assets
