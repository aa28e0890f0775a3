/*
 * Conditions on what the app shows at the moment of the check: its scene, its menu, its menu stack
 * and whether an object is active, with one more that turns another condition around. The parsers
 * reduce the words to one wanted value; Holds reads the present value from the app, describes it
 * in `why` and compares the two. The description is written on both outcomes, and Not depends on
 * that. The mark plays no part here, except through a condition wrapped in Not.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"

namespace tovik::automation {
namespace {

using arguments::Quoted;

// In scripts `menu none` and `stack empty` stand for no menu and no stack, which no MenuType is
// called.
constexpr std::string_view kNoMenu = "none";
constexpr std::string_view kEmptyStack = "empty";

std::string MenuText(const std::string& menu) {
    return menu.empty() ? "no menu is open" : "the menu is " + Quoted(menu);
}

std::string StackText(const std::vector<std::string>& stack) {
    std::string text;
    for (const std::string& menu : stack) {
        // Joined with commas in the order ParseStack reads, so a stack seen in a message can be
        // copied into a script.
        text += (text.empty() ? "" : ",") + menu;
    }
    return stack.empty() ? "the stack is empty" : "the stack is " + Quoted(text);
}

class SceneIs : public Condition {
public:
    explicit SceneIs(std::string scene) : scene_(std::move(scene)) {}

    bool Holds(const Session& session, std::string& why) const override {
        const std::string scene = session.App().ActiveScene();
        why = "the scene is " + Quoted(scene);
        return scene == scene_;
    }

private:
    std::string scene_;
};

class MenuIs : public Condition {
public:
    // "" for no menu.
    explicit MenuIs(std::string menu) : menu_(std::move(menu)) {}

    bool Holds(const Session& session, std::string& why) const override {
        const std::string menu = session.App().CurrentMenu();
        why = MenuText(menu);
        // The app gives an empty name when no menu is open, and ParseMenu turns `none` into the
        // same empty string, so a plain comparison covers both cases.
        return menu == menu_;
    }

private:
    std::string menu_;
};

class StackIs : public Condition {
public:
    explicit StackIs(std::vector<std::string> stack) : stack_(std::move(stack)) {}

    bool Holds(const Session& session, std::string& why) const override {
        const std::vector<std::string> stack = session.App().MenuStack();
        why = StackText(stack);
        // Order and length both count: `Main,Settings` matches neither `Settings,Main` nor `Main`.
        return stack == stack_;
    }

private:
    std::vector<std::string> stack_;
};

class ActiveIs : public Condition {
public:
    ActiveIs(std::string path, bool active) : path_(std::move(path)), active_(active) {}

    bool Holds(const Session& session, std::string& why) const override {
        const bool active = session.App().IsActive(path_);
        // False covers an object that is missing as well as one that is switched off, so
        // `inactive` also holds for a path that leads nowhere.
        why = Quoted(path_) + (active ? " is active" : " is missing or not active");
        return active == active_;
    }

private:
    std::string path_;
    bool active_;
};

class Not : public Condition {
public:
    explicit Not(std::unique_ptr<const Condition> condition) : condition_(std::move(condition)) {}

    bool Holds(const Session& session, std::string& why) const override {
        // What the condition sees is set whether it holds or not, and says why this does not.
        const bool holds = condition_->Holds(session, why);
        return !holds;
    }

private:
    std::unique_ptr<const Condition> condition_;
};

Parsed<Condition> ParseNot(Words words, const Language& language) {
    // The rest of the line is parsed as a condition of its own, from the table of the language
    // passed in. `not` is in the standard table itself, so it can be nested.
    auto condition = language.conditions.Parse(words, language);
    if (!condition.Ok()) {
        return ParseError{condition.Why()};
    }
    return std::make_unique<Not>(condition.Take());
}

Parsed<Condition> ParseScene(Words words, const Language&) {
    std::string why;
    auto scene = arguments::Single(words, "a scene name", why);
    if (!scene) {
        return ParseError{why};
    }
    return std::make_unique<SceneIs>(std::move(*scene));
}

Parsed<Condition> ParseMenu(Words words, const Language&) {
    std::string why;
    auto menu = arguments::Single(words, "a menu name or 'none'", why);
    if (!menu) {
        return ParseError{why};
    }
    // `none` exists only in scripts; from here on no menu is the empty string.
    return std::make_unique<MenuIs>(*menu == kNoMenu ? "" : std::move(*menu));
}

// "A,B,C" names the menus bottom first.
Parsed<Condition> ParseStack(Words words, const Language&) {
    std::string why;
    const auto list = arguments::Single(words, "menu names such as Main,Settings or 'empty'", why);
    if (!list) {
        return ParseError{why};
    }
    std::vector<std::string> stack;
    if (*list != kEmptyStack) {
        // Runs while `start` is at most the size, so that a trailing comma still yields an empty
        // name and is refused. In `A,` the second pass starts at 2, the size, and finds nothing.
        // In `A,B` the names end at 1 and 3, `start` becomes 4 and the loop ends.
        for (std::size_t start = 0; start <= list->size();) {
            // Without a further comma find gives npos, the largest value, and min turns that into
            // the end of the list.
            const std::size_t comma = std::min(list->find(',', start), list->size());
            stack.push_back(list->substr(start, comma - start));
            if (stack.back().empty()) {
                return ParseError{"a menu name is missing in " + Quoted(*list)};
            }
            start = comma + 1;
        }
    }
    return std::make_unique<StackIs>(std::move(stack));
}

// Makes the parser for both `active` and `inactive`. The flag is bound when the entry is added,
// since the parser is handed only the words behind the name.
Table<Condition>::Parser ActivityOf(bool active) {
    return [active](Words words, const Language&) -> Parsed<Condition> {
        std::string why;
        auto path = arguments::Single(words, "an object path", why);
        if (!path) {
            return ParseError{why};
        }
        return std::make_unique<ActiveIs>(std::move(*path), active);
    };
}

}  // namespace

void AddStateConditions(Table<Condition>& conditions) {
    conditions.Add("scene", ParseScene);
    conditions.Add("menu", ParseMenu);
    conditions.Add("stack", ParseStack);
    conditions.Add("active", ActivityOf(true));
    conditions.Add("inactive", ActivityOf(false));
    conditions.Add("not", ParseNot);
}

}  // namespace tovik::automation
