/*
 * Counts the finished clips of one group and decides which counts are worth a log line.
 */
#include "app/tovik-content/BuildProgress.h"

namespace tovik::content {

void BuildProgress::Advance(bool madeNow) {
    ++done_;
    anyMade_ = anyMade_ || madeNow;
    // Divides by total_, so the group needs at least one clip. Of 25 clips, the 2nd gives 0 tenths
    // and the 3rd gives 1.
    const std::size_t tenths = done_ * 10 / total_;
    if (tenths > tenthsShown_ || done_ == total_) {
        tenthsShown_ = tenths;
        if (anyMade_) {
            log_ << "  " << group_ << ' ' << done_ << '/' << total_ << '\n' << std::flush;
        }
    }
}

}  // namespace tovik::content
