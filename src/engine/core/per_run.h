// The one way to keep static state: it goes back to its first value whenever the game starts afresh.
#pragma once

#include <memory>
#include <utility>

namespace lumbreck {

class PerRunBase {
 public:
  PerRunBase(const PerRunBase&) = delete;
  PerRunBase& operator=(const PerRunBase&) = delete;

  /// The engine calls this as it starts and as it ends.
  static void resetAll();

 protected:
  PerRunBase();
  ~PerRunBase() = default;

 private:
  virtual void reset() = 0;

  PerRunBase* next_;
};

/// A static variable of one run of the game; it must have static storage itself.
///
///     static inline PerRun<int> PendingLevelId{-1};   // read and assigned like an int
///     PerRun<State> state;                            // state->member
template <class T>
class PerRun final : PerRunBase {
 public:
  PerRun() = default;
  explicit PerRun(T first) : value_(first), first_(std::make_unique<T>(std::move(first))), restore_(&copyFirst) {}

  PerRun& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }  // NOLINT(google-explicit-constructor)
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  static void copyFirst(PerRun& self) { self.value_ = *self.first_; }
  static void rebuild(PerRun& self) {
    std::destroy_at(&self.value_);
    std::construct_at(&self.value_);
  }
  void reset() override { restore_(*this); }

  T value_{};
  std::unique_ptr<T> first_;
  void (*restore_)(PerRun&) = &rebuild;
};

}  // namespace lumbreck
