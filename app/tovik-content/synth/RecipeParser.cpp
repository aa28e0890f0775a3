/*
 * Reads a JSON recipe into the Recipe model and refuses anything unknown, missing, out of range or
 * contradictory, with a message that starts with the path of the field. A Reader walks the
 * document from the top: plain fields first, then layers and tracks, then the rules that span the
 * whole recipe. Small helpers check one value each and return false after a failure, which the
 * callers pass straight up. The sample rate has to be read before any frequency, since half of it
 * is the upper limit for them.
 */
#include "app/tovik-content/synth/RecipeParser.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <string_view>

#include "app/tovik-content/synth/NoteText.h"

namespace tovik::content::synth {
namespace {

using nlohmann::json;

// The limit for single times as well as for the total length of the tracks.
constexpr double kMaxSeconds = 60.0;

// Stream formatting drops trailing zeros, so 60 reads "60" where std::to_string would give
// "60.000000". It keeps six significant digits, which is enough for messages.
std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Top-level fields have an empty path and appear by key alone. Together with Item this builds
// paths such as "layers[0].frequency[2][1]".
std::string Field(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Item(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// The range a number must lie in: from `low` (or above it, when `lowOpen`) up to `high`.
struct Bounds {
    double low;
    double high;
    bool lowOpen = false;

    // NaN fails the comparisons and so lies outside any bounds.
    bool Contains(double value) const {
        return (lowOpen ? value > low : value >= low) && value <= high;
    }
    std::string Describe() const {
        return lowOpen ? "a number above " + Text(low) + ", at most " + Text(high)
                       : "a number from " + Text(low) + " to " + Text(high);
    }
};

// 0 is a valid time here, as for a start or an attack; kPositiveSeconds is for values that must
// not be 0, such as the duration or the gap between repeats.
const Bounds kSeconds{0.0, kMaxSeconds};
const Bounds kPositiveSeconds{0.0, kMaxSeconds, true};
const Bounds kUnit{0.0, 1.0};

// Reads one recipe. Its methods return true when a field was read or was absent and may be, and
// false once an error has been reported. Fields that are absent keep the defaults of
// RecipeModel.h, so the output structs must come in freshly constructed.
class Reader {
public:
    explicit Reader(std::string& error) : error_(error) {}

    std::optional<Recipe> ReadRecipe(const json& in) {
        Recipe recipe;
        if (!in.is_object()) {
            Fail("recipe", "must be a JSON object");
            return std::nullopt;
        }
        // The chain stops at the first failure, so this order decides which of several mistakes is
        // reported. Unknown keys come first, so a misspelt field is named as such and not reported
        // as a missing one.
        if (!Keys(in, "",
                  {"sampleRate", "duration", "loop", "tempo", "beats", "gain", "peak", "seed",
                   "echo", "layers", "tracks"}) ||
            !ReadSampleRate(in, recipe) ||
            !ReadOptional(in, "duration", "", kPositiveSeconds, recipe.duration) ||
            !ReadBool(in, "loop", "", recipe.loop) ||
            !ReadOptional(in, "tempo", "", Bounds{20.0, 400.0}, recipe.tempo) ||
            !ReadOptional(in, "beats", "", Bounds{0.0, 1024.0, true}, recipe.beats) ||
            !Read(in, "gain", "", Bounds{0.0, 10.0}, recipe.gain) ||
            !ReadOptional(in, "peak", "", Bounds{0.0, 1.0, true}, recipe.peak) ||
            !ReadSeed(in, recipe) || !ReadEcho(in, recipe)) {
            return std::nullopt;
        }
        // Must come after the sample rate and before layers and tracks, whose frequency limits use
        // it: 44100 gives 22050 Hz, 22050 gives 11025 Hz.
        nyquist_ = recipe.sampleRate / 2.0;
        // The key is tested first because operator[] on a const json object requires it to exist.
        if (in.contains("layers")) {
            if (!ReadLayerList(in["layers"], "layers", false, recipe.layers)) {
                return std::nullopt;
            }
        }
        if (in.contains("tracks") && !ReadTracks(in["tracks"], recipe.tracks)) {
            return std::nullopt;
        }
        // Comes last because it compares the lengths of all tracks, which are known only once
        // their notes are parsed.
        if (!CheckWhole(recipe)) {
            return std::nullopt;
        }
        return recipe;
    }

private:
    // Returns false so that callers can report and leave in one expression. Only the first message
    // is kept, which relies on the error string being empty when reading starts.
    bool Fail(const std::string& path, const std::string& message) {
        if (error_.empty()) {
            error_ = path + ": " + message;
        }
        return false;
    }

    // Refuses a field that is not in the list, so a typing mistake is reported instead of leaving
    // a default in place. Callers make sure the value is an object first, since items() on an
    // array would yield indexes as keys.
    bool Keys(const json& object, const std::string& path,
              std::initializer_list<std::string_view> known) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) {
                std::string list;
                for (const auto name : known) {
                    list += (list.empty() ? "" : ", ") + std::string(name);
                }
                return Fail(Field(path, key), "unknown field (known: " + list + ")");
            }
        }
        return true;
    }

    bool Object(const json& value, const std::string& path) {
        return value.is_object() || Fail(path, "must be an object");
    }

    bool Number(const json& value, const std::string& path, const Bounds& bounds, double& out) {
        // The type is tested before get, which throws on a value that is not a number. `out`
        // changes only on success.
        if (!value.is_number() || !bounds.Contains(value.get<double>())) {
            return Fail(path, "must be " + bounds.Describe());
        }
        out = value.get<double>();
        return true;
    }

    // Leaves `out` as it is when the field is absent.
    bool Read(const json& object, std::string_view key, const std::string& path,
              const Bounds& bounds, double& out) {
        const auto found = object.find(key);
        return found == object.end() || Number(*found, Field(path, key), bounds, out);
    }

    // Unlike Read, leaves the optional empty when the field is absent, so later checks can tell
    // "not given" from any number.
    bool ReadOptional(const json& object, std::string_view key, const std::string& path,
                      const Bounds& bounds, std::optional<double>& out) {
        const auto found = object.find(key);
        if (found == object.end()) {
            return true;
        }
        double value = 0.0;
        if (!Number(*found, Field(path, key), bounds, value)) {
            return false;
        }
        out = value;
        return true;
    }

    // For fields whose default in the model must not be used silently; the message names the
    // allowed range.
    bool ReadRequired(const json& object, std::string_view key, const std::string& path,
                      const Bounds& bounds, double& out) {
        if (!object.contains(key)) {
            return Fail(Field(path, key), "required (" + bounds.Describe() + ")");
        }
        return Read(object, key, path, bounds, out);
    }

    bool ReadBool(const json& object, std::string_view key, const std::string& path, bool& out) {
        const auto found = object.find(key);
        if (found == object.end()) {
            return true;
        }
        if (!found->is_boolean()) {
            return Fail(Field(path, key), "must be true or false");
        }
        out = found->get<bool>();
        return true;
    }

    // Accepts only JSON integers, so 4.0 is refused. `high` must not be negative, because it is
    // also compared as unsigned.
    bool ReadWhole(const json& value, const std::string& path, long long low, long long high,
                   long long& out) {
        const bool whole = value.is_number_integer() || value.is_number_unsigned();
        // An unsigned value is compared as unsigned before it is converted: 18446744073709551615
        // would turn into -1 as a long long.
        if (!whole ||
            (value.is_number_unsigned() &&
             value.get<unsigned long long>() > static_cast<unsigned long long>(high)) ||
            value.get<long long>() < low || value.get<long long>() > high) {
            return Fail(path, "must be a whole number from " + std::to_string(low) + " to " +
                                  std::to_string(high));
        }
        out = value.get<long long>();
        return true;
    }

    bool ReadSampleRate(const json& in, Recipe& recipe) {
        const auto found = in.find("sampleRate");
        if (found == in.end()) {
            return true;
        }
        // The rate must be written as an integer; 44100.0 is refused.
        if (!found->is_number_integer() ||
            (found->get<long long>() != 22050 && found->get<long long>() != 44100)) {
            return Fail("sampleRate", "must be 22050 or 44100");
        }
        recipe.sampleRate = found->get<int>();
        return true;
    }

    bool ReadSeed(const json& in, Recipe& recipe) {
        const auto found = in.find("seed");
        // Starts from the model's default, so an absent seed passes through unchanged. The range
        // of ReadWhole makes the cast below lossless.
        long long seed = recipe.seed;
        if (found != in.end() &&
            !ReadWhole(*found, "seed", 0, std::numeric_limits<std::uint32_t>::max(), seed)) {
            return false;
        }
        recipe.seed = static_cast<std::uint32_t>(seed);
        return true;
    }

    bool ReadEcho(const json& in, Recipe& recipe) {
        const auto found = in.find("echo");
        if (found == in.end()) {
            return true;
        }
        // Filled in a local first, so the recipe gets an echo only when both fields are valid.
        // Both are required even though EchoSpec has defaults, and feedback is held below 1.
        EchoSpec echo;
        if (!Object(*found, "echo") || !Keys(*found, "echo", {"delay", "feedback"}) ||
            !ReadRequired(*found, "delay", "echo", Bounds{0.0, 10.0, true}, echo.delay) ||
            !ReadRequired(*found, "feedback", "echo", Bounds{0.0, 0.95}, echo.feedback)) {
            return false;
        }
        recipe.echo = echo;
        return true;
    }

    // Reads layers in order and stops at the first bad one. An empty list passes here;
    // ReadInstrument and CheckWhole decide whether that is allowed. `inInstrument` is passed down
    // to ReadFrequency, where it makes the frequency optional.
    bool ReadLayerList(const json& value, const std::string& path, bool inInstrument,
                       std::vector<LayerSpec>& out) {
        if (!value.is_array()) {
            return Fail(path, "must be a list of layers");
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            LayerSpec layer;
            if (!ReadLayer(value[i], Item(path, i), inInstrument, layer)) {
                return false;
            }
            out.push_back(std::move(layer));
        }
        return true;
    }

    bool ReadWave(const json& layer, const std::string& path, Wave& wave) {
        static constexpr std::pair<std::string_view, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                                       {"square", Wave::Square},
                                                                       {"triangle", Wave::Triangle},
                                                                       {"saw", Wave::Saw},
                                                                       {"noise", Wave::Noise}};
        const auto found = layer.find("wave");
        if (found == layer.end()) {
            return Fail(Field(path, "wave"), "required (sine, square, triangle, saw or noise)");
        }
        if (found->is_string()) {
            for (const auto& [name, kind] : kWaves) {
                // The match is exact, so "Sine" with a capital is an unknown wave.
                if (found->get<std::string>() == name) {
                    wave = kind;
                    return true;
                }
            }
            return Fail(Field(path, "wave"), "unknown wave \"" + found->get<std::string>() +
                                                 "\" (sine, square, triangle, saw or noise)");
        }
        return Fail(Field(path, "wave"), "must be sine, square, triangle, saw or noise");
    }

    // Turns a plain number into a curve of one point at time 0, so both ways of writing a
    // frequency end up in the same list. Needs out.wave to be set already, as noise may go without
    // a frequency.
    bool ReadFrequency(const json& layer, const std::string& path, bool inInstrument,
                       LayerSpec& out) {
        const std::string field = Field(path, "frequency");
        const Bounds hz{0.0, nyquist_, true};
        const auto found = layer.find("frequency");
        if (found == layer.end()) {
            // The list stays empty, which the model defines as white noise.
            if (out.wave == Wave::Noise) {
                return true;
            }
            if (!inInstrument) {
                return Fail(field, "required for a tone (Hz, or a curve [[s, Hz], ...])");
            }
            // A tone in an instrument may leave its frequency out because its notes bring their
            // own. A hit written as x then has 440 Hz as the instrument's own frequency.
            out.frequency.push_back({0.0, 440.0});
            return true;
        }
        if (found->is_number()) {
            double value = 0.0;
            if (!Number(*found, field, hz, value)) {
                return false;
            }
            out.frequency.push_back({0.0, value});
            return true;
        }
        if (!found->is_array() || found->empty()) {
            return Fail(field, "must be Hz or a curve [[s, Hz], ...]");
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            const json& point = (*found)[i];
            const std::string pointPath = Item(field, i);
            FrequencyPoint read;
            if (!point.is_array() || point.size() != 2) {
                return Fail(pointPath, "must be a pair [time in s, Hz]");
            }
            if (!Number(point[0], Item(pointPath, 0), kSeconds, read.time) ||
                !Number(point[1], Item(pointPath, 1), hz, read.hz)) {
                return false;
            }
            // Times may repeat but not go back, so [[0, 200], [0.5, 200], [0.5, 400]] is accepted.
            if (!out.frequency.empty() && read.time < out.frequency.back().time) {
                return Fail(pointPath, "its time goes back before the point before it");
            }
            out.frequency.push_back(read);
        }
        return true;
    }

    // Shared by vibrato and tremolo, which differ in the highest rate allowed. Once the object is
    // present both rate and depth must be given, since their defaults of 0 would mean no wobble.
    bool ReadWobble(const json& layer, std::string_view key, const std::string& path,
                    double maxRate, Wobble& out) {
        const auto found = layer.find(key);
        if (found == layer.end()) {
            return true;
        }
        const std::string field = Field(path, key);
        return Object(*found, field) && Keys(*found, field, {"rate", "depth"}) &&
               ReadRequired(*found, "rate", field, Bounds{0.0, maxRate, true}, out.rate) &&
               ReadRequired(*found, "depth", field, kUnit, out.depth);
    }

    bool ReadFm(const json& layer, const std::string& path, LayerSpec& out) {
        const auto found = layer.find("fm");
        if (found == layer.end()) {
            return true;
        }
        const std::string field = Field(path, "fm");
        // Relies on ReadWave having filled in the wave before.
        if (out.wave != Wave::Sine) {
            return Fail(field, "only a sine wave takes fm");
        }
        FmSpec fm;
        const Bounds index{0.0, 50.0};
        if (!Object(*found, field) || !Keys(*found, field, {"ratio", "index", "indexTo"}) ||
            !Read(*found, "ratio", field, Bounds{0.0, 32.0, true}, fm.ratio) ||
            !ReadRequired(*found, "index", field, index, fm.index)) {
            return false;
        }
        // The end index follows the start index unless it is given, so an index of 3 alone runs
        // from 3 to 3. Without this line it would run to the model's default of 0.
        fm.indexTo = fm.index;
        if (!Read(*found, "indexTo", field, index, fm.indexTo)) {
            return false;
        }
        out.fm = fm;
        return true;
    }

    // Harmonics and fm exclude each other, and the test below looks at out.fm, so ReadFm has to
    // run first.
    bool ReadHarmonics(const json& layer, const std::string& path, LayerSpec& out) {
        const auto found = layer.find("harmonics");
        if (found == layer.end()) {
            return true;
        }
        const std::string field = Field(path, "harmonics");
        if (out.wave != Wave::Sine) {
            return Fail(field, "only a sine wave takes harmonics");
        }
        if (out.fm) {
            return Fail(field, "not together with fm");
        }
        if (!found->is_array() || found->empty() || found->size() > 32) {
            return Fail(field, "must be a list of 1 to 32 amplitudes");
        }
        double sum = 0.0;
        for (std::size_t i = 0; i < found->size(); ++i) {
            double amplitude = 0.0;
            if (!Number((*found)[i], Item(field, i), kUnit, amplitude)) {
                return false;
            }
            sum += amplitude;
            out.harmonics.push_back(amplitude);
        }
        // The sum only guards against a list of zeros such as [0, 0]; the amplitudes are stored as
        // given.
        return sum > 0.0 || Fail(field, "needs at least one amplitude above 0");
    }

    // The kind of filter is the name of the key that holds its cutoff, as in {"lowpass": 800,
    // "to": 200}. Exactly one of the three kinds must be present.
    bool ReadFilter(const json& value, const std::string& path, FilterSpec& out) {
        static constexpr std::pair<std::string_view, FilterKind> kKinds[] = {
            {"lowpass", FilterKind::Lowpass},
            {"highpass", FilterKind::Highpass},
            {"bandpass", FilterKind::Bandpass}};
        if (!Object(value, path) ||
            !Keys(value, path, {"lowpass", "highpass", "bandpass", "to", "q"})) {
            return false;
        }
        int kinds = 0;
        const Bounds hz{0.0, nyquist_, true};
        // Goes through all three kinds without stopping at a match, so that a second one is
        // counted and refused below.
        for (const auto& [name, kind] : kKinds) {
            if (value.contains(name)) {
                ++kinds;
                out.kind = kind;
                if (!Read(value, name, path, hz, out.cutoff)) {
                    return false;
                }
            }
        }
        if (kinds != 1) {
            return Fail(path, kinds == 0 ? "needs one of lowpass, highpass or bandpass (Hz)"
                                         : "takes only one of lowpass, highpass or bandpass "
                                           "(give a list of filters for more)");
        }
        // Has to follow the reading of the cutoff: a filter at 200 Hz without "to" stays at 200,
        // where the model's default would take it to 1000.
        out.cutoffTo = out.cutoff;
        return Read(value, "to", path, hz, out.cutoffTo) &&
               Read(value, "q", path, Bounds{0.1, 40.0}, out.q);
    }

    // Takes a single filter or a list. A list keeps its order, and an empty one means no filter.
    bool ReadFilters(const json& layer, const std::string& path, LayerSpec& out) {
        const auto found = layer.find("filter");
        if (found == layer.end()) {
            return true;
        }
        const std::string field = Field(path, "filter");
        if (found->is_array()) {
            for (std::size_t i = 0; i < found->size(); ++i) {
                FilterSpec filter;
                if (!ReadFilter((*found)[i], Item(field, i), filter)) {
                    return false;
                }
                out.filters.push_back(filter);
            }
            return true;
        }
        // A value that is neither an object nor a list ends up here too, and ReadFilter refuses
        // it.
        FilterSpec filter;
        if (!ReadFilter(*found, field, filter)) {
            return false;
        }
        out.filters.push_back(filter);
        return true;
    }

    bool ReadRepeat(const json& layer, const std::string& path, RepeatSpec& out) {
        const auto found = layer.find("repeat");
        if (found == layer.end()) {
            return true;
        }
        const std::string field = Field(path, "repeat");
        if (!Object(*found, field) ||
            !Keys(*found, field, {"count", "every", "jitter", "pitchJitter", "volumeJitter"})) {
            return false;
        }
        // Tested apart from ReadWhole, which needs a value to look at and has no message for an
        // absent one.
        if (!found->contains("count")) {
            return Fail(Field(field, "count"), "required (a whole number from 1 to 1000)");
        }
        long long count = 1;
        if (!ReadWhole((*found)["count"], Field(field, "count"), 1, 1000, count)) {
            return false;
        }
        out.count = static_cast<int>(count);
        // With more than one repeat the gap must be given, because its default is 0. For a count
        // of 1 it may be left out, but if it is given it must still be above 0.
        if (out.count > 1 && !found->contains("every")) {
            return Fail(Field(field, "every"), "required when count is above 1 (seconds)");
        }
        return Read(*found, "every", field, kPositiveSeconds, out.every) &&
               Read(*found, "jitter", field, Bounds{0.0, 10.0}, out.jitter) &&
               Read(*found, "pitchJitter", field, Bounds{0.0, 0.9}, out.pitchJitter) &&
               Read(*found, "volumeJitter", field, kUnit, out.volumeJitter);
    }

    // Reads one layer, for the recipe itself or for an instrument. The order of the calls matters:
    // the wave comes before frequency, fm and harmonics, which depend on it, and fm comes before
    // harmonics. The checks after the chain need several fields at once.
    bool ReadLayer(const json& layer, const std::string& path, bool inInstrument, LayerSpec& out) {
        if (!Object(layer, path) ||
            !Keys(layer, path,
                  {"wave", "frequency", "sweepTo", "volume", "start", "length", "attack", "decay",
                   "sustain", "release", "vibrato", "tremolo", "fm", "harmonics", "duty", "filter",
                   "repeat"}) ||
            !ReadWave(layer, path, out.wave) || !ReadFrequency(layer, path, inInstrument, out) ||
            !ReadOptional(layer, "sweepTo", path, Bounds{0.0, nyquist_, true}, out.sweepTo) ||
            !Read(layer, "volume", path, Bounds{0.0, 2.0}, out.volume) ||
            !Read(layer, "start", path, kSeconds, out.start) ||
            !ReadOptional(layer, "length", path, kSeconds, out.length) ||
            !Read(layer, "attack", path, kSeconds, out.attack) ||
            !Read(layer, "decay", path, kSeconds, out.decay) ||
            !Read(layer, "sustain", path, kUnit, out.sustain) ||
            !Read(layer, "release", path, kSeconds, out.release) ||
            !ReadWobble(layer, "vibrato", path, 100.0, out.vibrato) ||
            !ReadWobble(layer, "tremolo", path, 200.0, out.tremolo) || !ReadFm(layer, path, out) ||
            !ReadHarmonics(layer, path, out) || !ReadFilters(layer, path, out) ||
            !ReadRepeat(layer, path, out.repeat)) {
            return false;
        }
        // A sweep needs exactly one frequency to start from. A curve has its own end, and noise
        // without a frequency has no start. A tone in an instrument passes without a frequency,
        // because ReadFrequency gave it 440 Hz.
        if (out.sweepTo && out.frequency.size() > 1) {
            return Fail(Field(path, "sweepTo"), "not with a frequency curve (add a point instead)");
        }
        if (out.sweepTo && out.frequency.empty()) {
            return Fail(Field(path, "sweepTo"), "needs a frequency to sweep from");
        }
        // Checked by presence, so a duty on any other wave is an error even when its value is in
        // range.
        if (layer.contains("duty")) {
            if (out.wave != Wave::Square) {
                return Fail(Field(path, "duty"), "only a square wave takes duty");
            }
            return Read(layer, "duty", path, Bounds{0.01, 0.99}, out.duty);
        }
        return true;
    }

    // Takes either {"layers": [...]} or a single layer written directly; the presence of "layers"
    // decides. Both forms fill the same list, which holds at least one layer on success.
    bool ReadInstrument(const json& value, const std::string& path, TrackSpec& out) {
        if (!Object(value, path)) {
            return false;
        }
        if (value.contains("layers")) {
            // With "layers" no other key is allowed, so a wave or a volume beside it is refused
            // and not ignored.
            return Keys(value, path, {"layers"}) &&
                   ReadLayerList(value["layers"], Field(path, "layers"), true, out.instrument) &&
                   (!out.instrument.empty() || Fail(Field(path, "layers"), "needs a layer"));
        }
        LayerSpec layer;
        if (!ReadLayer(value, path, true, layer)) {
            return false;
        }
        out.instrument.push_back(std::move(layer));
        return true;
    }

    // Reads each track into a local and appends it only when it is complete. The instrument and
    // the notes are required, while volume and gate fall back to the model.
    bool ReadTracks(const json& value, std::vector<TrackSpec>& out) {
        if (!value.is_array()) {
            return Fail("tracks", "must be a list of tracks");
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            const json& in = value[i];
            const std::string path = Item("tracks", i);
            TrackSpec track;
            if (!Object(in, path) || !Keys(in, path, {"instrument", "notes", "volume", "gate"})) {
                return false;
            }
            if (!in.contains("instrument")) {
                return Fail(Field(path, "instrument"),
                            "required (a layer, or {\"layers\": [...]})");
            }
            if (!ReadInstrument(in["instrument"], Field(path, "instrument"), track)) {
                return false;
            }
            const auto notes = in.find("notes");
            if (notes == in.end() || !notes->is_string()) {
                return Fail(Field(path, "notes"),
                            "required: a line of notes such as \"C4:1 E4:1\"");
            }
            // ParseNotes gets its own string because its messages carry no path; Fail then puts
            // the path of the track in front.
            std::string noteError;
            auto parsed = ParseNotes(notes->get<std::string>(), noteError);
            if (!parsed) {
                return Fail(Field(path, "notes"), noteError);
            }
            track.notes = std::move(*parsed);
            // A parsed list is never empty, so back() is valid. The length is where the last note
            // ends, rests included: "C4:1 R:1" lasts 1 + 1 = 2 beats.
            track.beats = track.notes.back().startBeat + track.notes.back().beats;
            if (!Read(in, "volume", path, Bounds{0.0, 4.0}, track.volume) ||
                !Read(in, "gate", path, Bounds{0.0, 4.0, true}, track.gate)) {
                return false;
            }
            for (const Note& note : track.notes) {
                for (const double pitch : note.pitches) {
                    if (pitch >= nyquist_) {
                        return Fail(Field(path, "notes"), "a note is above half the sample rate (" +
                                                              Text(nyquist_) + " Hz)");
                    }
                }
            }
            out.push_back(std::move(track));
        }
        return true;
    }

    // Checks the rules that involve several top-level fields, and fills in recipe.beats when there
    // are tracks. Layers alone need a duration and take no tempo or beats. Tracks need a tempo,
    // and take a duration only when the recipe doesn't loop.
    bool CheckWhole(Recipe& recipe) {
        const bool tracks = !recipe.tracks.empty();
        if (recipe.layers.empty() && !tracks) {
            return Fail("layers", "a recipe needs layers or tracks");
        }
        if (!tracks) {
            if (recipe.tempo) {
                return Fail("tempo", "only used with tracks");
            }
            if (recipe.beats) {
                return Fail("beats", "only used with tracks");
            }
            if (!recipe.duration) {
                return Fail("duration", "required (seconds)");
            }
            return true;
        }
        if (!recipe.tempo) {
            return Fail("tempo", "required with tracks (beats per minute)");
        }
        if (recipe.loop && recipe.duration) {
            return Fail("duration", "a loop with tracks lasts its beats: leave duration out");
        }
        double longest = 0.0;
        for (const TrackSpec& track : recipe.tracks) {
            longest = std::max(longest, track.beats);
        }
        // Beats given in the recipe win over the longest track. The result is written back, so a
        // checked recipe with tracks has its beats set.
        const double beats = recipe.beats.value_or(longest);
        recipe.beats = beats;
        for (std::size_t i = 0; i < recipe.tracks.size(); ++i) {
            // Each track must fit into the beats a whole number of times. With 8 beats a track of
            // 4 fits 2 times, while a track of 3 gives 2.67 and is refused, as is a track longer
            // than the beats. The division is sound because each note lasts more than 0 beats.
            const double times = beats / recipe.tracks[i].beats;
            // The tolerances absorb rounding, since lengths such as 1/3 don't add up exactly.
            if (times < 1.0 - 1e-9 || std::abs(times - std::round(times)) > 1e-6) {
                return Fail(Field(Item("tracks", i), "notes"),
                            "its " + Text(recipe.tracks[i].beats) + " beats do not divide the " +
                                Text(beats) + " beats of the tracks");
            }
        }
        // 32 beats at a tempo of 120 last 16 s; 150 beats last 75 s and are refused.
        const double seconds = beats * 60.0 / *recipe.tempo;
        if (seconds > kMaxSeconds) {
            return Fail(recipe.loop ? "beats" : "tracks",
                        "the tracks last " + Text(seconds) + " s; at most " + Text(kMaxSeconds));
        }
        return true;
    }

    // The caller's string, which must outlive the Reader.
    std::string& error_;
    // Half the sample rate in Hz. The initial value matches the default rate of 44100, and
    // ReadRecipe replaces it before any frequency is read.
    double nyquist_ = 22050.0;
};

}  // namespace

std::optional<Recipe> ParseRecipe(const nlohmann::json& json, std::string& error) {
    // Fail keeps the first message it finds, so text left from an earlier call would hide the new
    // error.
    error.clear();
    return Reader(error).ReadRecipe(json);
}

}  // namespace tovik::content::synth
