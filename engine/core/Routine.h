#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint32_t;

// A timed sequence written as a C++20 coroutine:
//     Routine Door::Open() { co_await Wait(0.5f); ... }
// Started with Component::StartRoutine, which runs it at once up to its first wait.
class Routine {
public:
    enum class WaitKind { None, GameTime, RealTime, NextFrame, Until };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0.0;
        std::function<bool()> until;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

double GameTimeNow();
double RealTimeNow();

// Waits `seconds` of game time (stretched by the time scale).
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = Routine::WaitKind::GameTime;
        h.promise().resumeAt = GameTimeNow() + seconds;
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale.
struct WaitRealtime {
    explicit WaitRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = Routine::WaitKind::RealTime;
        h.promise().resumeAt = RealTimeNow() + seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitKind = Routine::WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

// Resumes on the first later frame on which `condition` holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().waitKind = Routine::WaitKind::Until;
        h.promise().until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
