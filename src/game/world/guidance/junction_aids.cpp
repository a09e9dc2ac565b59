#include "game/world/guidance/junction_aids.h"

#include "engine/scene/scenes.h"
#include "game/missions/game_master.h"
#include "kits/spline/control_point.h"

namespace lumbreck {
Ref<leftrightarrowscript> leftrightarrowscript::_instance() {
  if (!m_Instance) m_Instance = Scenes::find<leftrightarrowscript>(Include::Inactive);
  return m_Instance;
}

void AutoChangeTrack::onPlayerEnter() {
  GameMaster::_instance->chooseSide(object().hasTag("TrackChangeLeft") ? JunctionSide::Left : JunctionSide::Right);
}

void CareerAutoChangeTrack::onTriggerEnter(Collider& other) {
  if (other.object().name() != kEngineName || !other.object().hasTag(kPlayerTag)) return;
  path->useJunction = true;
}

}  // namespace lumbreck
