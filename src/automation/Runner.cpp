/*
 * Takes a script from file to text to parsed lines to a run against the app, each step handing on
 * to the next only if it succeeded. Progress goes to `out` and failures to `err`.
 */
#include "src/automation/Runner.h"

#include <string>

#include "engine/core/WholeFile.h"
#include "src/automation/ScriptLines.h"
#include "src/automation/Session.h"
#include "src/automation/StateDump.h"

namespace tovik::automation {

RunResult Run(const Script& script, Target& app, std::ostream& out, std::ostream& err) {
    Session session(app, &out);
    if (const auto failure = RunLines(script.lines, session)) {
        // The dump is taken right after the failure, before anything else runs, so it shows the
        // app as the failing line left it.
        err << failure->Message() << '\n' << StateDumpText(app) << '\n';
        return {false, *failure};
    }
    const int count = session.LinesPassed();
    out << "passed: " << count << (count == 1 ? " command\n" : " commands\n");
    return {};
}

RunResult RunText(std::string_view text, Target& app, std::ostream& out, std::ostream& err,
                  const Language& language) {
    const ParseResult parsed = Parse(text, language);
    for (const LineFailure& error : parsed.errors) {
        err << error.Message() << '\n';
    }
    if (!parsed.Ok()) {
        // Parse sorts its errors by line, so the front one is the earliest in the script.
        return {false, parsed.errors.front()};
    }
    return Run(parsed.script, app, out, err);
}

bool RunFile(const std::filesystem::path& file, Target& app, std::ostream& out, std::ostream& err,
             const Language& language) {
    const engine::WholeFile script = engine::ReadWholeFile(file);
    if (!script.bytes) {
        err << "the script " << file << " " << script.failure << '\n';
        return false;
    }
    return RunText(*script.bytes, app, out, err, language).passed;
}

}  // namespace tovik::automation
