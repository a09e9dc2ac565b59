// Every mode with its levels and its bot. A row here is all that `solve`, `sweep`, `bench` and the tests need.
#include <vector>

#include "playtest/bot.h"

namespace lumbreck {

std::span<const Mode> modes() {
  static const std::vector<Mode> table{};
  return table;
}

}  // namespace lumbreck
