#include "src/automation/Runner.h"

#include <string>

#include "engine/core/WholeFile.h"
#include "src/automation/Session.h"
#include "src/automation/StateDump.h"

namespace tovik::automation {
namespace {

void Echo(const ScriptLine& line, const Outcome& outcome, std::ostream& out) {
    out << "line " << line.number << ": " << line.text << " ok";
    if (!outcome.detail.empty()) {
        out << " (" << outcome.detail << ")";
    }
    out << '\n';
    if (!outcome.listing.empty()) {
        out << outcome.listing << '\n';
    }
}

}  // namespace

RunResult Run(const Script& script, Target& app, std::ostream& out, std::ostream& err) {
    Session session(app);
    for (const ScriptLine& line : script.lines) {
        const Outcome outcome = line.command->Run(session);
        if (!outcome.passed) {
            const LineFailure failure{line.number, line.text, outcome.detail};
            err << failure.Message() << '\n' << StateDumpText(app) << '\n';
            return {false, failure};
        }
        Echo(line, outcome, out);
    }
    const std::size_t count = script.lines.size();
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
