// Waiting sequences: coroutines that a component starts and the frame loop resumes.
//
//     Sequence Gate::lowerThenRaise() {
//       co_await seconds(1.5f);
//       co_await until([this] { return !train; });
//       co_await blink();  // another sequence, run to its end
//     }
//     startSequence(lowerThenRaise());
//
// Take parameters by value, and do not make a capturing lambda a coroutine: neither would outlive the first wait.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace lumbreck {

/// What a sequence waits for; made by the functions below. A wait always lasts until a later frame or stage, except
/// `until` with a condition that already holds.
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, Condition, Step, EndOfFrame };

  Kind kind = Kind::Frame;
  double due = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}
};

[[nodiscard]] Wait nextFrame();
/// Game time: stands still at time scale 0.
[[nodiscard]] Wait seconds(float duration);
[[nodiscard]] Wait realSeconds(float duration);
/// Tested at once, then every frame.
[[nodiscard]] Wait until(std::function<bool()> condition);
/// Resumes after the next physics step and its trigger hooks.
[[nodiscard]] Wait nextStep();
/// Resumes after the after-frame hooks.
[[nodiscard]] Wait endOfFrame();

/// A coroutine that has not begun: give it to `startSequence` or await it from another sequence.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
        return ended.promise().caller;
      }
    };

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

  bool await_ready() const { return false; }
  Handle await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A started sequence. The default one is not running.
class RunningSequence {
 public:
  RunningSequence() = default;
  explicit RunningSequence(std::uint64_t serial) : serial_(serial) {}

  bool isRunning() const;
  /// A sequence that stops itself runs on to its next wait.
  void stop() const;
  std::uint64_t serial() const { return serial_; }

 private:
  std::uint64_t serial_ = 0;
};

/// Waits for a started sequence to end, however it ends.
[[nodiscard]] Wait finished(RunningSequence sequence);

}  // namespace lumbreck
