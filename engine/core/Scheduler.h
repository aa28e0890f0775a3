#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameClock.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// One started routine: its frame, what it waits for, and who waits for it.
struct RoutineNode : std::enable_shared_from_this<RoutineNode> {
    Scheduler* scheduler = nullptr;
    Routine::Frame frame;
    bool ended = false;

    enum class Wait {
        Running,
        Clock,
        Frame,
        EndOfFrame,
        Condition,
        Routine,
        Ready
    } wait = Wait::Running;
    bool unscaled = false;
    double wakeAt = 0;
    std::uint64_t sinceFrame = 0;
    std::uint64_t sinceEndOfFramePass = 0;
    std::function<bool()> condition;

    std::shared_ptr<RoutineNode> ownedChild;
    std::weak_ptr<RoutineNode> awaited;
    std::vector<std::weak_ptr<RoutineNode>> waiters;
};

// Runs every routine of one engine. Frames are destroyed only when no routine is executing,
// so a routine may stop itself, its parent or its owner's every routine from anywhere.
class Scheduler {
public:
    explicit Scheduler(const GameClock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Adds the routine to `owned` before it first runs, so that it can already be stopped
    // through the owner's list from inside its first step.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
    void Stop(RoutineNode& node);

    // After the per-frame step: resumes every routine whose wait is over.
    void ResumeDue();
    // After the late per-frame step.
    void ResumeEndOfFrame();

    std::size_t RunningCount() const;

    // Used by the awaiters.
    void Wait(RoutineNode& node, WaitAwaiter& wait);
    bool StartChild(RoutineNode& parent, Routine child);
    void Await(RoutineNode& waiter, const std::shared_ptr<RoutineNode>& target);

private:
    std::shared_ptr<RoutineNode> Launch(Routine routine);
    void Resume(const std::shared_ptr<RoutineNode>& node);
    void Finish(RoutineNode& node);
    void WakeWaitersOf(RoutineNode& node, std::vector<std::shared_ptr<RoutineNode>>* resumeNow);
    bool IsDue(const RoutineNode& node) const;
    void DestroyEndedFramesWhenIdle();
    void ResumeAndTidy(const std::shared_ptr<RoutineNode>& node);
    void CollectEnded();

    const GameClock& clock_;
    std::vector<std::shared_ptr<RoutineNode>> nodes_;
    std::vector<Routine::Frame> endedFrames_;
    int executing_ = 0;
    std::uint64_t endOfFramePass_ = 0;
    bool endedSinceCollect_ = false;
};

}  // namespace engine
