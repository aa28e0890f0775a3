#include "app/tovik-content/ProcessPool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "engine/core/tests/TempFolder.h"

namespace tovik::content {
namespace {

// Each task in a copy of its own, which starts from the caller's state: what one task changed
// is never seen by the next.
TEST(ProcessPoolTest, EveryTaskRunsOnceInAFreshCopyOfItsOwn) {
    const engine::testing::TempFolder folder;
    int tasksSeenBefore = 0;
    const bool finished = RunInProcesses(10, 3, [&](std::size_t i) {
        std::ofstream(folder.Root() / std::to_string(i)) << ::getpid() << ' ' << tasksSeenBefore;
        ++tasksSeenBefore;
    });
    EXPECT_TRUE(finished);
    std::set<long> copies;
    for (int i = 0; i < 10; ++i) {
        std::ifstream file(folder.Root() / std::to_string(i));
        long pid = 0;
        int seen = -1;
        ASSERT_TRUE(file >> pid >> seen) << "task " << i;
        EXPECT_EQ(seen, 0) << "task " << i << " saw another task's change";
        copies.insert(pid);
    }
    EXPECT_EQ(copies.size(), 10u);
    EXPECT_FALSE(copies.contains(::getpid())) << "nothing runs in the calling process";
}

TEST(ProcessPoolTest, ACopyThatDoesNotFinishCleanlyIsReported) {
    EXPECT_FALSE(RunInProcesses(4, 2, [](std::size_t i) {
        if (i == 3) {
            ::_exit(3);
        }
    }));
    EXPECT_TRUE(RunInProcesses(0, 4, [](std::size_t) {})) << "no tasks, no copies";
}

}  // namespace
}  // namespace tovik::content
