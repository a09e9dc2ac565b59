/*
 * Finds a landscape by its exact, case-sensitive name; the list must follow the enumerators'
 * order, since the index becomes the value.
 */
#include "content/scenery/scenery_plan.h"

#include <iterator>

namespace lumbreck {

std::optional<Landscape> landscapeNamed(std::string_view name) {
  static constexpr std::string_view kNames[] = {"farmland", "city", "suburb", "forest", "desert", "snow", "port"};
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (kNames[i] == name) return static_cast<Landscape>(i);
  }
  return std::nullopt;
}

}  // namespace lumbreck
