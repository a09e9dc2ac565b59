// A count of the changes that can move, reshape, start or stop anything in the scenes. A back end that mirrors them
// keeps the count of its last catch-up, and skips the next one when nothing has happened since.
#pragma once

#include <cstdint>

namespace lumbreck {

struct SceneChanges {
  static std::uint64_t count();
  static void note();
};

}  // namespace lumbreck
