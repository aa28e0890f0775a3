#pragma once

#include <cstddef>
#include <functional>

namespace tovik::content {

// Runs task(0) … task(count - 1) in `processes` forked copies of this process, each taking
// every processes-th index, and waits for them all. Copies share nothing, so libraries that
// allow one caller at a time (the voices) work in all of them at once; what a task makes must
// go to files. Call it while this process has no other threads. False when a copy could not be
// started or did not finish cleanly; its tasks may then be undone.
bool RunInProcesses(std::size_t count, unsigned processes,
                    const std::function<void(std::size_t)>& task);

}  // namespace tovik::content
