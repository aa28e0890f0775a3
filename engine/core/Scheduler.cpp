/*
 * Runs coroutines across frames. Launch gives each routine a node in nodes_, and a co_await inside
 * it writes into that node what it waits for. ResumeDue and ResumeEndOfFrame walk the nodes and
 * resume those whose wait is over, while a routine that finishes resumes its waiters directly.
 * Ending happens in two stages: the node is marked ended at once, but its coroutine frame goes to
 * endedFrames_ and is destroyed from there only when no routine is executing, since the stopped
 * routine may be the running one.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {
// Frame times are sums of floats: a wait of 0.5 s must not miss the frame that reaches it.
constexpr double kTimeTolerance = 1e-6;

RoutineNode& NodeOf(Routine::Frame frame) {
    return *frame.promise().node;
}

// Counts nested resumes: a routine that awaits a child resumes it while still inside its own
// resume. The destructor restores the count on exceptions too.
class ExecutingScope {
public:
    explicit ExecutingScope(int& depth) : depth_(depth) { ++depth_; }
    ~ExecutingScope() { --depth_; }
    ExecutingScope(const ExecutingScope&) = delete;
    ExecutingScope& operator=(const ExecutingScope&) = delete;

private:
    int& depth_;
};
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (frame_) {
            frame_.destroy();
        }
        frame_ = std::exchange(other.frame_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

bool Routine::ChildAwaiter::await_suspend(Frame parent) {
    RoutineNode& node = NodeOf(parent);
    // False lets the parent run on without suspending, because the child ended during its first
    // stretch.
    return node.scheduler->StartChild(node, std::move(child));
}

bool RoutineHandle::IsRunning() const {
    const auto node = node_.lock();
    return node && !node->ended;
}

void RoutineHandle::Stop() {
    if (const auto node = node_.lock()) {
        node->scheduler->Stop(*node);
    }
}

bool RoutineHandle::EndAwaiter::await_ready() const noexcept {
    const auto node = target.lock();
    return !node || node->ended;
}

bool RoutineHandle::EndAwaiter::await_suspend(Routine::Frame waiter) {
    RoutineNode& node = NodeOf(waiter);
    const auto awaitedNode = target.lock();
    if (awaitedNode.get() == &node) {
        return false;  // a routine awaiting its own end would never wake
    }
    node.scheduler->Await(node, awaitedNode);
    return true;
}

void WaitAwaiter::await_suspend(Routine::Frame frame) {
    RoutineNode& node = NodeOf(frame);
    node.scheduler->Wait(node, *this);
}

Scheduler::~Scheduler() {
    // Walks a copy, since destroying a frame runs the destructors of its locals, and those may
    // start routines and grow nodes_.
    for (const auto& node : std::vector(nodes_)) {
        Stop(*node);
    }
    DestroyEndedFramesWhenIdle();
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owned) {
    const auto node = Launch(std::move(routine));
    // Recorded before the first run, so code called in that run can already find the handle in
    // `owned`.
    owned.push_back(RoutineHandle(node));
    Resume(node);
    DestroyEndedFramesWhenIdle();
    return RoutineHandle(node);
}

std::shared_ptr<RoutineNode> Scheduler::Launch(Routine routine) {
    auto node = std::make_shared<RoutineNode>();
    node->scheduler = this;
    node->frame = routine.Release();
    // Waits find their node through this pointer, so it must be set before the first resume.
    node->frame.promise().node = node.get();
    nodes_.push_back(node);
    return node;
}

void Scheduler::Stop(RoutineNode& node) {
    if (node.ended) {
        return;
    }
    // Set before anything else, so a repeated Stop returns early and the child's wake-up below
    // skips this parent.
    node.ended = true;
    endedSinceCollect_ = true;
    if (const auto child = std::move(node.ownedChild)) {
        Stop(*child);
    }
    // No list is passed: waiters become Ready and are resumed by ResumeDue, not from inside the
    // caller of Stop.
    WakeWaitersOf(node, nullptr);
    endedFrames_.push_back(node.frame);
    DestroyEndedFramesWhenIdle();
}

void Scheduler::Resume(const std::shared_ptr<RoutineNode>& node) {
    node->wait = RoutineNode::Wait::Running;
    {
        ExecutingScope scope(executing_);
        node->frame.resume();
    }
    // Taken out of the promise first, as Stop may destroy the frame that holds it. The exception
    // then reaches the caller of Resume.
    if (auto failure = std::exchange(node->frame.promise().failure, nullptr)) {
        Stop(*node);
        std::rethrow_exception(failure);
    }
    // A routine stopped while running already has its frame in endedFrames_; finishing it as well
    // would destroy the frame twice.
    if (node->frame.done() && !node->ended) {
        Finish(*node);
    }
}

void Scheduler::Finish(RoutineNode& node) {
    node.ended = true;
    endedSinceCollect_ = true;
    endedFrames_.push_back(node.frame);
    std::vector<std::shared_ptr<RoutineNode>> resumeNow;
    WakeWaitersOf(node, &resumeNow);
    for (const auto& waiter : resumeNow) {
        // An earlier waiter in the list may have stopped this one.
        if (!waiter->ended && waiter->wait == RoutineNode::Wait::Ready) {
            Resume(waiter);
        }
    }
}

void Scheduler::WakeWaitersOf(RoutineNode& node,
                              std::vector<std::shared_ptr<RoutineNode>>* resumeNow) {
    for (const auto& weakWaiter : std::exchange(node.waiters, {})) {
        const auto waiter = weakWaiter.lock();
        if (!waiter || waiter->ended || waiter->wait != RoutineNode::Wait::Routine ||
            waiter->awaited.lock().get() != &node) {
            continue;
        }
        waiter->wait = RoutineNode::Wait::Ready;
        waiter->awaited.reset();
        if (waiter->ownedChild.get() == &node) {
            waiter->ownedChild.reset();
        }
        if (resumeNow != nullptr) {
            resumeNow->push_back(waiter);
        }
    }
}

void Scheduler::Wait(RoutineNode& node, WaitAwaiter& wait) {
    // Clock, frame and condition waits are over in a later frame at the earliest, so
    // WaitSeconds(0) still waits for the next frame.
    node.sinceFrame = clock_.FrameCount();
    switch (wait.kind) {
        case WaitKind::Seconds:
        case WaitKind::UnscaledSeconds:
            node.wait = RoutineNode::Wait::Clock;
            node.unscaled = wait.kind == WaitKind::UnscaledSeconds;
            node.wakeAt = (node.unscaled ? clock_.UnscaledTime() : clock_.Time()) + wait.seconds;
            break;
        case WaitKind::Frame:
            node.wait = RoutineNode::Wait::Frame;
            break;
        case WaitKind::EndOfFrame:
            node.wait = RoutineNode::Wait::EndOfFrame;
            // A wait begun before pass 7 stores 6 and resumes in it; one begun during pass 7
            // stores 7 and is left for pass 8.
            node.sinceEndOfFramePass = endOfFramePass_;
            break;
        case WaitKind::Condition:
            node.wait = RoutineNode::Wait::Condition;
            node.condition = std::move(wait.condition);
            break;
    }
}

bool Scheduler::StartChild(RoutineNode& parent, Routine child) {
    if (parent.ended) {
        return true;  // stopped before this wait: stays suspended until its frame goes
    }
    const auto node = Launch(std::move(child));
    // Runs up to its first wait; a failure there is thrown into the parent at its co_await.
    Resume(node);
    if (node->ended) {
        return false;
    }
    parent.ownedChild = node;
    Await(parent, node);
    return true;
}

void Scheduler::Await(RoutineNode& waiter, const std::shared_ptr<RoutineNode>& target) {
    waiter.wait = RoutineNode::Wait::Routine;
    waiter.awaited = target;
    target->waiters.push_back(waiter.weak_from_this());
}

bool Scheduler::IsDue(const RoutineNode& node) const {
    const bool laterFrame = clock_.FrameCount() > node.sinceFrame;
    switch (node.wait) {
        case RoutineNode::Wait::Clock: {
            const double now = node.unscaled ? clock_.UnscaledTime() : clock_.Time();
            // With wakeAt 0.5, a summed clock of 0.4999995 already counts.
            return laterFrame && now + kTimeTolerance >= node.wakeAt;
        }
        case RoutineNode::Wait::Frame:
            return laterFrame;
        case RoutineNode::Wait::Condition:
            return laterFrame && node.condition();
        case RoutineNode::Wait::Ready:
            return true;
        // Waits for another routine end in WakeWaitersOf, and end-of-frame waits in
        // ResumeEndOfFrame.
        default:
            return false;
    }
}

void Scheduler::ResumeDue() {
    // Routines started during this pass are appended and checked too; they wait from this
    // frame, so none of them is resumed twice in one frame. Only a due routine's node is
    // copied: most routines just go on waiting.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        // ended is read again because the condition called by IsDue may stop its own routine.
        if (!nodes_[i]->ended && IsDue(*nodes_[i]) && !nodes_[i]->ended) {
            ResumeAndTidy(std::shared_ptr<RoutineNode>(nodes_[i]));
        }
    }
    CollectEnded();
}

void Scheduler::ResumeEndOfFrame() {
    ++endOfFramePass_;
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const RoutineNode& node = *nodes_[i];
        if (!node.ended && node.wait == RoutineNode::Wait::EndOfFrame &&
            node.sinceEndOfFramePass < endOfFramePass_) {
            ResumeAndTidy(std::shared_ptr<RoutineNode>(nodes_[i]));
        }
    }
    CollectEnded();
}

void Scheduler::ResumeAndTidy(const std::shared_ptr<RoutineNode>& node) {
    Resume(node);
    DestroyEndedFramesWhenIdle();
}

void Scheduler::CollectEnded() {
    // Runs after a pass, as erasing during one would shift the indexes.
    if (std::exchange(endedSinceCollect_, false)) {
        std::erase_if(nodes_, [](const auto& node) { return node->ended; });
    }
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(nodes_.begin(), nodes_.end(), [](const auto& node) { return !node->ended; }));
}

void Scheduler::DestroyEndedFramesWhenIdle() {
    if (executing_ > 0) {
        return;
    }
    while (!endedFrames_.empty()) {
        // The batch is detached first: a destroyed local may stop another routine, which adds to
        // endedFrames_.
        for (const auto frame : std::exchange(endedFrames_, {})) {
            frame.destroy();
        }
    }
}

}  // namespace engine
