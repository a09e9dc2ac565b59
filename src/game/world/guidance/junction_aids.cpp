/*
 * Sets points for the player's train and lights the matching arrow. One trigger passes a side to
 * the level's manager, while the career trigger sets its own junction directly and borrows the
 * button and lamp colours for five seconds.
 */
#include "game/world/guidance/junction_aids.h"

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/missions/game_master.h"
#include "kits/spline/control_point.h"

namespace lumbreck {
namespace {

constexpr float kArrowSeconds = 5;

}  // namespace

Ref<leftrightarrowscript> leftrightarrowscript::_instance() {
  if (!m_Instance) m_Instance = Scenes::find<leftrightarrowscript>(Include::Inactive);
  return m_Instance;
}

void AutoChangeTrack::onPlayerEnter() {
  GameMaster::_instance->chooseSide(object().hasTag("TrackChangeLeft") ? JunctionSide::Left : JunctionSide::Right);
}

void CareerAutoChangeTrack::onTriggerEnter(Collider& other) {
  if (other.object().name() != kEngineName || !other.object().hasTag(kPlayerTag)) return;
  // Comes before the early return, so that a quiet trigger still sets its points.
  path->useJunction = true;
  // A second entry during the hint would save the red as the buttons' own colour, and `handBack`
  // would then leave them red.
  if (Hideblink || isInvoking(&CareerAutoChangeTrack::handBack)) return;
  rightButtonColor_ = RightBtnImg->color;
  leftButtonColor_ = LefttBtnImg->color;
  RightBtnImg->color = LefttBtnImg->color = kLampRed;
  invokeAfter(kArrowSeconds, &CareerAutoChangeTrack::handBack);
  if ((RightTB ? RightArrowImg : LeftArrowImg)->color != kLampGreen) lightArrow(RightTB);
}

void CareerAutoChangeTrack::lightArrow(bool right) const {
  RightArrowImg->color = right ? kLampGreen : kBlack;
  LeftArrowImg->color = right ? kBlack : kLampGreen;
}

void CareerAutoChangeTrack::handBack() {
  RightBtnImg->color = rightButtonColor_;
  LefttBtnImg->color = leftButtonColor_;
  const Ref<GameMaster> master = GameMaster::_instance;
  // With no manager, the left lamp lights.
  if (master && master->Right) {
    autochangeLeftcolor();
  } else {
    autochangerightcolor();
  }
}

}  // namespace lumbreck
