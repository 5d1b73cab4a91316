#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

/// Work that waits and resumes across frames. `Component::Run` starts one; `co_await` runs one inside another.
/// Take parameters by value and as `Ref`s, and never make a lambda a routine: its captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ResumeCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Something for a routine to `co_await`.
class [[nodiscard]] Wait {
public:
    enum class Kind { Seconds, RealSeconds, FixedStep, Condition };

    Wait(Kind kind, double deadline, std::function<bool()> condition = {})
        : kind(kind), deadline(deadline), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend struct RoutineRun;

    Kind kind;
    double deadline;
    std::function<bool()> condition;
};

/// Of scaled time, and at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Resumes after the next physics step.
Wait NextFixedStep();
/// Goes straight on if the condition holds, and else asks again once a frame.
Wait Until(std::function<bool()> condition);

/// Refers to a started routine without keeping it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace engine
