// Objects with a lifetime that others can check, and `Ref<T>`, the handle that checks it.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace lumbreck {

/// Names one object for ever: a slot's generation changes when the slot is reused.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

/// The base of everything a `Ref` can point to. Main thread only.
class Object {
 public:
  Object();
  /// A copy is another object, with an id of its own.
  Object(const Object& original);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }
  /// What a fault report calls this object.
  virtual std::string describe() const;

 protected:
  /// Makes every `Ref` to this object empty ahead of its destructor.
  void retire();

 private:
  ObjectId id_;
};

namespace detail {

struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

extern ObjectSlot* objectSlots;
/// Set while a tree is being copied; see `CopyScope`.
extern bool copyingTree;

ObjectId idInCopy(ObjectId original);
[[noreturn]] void throwEmptyRef();

inline Object* resolve(ObjectId id) {
  const ObjectSlot& slot = objectSlots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace detail

/// A checked handle: tests false once its target is destroyed, and throws when used empty. `T` may be incomplete
/// where the handle is only stored or tested.
template <class T>
class Ref {
 public:
  // NOLINTBEGIN(google-explicit-constructor): a handle stands in for the pointer or reference it is made from.
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? target->Object::id() : ObjectId{}) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U& target) : id_(target.Object::id()) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : id_(other.id()) {}
  // NOLINTEND(google-explicit-constructor)

  /// Copied along with a tree, a handle into that tree points into the copy.
  Ref(const Ref& other) : id_(detail::copyingTree ? detail::idInCopy(other.id_) : other.id_) {}
  Ref& operator=(const Ref&) = default;

  explicit operator bool() const { return detail::resolve(id_) != nullptr; }
  /// The target or null. Do not keep the pointer beyond the current hook.
  T* get() const { return static_cast<T*>(detail::resolve(id_)); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) detail::throwEmptyRef();
    return target;
  }

  /// The same target as a `U`, or empty when it is none.
  template <class U>
  Ref<U> as() const {
    return dynamic_cast<U*>(detail::resolve(id_));
  }

  ObjectId id() const { return id_; }
  /// All empty handles are equal.
  bool operator==(const Ref& other) const { return detail::resolve(id_) == detail::resolve(other.id_); }

 private:
  ObjectId id_;
};

/// Wraps run-time state, such as a back end's handle, that a copied component must start without.
template <class T>
class NotCopied {
 public:
  NotCopied() = default;
  NotCopied(const NotCopied&) {}
  NotCopied& operator=(const NotCopied&) = delete;

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace lumbreck
