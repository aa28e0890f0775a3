/*
 * Runs parsed script lines against a session and stops at the first one that does not pass.
 */
#include "src/automation/ScriptLines.h"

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

std::optional<LineFailure> RunLines(std::span<const ScriptLine> lines, Session& session) {
    for (const ScriptLine& line : lines) {
        Outcome outcome = line.command->Run(session);
        if (!outcome.passed) {
            // A failure that already names its line goes out unchanged, so the number and text of
            // this line do not replace it.
            if (outcome.failedLine) {
                return std::move(outcome.failedLine);
            }
            return LineFailure{line.number, line.text, std::move(outcome.detail)};
        }
        // Reached only after a pass, so a failing line is neither counted nor echoed.
        session.CountPassedLine();
        if (std::ostream* out = session.Echo()) {
            Echo(line, outcome, *out);
        }
    }
    return std::nullopt;
}

}  // namespace tovik::automation
