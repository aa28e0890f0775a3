#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

namespace tovik::bench {

// A 60 Hz frame, the unit most goals are a share of.
inline constexpr std::chrono::microseconds kFrame{16'667};
// What "a small fraction of a frame" (or of a core) is held to.
inline constexpr int kSmallFraction = 10;

// The most one iteration of a benchmark may take, declared at namespace scope beside the
// benchmark. It goes into the run's context as "budget NAME", in seconds, where
// tools/bench-budgets.py reads it to print each figure against its budget. NAME is the name a
// run is reported under or its start up to a "/": "SaveEveryProfile/1" is the run with the
// argument 1, "SpeakAndEncode" each of its runs.
class Budget {
public:
    Budget(const std::string& benchmarkName, std::chrono::duration<double> perIteration) {
        std::ostringstream seconds;
        seconds.precision(6);
        seconds << perIteration.count();
        benchmark::AddCustomContext("budget " + benchmarkName, seconds.str());
    }
};

}  // namespace tovik::bench
