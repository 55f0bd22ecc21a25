// A thread that joins as it is destroyed or replaced: std::jthread without its stop token, for a
// standard library that lacks it (web/compat/thread).
#pragma once
#include <thread>
#include <type_traits>
#include <utility>

namespace bellybash_compat {

class JoiningThread {
public:
    JoiningThread() noexcept = default;
    template <class F, class... Args>
    requires(!std::is_same_v<std::remove_cvref_t<F>, JoiningThread>) explicit JoiningThread(F&& f, Args&&... args)
        : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&& other) noexcept {
        if (this != &other) {
            JoinIfRunning();
            thread_ = std::move(other.thread_);
        }
        return *this;
    }
    ~JoiningThread() { JoinIfRunning(); }

    bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }
    void detach() { thread_.detach(); }

private:
    void JoinIfRunning() {
        if (thread_.joinable()) thread_.join();
    }
    std::thread thread_;
};

}  // namespace bellybash_compat
