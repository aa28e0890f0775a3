#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace tovik::automation {

// A SoundName's name, and when it started in unscaled seconds since the app started.
struct PlayedSound {
    std::string name;
    double time;
    // The language whose clip played ("English", "Spanish"); empty when not known.
    std::string language;
};

// Something a person can see on the screen, or touch there.
struct VisibleObject {
    // Unique: a name that siblings share carries its place among them ("Balloon[1]").
    std::string path;
    // The whole text it shows, when it shows one.
    std::optional<std::string> text;
    // Its centre on the screen, in pixels.
    engine::Vec2 at;
    bool takesTaps = false;
};

// The music channel as a listener would describe it.
struct MusicState {
    bool playing = false;
    // The SoundName of its track; empty when it holds none.
    std::string track;
    double volume = 0;
    bool fading = false;
};

// An analytics event. Values are kept as text: integers in digits, doubles as their shortest
// round-trip text, texts as they are.
struct SentEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    double time;
};

// Sound said into the app's microphone, as a person near the device would.
struct Utterance {
    enum class Source {
        // The content's clip of a SoundName, in `language`.
        Clip,
        // A text, spoken in `language` by the voice the content is made with.
        Text,
        // A WAV file.
        File,
        // White noise of `seconds` at peak `level` (of full scale).
        Noise,
    };
    Source source = Source::Clip;
    // The SoundName's name, the text, or the file.
    std::string what;
    // "English" or "Spanish"; empty for the current child's language.
    std::string language;
    double seconds = 0;
    double level = 0;
};

// What the speech recognizer told the app, in order.
struct RecognizerReport {
    enum class Kind { Result, Partial, Error, EndOfSpeech, Authorization };
    Kind kind = Kind::Result;
    // The result or error text, or the authorization status's name.
    std::string text;
    double time = 0;
};

// How the scripted recognizer answers.
struct RecognizerScript {
    enum class Kind {
        // The next recording hears `text`: end of speech, then the result, `after` seconds
        // after it starts.
        Result,
        // The next recording fails with `text` after `after` seconds: during the recording, or,
        // with `onStart`, as it starts.
        Error,
        // The next recording hears nothing until it is stopped.
        Nothing,
        // Later authorization requests are answered with `text` (a status name) `after`
        // seconds after each; with an empty `text`, never.
        Authorization,
        // Recognition exists on the device (`available`) or not, from now on.
        Availability,
    };
    Kind kind = Kind::Result;
    std::string text;
    double after = 0;
    bool onStart = false;
    bool available = true;
};

// The microphone permission as the user would answer its request.
struct PermissionScript {
    // Granted or refused; with neither, the request is never answered.
    std::optional<bool> granted = true;
    double after = 0;
};

// The speech recognizer and the microphone permission as a script sees them.
struct SpeechState {
    bool recording = false;
    // "en-US" or "es-ES".
    std::string language;
    bool permissionGranted = false;
    int permissionRequests = 0;
};

// The app as a script sees it: what a person could do to it and what can be observed of it.
class Target {
public:
    virtual ~Target() = default;

    // The screen point (pixels) at the centre of the object at `path` ("Root/Child/Leaf" in the
    // scene tree), or nullopt with `why` set ("no object at ...", "... is not active") when it
    // cannot be touched.
    virtual std::optional<engine::Vec2> ScreenPointOf(std::string_view path, std::string& why) = 0;
    // The object exists and is active in the hierarchy.
    virtual bool IsActive(std::string_view path) const = 0;

    virtual void PointerDown(engine::Vec2 at) = 0;
    virtual void PointerMoved(engine::Vec2 at) = 0;
    virtual void PointerUp(engine::Vec2 at) = 0;
    virtual void PressBack() = 0;
    // Runs one frame; input given before it is seen in it.
    virtual void StepFrame() = 0;

    // Seconds of game clock, which stands still while the game is paused.
    virtual double GameTime() const = 0;
    virtual double UnscaledTime() const = 0;

    virtual std::string ActiveScene() const = 0;
    // A MenuType name such as "Main", "" when no menu is open.
    virtual std::string CurrentMenu() const = 0;
    // Bottom first.
    virtual std::vector<std::string> MenuStack() const = 0;
    // Every object a person can see or touch, in the order of the scene tree.
    virtual std::vector<VisibleObject> VisibleObjects() const = 0;
    // Since the start, in order.
    virtual const std::vector<PlayedSound>& Sounds() const = 0;
    // Analytics events, in order.
    virtual const std::vector<SentEvent>& Events() const = 0;
    // Types text into whatever has the keyboard; the reason, or empty when it was typed.
    virtual std::string TypeText(const std::string& text) {
        return "this run has no keyboard to type \"" + text + "\" with";
    }
    // Writes the screen as it is now to a PNG file; the reason, or empty when it was written.
    virtual std::string SaveScreenshot(const std::filesystem::path& file) {
        return "this run draws no pixels: screenshots need a run with a window, not headless (" +
               file.string() + ")";
    }

    // What follows reads the app the way a person or a parent would; each says why it cannot
    // when a run has no such thing to read.

    // The whole text the object at `path` shows.
    virtual std::optional<std::string> TextOf(std::string_view path, std::string& why) const;
    // The path of the active child of `parent` that shows `text`, itself or on an object under
    // it.
    virtual std::optional<std::string> ChildShowing(std::string_view parent, std::string_view text,
                                                    std::string& why) const;
    // The text in the field that has the keyboard.
    virtual std::optional<std::string> TypedFieldText(std::string& why) const;
    // The name of the child whose profile is in use.
    virtual std::optional<std::string> CurrentChildName(std::string& why) const;
    // The language the texts on the screen are shown in ("English", "Spanish").
    virtual std::optional<std::string> ShownLanguage(std::string& why) const;
    virtual std::optional<MusicState> Music(std::string& why) const;
    // The subtitle shown now, "" when none.
    virtual std::optional<std::string> Subtitle(std::string& why) const;
    // A field of the saved profile file of the child called `name`, read from the device, not
    // from the app's memory: text as it is, numbers and booleans as JSON writes them.
    virtual std::optional<std::string> SavedProfileField(std::string_view name,
                                                         std::string_view field,
                                                         std::string& why) const;

    // Each gives the reason, or empty when done.

    // Into the microphone the app records from.
    virtual std::string Say(const Utterance& utterance);
    // Only a run with the scripted recognizer or permission can be told what to answer.
    virtual std::string ScriptRecognizer(const RecognizerScript& script);
    virtual std::string ScriptPermission(const PermissionScript& script);
    // Since the start, in order.
    virtual const std::vector<RecognizerReport>& RecognizerReports() const;
    virtual std::optional<SpeechState> Speech(std::string& why) const;

    // Ends the app and starts it again on the same data folder.
    virtual std::string Restart();
    // Makes the app's random draws repeat from this seed on.
    virtual std::string SeedRandom(std::uint32_t seed);
    // The date the app takes for today, for ages and birth dates.
    virtual std::string FixToday(std::chrono::year_month_day today);
};

}  // namespace tovik::automation
