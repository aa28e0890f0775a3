#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "src/automation/Arguments.h"
#include "src/automation/StandardEntries.h"
#include "src/automation/WatchedFrames.h"

namespace tovik::automation {
namespace {

constexpr double kDefaultDragSeconds = 0.3;

// Only whether the object can be found and is active is checked here: whether the press reaches
// it is for the app's own hit testing to decide, as it would for a finger.
class Tap : public Command {
public:
    explicit Tap(std::string path) : path_(std::move(path)) {}

    Outcome Run(Session& session) const override {
        Target& app = session.App();
        std::string why;
        const auto at = app.ScreenPointOf(path_, why);
        if (!at) {
            return Outcome::Fail(why);
        }
        app.PointerDown(*at);
        app.PointerUp(*at);
        app.StepFrame();
        return Outcome::Pass();
    }

private:
    std::string path_;
};

// Moves once a frame, each move as far along as the unscaled time since the press says, so the
// gesture lasts its seconds whatever the frame rate. The end is an offset from the start, or
// the centre of another object, found when the drag begins.
class Drag : public Command {
public:
    Drag(std::string path, engine::Vec2 offset, double seconds)
        : path_(std::move(path)), offset_(offset), seconds_(seconds) {}
    Drag(std::string path, std::string target, double seconds)
        : path_(std::move(path)), target_(std::move(target)), seconds_(seconds) {}

    Outcome Run(Session& session) const override {
        Target& app = session.App();
        std::string why;
        const auto start = app.ScreenPointOf(path_, why);
        if (!start) {
            return Outcome::Fail(why);
        }
        const auto end = target_ ? app.ScreenPointOf(*target_, why) : *start + offset_;
        if (!end) {
            return Outcome::Fail(why);
        }
        WatchedFrames frames(app, Clock::Unscaled);
        app.PointerDown(*start);
        engine::Vec2 at = *start;
        for (bool arrived = false; !arrived;) {
            if (!frames.Step()) {
                app.PointerUp(at);
                return Outcome::Fail(frames.StillReason());
            }
            arrived = frames.Reached(seconds_);
            const double progress = arrived ? 1.0 : std::min(1.0, frames.Elapsed() / seconds_);
            at = *start + (*end - *start) * static_cast<float>(progress);
            app.PointerMoved(at);
        }
        app.StepFrame();
        app.PointerUp(at);
        app.StepFrame();
        return Outcome::Pass();
    }

private:
    std::string path_;
    engine::Vec2 offset_{};
    std::optional<std::string> target_;
    double seconds_;
};

class Back : public Command {
public:
    Outcome Run(Session& session) const override {
        session.App().PressBack();
        session.App().StepFrame();
        return Outcome::Pass();
    }
};

// The text goes to whatever has the keyboard (the field a tap focused), then one frame.
class Type : public Command {
public:
    explicit Type(std::string text) : text_(std::move(text)) {}

    Outcome Run(Session& session) const override {
        if (const std::string why = session.App().TypeText(text_); !why.empty()) {
            return Outcome::Fail(why);
        }
        session.App().StepFrame();
        return Outcome::Pass();
    }

private:
    std::string text_;
};

// Keys reach a field as the characters a platform reports them with.
constexpr char kBackspace = '\b';
constexpr char kEnter = '\n';

// Deletes the text of the field that has the keyboard as a person would, key by key.
class Clear : public Command {
public:
    Outcome Run(Session& session) const override {
        std::string why;
        const auto text = session.App().TypedFieldText(why);
        if (!text) {
            return Outcome::Fail(why);
        }
        // One backspace a character: every byte but UTF-8's continuation bytes starts one.
        const auto characters = std::ranges::count_if(
            *text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
        return Type(std::string(static_cast<std::size_t>(characters), kBackspace)).Run(session);
    }
};

// Enter | Backspace [TIMES]
Parsed<Command> ParseKey(Words words, const Language&) {
    const std::string key = words.empty() ? "" : words[0];
    if (key == "Enter" && words.size() == 1) {
        return std::make_unique<Type>(std::string(1, kEnter));
    }
    if (key != "Backspace" || words.size() > 2) {
        return ParseError{arguments::Expected("Enter, or Backspace [TIMES]", words)};
    }
    std::string why;
    const auto times = words.size() == 2 ? arguments::Count(words[1], why) : 1;
    if (!times) {
        return ParseError{why};
    }
    return std::make_unique<Type>(std::string(static_cast<std::size_t>(*times), kBackspace));
}

Parsed<Command> ParseType(Words words, const Language&) {
    if (words.empty()) {
        return ParseError{arguments::Expected("some text to type", words)};
    }
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return std::make_unique<Type>(std::move(text));
}

Parsed<Command> ParseTap(Words words, const Language&) {
    std::string why;
    auto path = arguments::Single(words, "an object path", why);
    if (!path) {
        return ParseError{why};
    }
    return std::make_unique<Tap>(std::move(*path));
}

// PATH DX DY [SECONDS] | PATH to TARGET [SECONDS]
Parsed<Command> ParseDrag(Words words, const Language&) {
    if (words.size() != 3 && words.size() != 4) {
        return ParseError{
            arguments::Expected("PATH DX DY [SECONDS] or PATH to TARGET [SECONDS]", words)};
    }
    std::string why;
    const auto seconds =
        words.size() == 4 ? arguments::Seconds(words[3], why) : kDefaultDragSeconds;
    if (!seconds) {
        return ParseError{why};
    }
    if (words[1] == "to") {
        return std::make_unique<Drag>(words[0], words[2], *seconds);
    }
    const auto dx = arguments::Number(words[1]);
    const auto dy = arguments::Number(words[2]);
    if (!dx || !dy) {
        return ParseError{"expected numbers of pixels for DX and DY, got " +
                          arguments::Quoted(words[1] + " " + words[2])};
    }
    const engine::Vec2 offset{static_cast<float>(*dx), static_cast<float>(*dy)};
    return std::make_unique<Drag>(words[0], offset, *seconds);
}

}  // namespace

void AddPointerCommands(Table<Command>& commands) {
    commands.Add("tap", ParseTap);
    commands.Add("drag", ParseDrag);
    commands.Add("back", arguments::ParseWithoutArguments<Back>);
    commands.Add("type", ParseType);
    commands.Add("key", ParseKey);
    commands.Add("clear", arguments::ParseWithoutArguments<Clear>);
}

}  // namespace tovik::automation
