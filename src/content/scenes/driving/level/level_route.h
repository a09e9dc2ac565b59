// Keeps a level's track layout with the running level, so that tools can tell how far along the route a thing lies.
#pragma once

#include <utility>

#include "content/railway/track_layout.h"
#include "engine/scene/component.h"

namespace lumbreck {

class LevelRoute : public Component {
 public:
  explicit LevelRoute(TrackLayout layout) : layout(std::move(layout)) {}

  const TrackLayout layout;
};

}  // namespace lumbreck
