#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// Timed behaviour written as C++20 coroutines owned by a component:
//
//     Routine Blink() {
//         while (true) {
//             co_await WaitSeconds(0.5f);        // game clock: frozen at time scale 0
//             co_await NextFrame();
//             co_await WaitUntil([this] { return ready_; });
//             co_await Countdown();              // another routine, owned by this one
//         }
//     }
//     handle_ = StartRoutine(Blink());          // runs synchronously up to the first wait
//
// A routine never outlives its owning component. Stopping is safe at any time, from inside the
// routine too (it then ends at its next wait). `co_await` works only inside a Routine.
namespace engine {

struct RoutineNode;
class Scheduler;

class Routine {
public:
    struct promise_type {
        RoutineNode* node = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine value runs it as a child of the awaiting routine: it starts at once,
    // and is stopped with its parent.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame Release() { return std::exchange(frame_, {}); }

    Frame frame_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Frame parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

// Refers to a started routine without owning it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    void Stop();

    // Waits until the routine ends (finished or stopped). Stopping the awaiting routine does not
    // stop this one: its owner keeps it.
    struct EndAwaiter {
        std::weak_ptr<RoutineNode> target;
        bool await_ready() const noexcept;
        bool await_suspend(Routine::Frame waiter);
        void await_resume() const noexcept {}
    };
    EndAwaiter operator co_await() const { return EndAwaiter{node_}; }

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineNode> node) : node_(std::move(node)) {}
    std::weak_ptr<RoutineNode> node_;
};

enum class WaitKind { Seconds, UnscaledSeconds, Frame, EndOfFrame, Condition };

struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const noexcept {}
};

// Seconds of the game clock.
inline WaitAwaiter WaitSeconds(float seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
// Seconds of the unscaled clock: runs on while the game is paused.
inline WaitAwaiter WaitUnscaledSeconds(float seconds) {
    return {WaitKind::UnscaledSeconds, seconds, {}};
}
inline WaitAwaiter NextFrame() {
    return {WaitKind::Frame, 0, {}};
}
// After every late per-frame step of this frame.
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}
// Checked once per frame, from the next frame on.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitKind::Condition, 0, std::move(condition)};
}

}  // namespace engine
