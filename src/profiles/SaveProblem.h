#pragma once

namespace tovik {

// What a parent is told about, once each, because a child's progress is at stake.
enum class SaveProblem {
    // At start-up the data folder could not be made or written: the children are kept only
    // until the app closes.
    FolderUnwritable,
    // At start-up a child's file could not be read; it stays on the disk as it is.
    ProfileUnreadable,
    // A save did not reach the disk; the next save tries again.
    SaveFailed,
};

}  // namespace tovik
