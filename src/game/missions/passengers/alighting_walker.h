// Passengers who get up from their seat and walk out onto the platform.
#pragma once

#include "game/missions/passengers/walker.h"

namespace lumbreck {

/// Stage 0 is getting up, each target has a stage, and the one after the last stands idle.
class AlightingWalker : public Walker {
 public:
  enum class PlayAnim { SitAnim, ExittoStandAnim, WalkAnim, IdleAnim };

  PlayAnim CurrentState = PlayAnim::SitAnim;

  int targetCount() const { return targetCount_; }

  void onWake() override;
  void onStart() override;
  void onFrame() override;

 protected:
  explicit AlightingWalker(int targetCount) : targetCount_(targetCount) {}

 private:
  void ChangeStateExitToStand();
  void ChangeStateWalk();

  int targetCount_;
};

/// The first two classes have four targets, the others three.
template <int Member>
class CharacterExit final : public AlightingWalker {
 public:
  CharacterExit() : AlightingWalker(Member <= 2 ? 4 : 3) {}
  static std::string tag() { return "PassangerExit" + std::to_string(Member); }
};

using Character1Exit = CharacterExit<1>;
using Character2Exit = CharacterExit<2>;
using Character3Exit = CharacterExit<3>;
using Character4Exit = CharacterExit<4>;
using PassExit1Waypoint = WalkerWaypoint<Character1Exit>;
using PassExit2Waypoint = WalkerWaypoint<Character2Exit>;
using PassExit3Waypoint = WalkerWaypoint<Character3Exit>;
using PassExit4Waypoint = WalkerWaypoint<Character4Exit>;

}  // namespace lumbreck
