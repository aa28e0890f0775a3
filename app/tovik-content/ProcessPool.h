#pragma once

#include <cstddef>
#include <functional>

namespace tovik::content {

// Runs task(0) … task(count - 1), each in a forked copy of this process of its own, at most
// `processes` at a time, and waits for them all. Copies share nothing, so libraries that allow
// one caller at a time (the voices) work in all of them at once; and each task starts from this
// process's state, whatever ran before it or beside it: the voices, whose speech depends on what
// they said before, then say each clip the same in every build. What a task makes must go to
// files. Call it while this process has no other threads and no other children. False when a
// copy could not be started or did not finish cleanly; its task, and those after it, may then
// be undone. `onEnded(i)`, if given, runs in this process as soon as task i's copy has ended,
// however it ended.
bool RunInProcesses(std::size_t count, unsigned processes,
                    const std::function<void(std::size_t)>& task,
                    const std::function<void(std::size_t)>& onEnded = {});

}  // namespace tovik::content
