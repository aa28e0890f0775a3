/*
 * Runs numbered tasks in forked children, keeping the number alive within a limit. The parent
 * forks until the limit is reached, then waits for one child to end before each further fork. A
 * failure stops new forks, but children already running are still waited for.
 */
#include "app/tovik-content/ProcessPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>

namespace tovik::content {
namespace {

// Maps each running child to its task. It keeps only a reference to the callback, which must
// outlive it.
class Copies {
public:
    explicit Copies(const std::function<void(std::size_t)>& onEnded) : onEnded_(onEnded) {}

    std::size_t Running() const { return running_.size(); }
    void Started(pid_t pid, std::size_t task) { running_.emplace(pid, task); }

    // Waits for any one copy to end; false when it did not finish cleanly.
    bool AwaitOne() {
        int status = 0;
        pid_t pid = 0;
        while ((pid = ::waitpid(-1, &status, 0)) < 0) {
            // An interrupted wait is simply repeated. With no children left the map is emptied, or
            // the caller's wait loop would never end.
            if (errno == ECHILD) {
                running_.clear();
                return false;
            }
        }
        const auto ended = running_.find(pid);
        if (ended == running_.end()) {
            return true;
        }
        const std::size_t task = ended->second;
        running_.erase(ended);
        if (onEnded_) {
            onEnded_(task);
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    const std::function<void(std::size_t)>& onEnded_;
    std::map<pid_t, std::size_t> running_;
};

}  // namespace

bool RunInProcesses(std::size_t count, unsigned processes,
                    const std::function<void(std::size_t)>& task,
                    const std::function<void(std::size_t)>& onEnded) {
    // A limit of 0 is raised to 1, so that the pool never waits while nothing is running.
    const std::size_t most = std::max(processes, 1u);
    Copies copies(onEnded);
    bool allFinished = true;
    for (std::size_t next = 0; next < count; ++next) {
        if (copies.Running() == most && !copies.AwaitOne()) {
            allFinished = false;
            break;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            task(next);
            // Neither the parent's exit handlers nor its buffered output are this copy's.
            ::_exit(0);
        }
        if (pid < 0) {
            allFinished = false;
            break;
        }
        copies.Started(pid, next);
    }
    while (copies.Running() > 0) {
        // AwaitOne stands first on purpose: after a failure, && would otherwise skip the wait and
        // the loop would never finish.
        allFinished = copies.AwaitOne() && allFinished;
    }
    return allFinished;
}

}  // namespace tovik::content
