// How `Ref`s follow a tree into its copy.
#pragma once

#include <unordered_map>

#include "engine/core/object.h"

namespace lumbreck {

/// Ids for all the copies are set aside first. Then, between `begin` and the scope's end, a copy-constructed object
/// takes the id set aside for its original, and a copy-constructed `Ref` swaps its id in the same way, whether or not
/// its new target exists yet.
class CopyScope {
 public:
  CopyScope() = default;
  CopyScope(const CopyScope&) = delete;
  CopyScope& operator=(const CopyScope&) = delete;
  ~CopyScope();

  void reserveCopyOf(const Object& original);
  void begin();

 private:
  friend ObjectId detail::idInCopy(ObjectId original);

  struct Pair {
    ObjectId original;
    ObjectId copy;
  };

  std::unordered_map<std::uint32_t, Pair> bySlot_;
};

}  // namespace lumbreck
