/*
 * Gives each object a slot and a generation, and keeps the table through which handles find it.
 * Retiring an object raises its slot's generation, so an old id resolves to null even when the
 * slot is reused. For a tree copy, reserveCopyOf takes ids ahead of time and the copy constructors
 * look them up after begin, so a handle can point to a copy that is not built yet.
 */
#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/copy_scope.h"

namespace lumbreck {
namespace {

// Slot 0 is never used: it is where an empty Ref points.
constinit detail::ObjectSlot noSlot;
const CopyScope* currentCopy = nullptr;

class SlotTable {
 public:
  ObjectId take() {
    if (free_.empty()) {
      free_.push_back(static_cast<std::uint32_t>(slots_.size()));
      slots_.emplace_back();
      // Growing may move the slots, so the pointer that handles read through is renewed.
      detail::objectSlots = slots_.data();
    }
    const std::uint32_t slot = free_.back();
    free_.pop_back();
    return {slot, slots_[slot].generation};
  }

  void release(ObjectId id) {
    // An object retired early is released again by its destructor; the stale generation turns that
    // second call into nothing.
    if (slots_[id.slot].generation != id.generation) return;
    slots_[id.slot] = {nullptr, id.generation + 1};
    free_.push_back(id.slot);
  }

 private:
  std::vector<detail::ObjectSlot> slots_{1};
  std::vector<std::uint32_t> free_;
};

// Never destroyed, so that static objects and handles stay valid whatever order they end in.
SlotTable& table() {
  static auto* const slots = new SlotTable;
  return *slots;
}

}  // namespace

namespace detail {

constinit ObjectSlot* objectSlots = &noSlot;
constinit bool copyingTree = false;

ObjectId idInCopy(ObjectId original) {
  const auto found = currentCopy->bySlot_.find(original.slot);
  return found != currentCopy->bySlot_.end() && found->second.original == original ? found->second.copy : original;
}

void throwEmptyRef() { throw std::logic_error("used an empty reference"); }

}  // namespace detail

Object::Object() : id_(table().take()) { detail::objectSlots[id_.slot].object = this; }

Object::Object(const Object& original) : id_(detail::copyingTree ? detail::idInCopy(original.id_) : original.id_) {
  if (id_ == original.id_) id_ = table().take();
  detail::objectSlots[id_.slot].object = this;
}

Object::~Object() { retire(); }

std::string Object::describe() const { return "an object"; }

void Object::retire() { table().release(id_); }

CopyScope::~CopyScope() {
  currentCopy = nullptr;
  detail::copyingTree = false;
  for (const auto& [slot, pair] : bySlot_) {
    // Gives back ids whose copy was never built. A copy built and already destroyed is null here
    // too, but release ignores its old generation.
    if (!detail::resolve(pair.copy)) table().release(pair.copy);
  }
}

void CopyScope::reserveCopyOf(const Object& original) { bySlot_[original.id().slot] = {original.id(), table().take()}; }

void CopyScope::begin() {
  currentCopy = this;
  detail::copyingTree = true;
}

}  // namespace lumbreck
