#include "app/tovik-content/ProcessPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace tovik::content {

bool RunInProcesses(std::size_t count, unsigned processes,
                    const std::function<void(std::size_t)>& task) {
    const std::size_t copies = std::min<std::size_t>(std::max(processes, 1u), count);
    std::vector<pid_t> started;
    bool allFinished = true;
    for (std::size_t copy = 0; copy < copies; ++copy) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (std::size_t i = copy; i < count; i += copies) {
                task(i);
            }
            // Neither the parent's exit handlers nor its buffered output are this copy's.
            ::_exit(0);
        }
        if (pid < 0) {
            allFinished = false;
            break;
        }
        started.push_back(pid);
    }
    for (const pid_t pid : started) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0) {
        }
        allFinished = allFinished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return allFinished;
}

}  // namespace tovik::content
