// Passengers who walk into the train and take a seat.
#pragma once

#include <vector>

#include "game/missions/passengers/walker.h"

namespace lumbreck {

/// Stages 1 to 3 walk, 4 sits down on the way to `Target4`, 5 slides onto `Target5`, and 6 is seated.
class BoardingWalker : public Walker {
 public:
  enum class PlayAnim { IdleAnim, WalkAnim, ChnagetoSitAnim, SitAnim };

  Ref<SceneObject> Target5;
  /// What the seated passenger faces.
  Ref<SceneObject> SitLook;
  /// Walkers of one class push each other away inside this radius, with that weight against the target's pull.
  float minDistance = 1;
  float separationStrength = 2;
  PlayAnim CurrentState = PlayAnim::IdleAnim;

  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void onDisable() override;

 protected:
  explicit BoardingWalker(int member) : member_(member) {}

 private:
  /// The enabled walkers of this one's class.
  std::vector<Ref<BoardingWalker>>& characters() const;
  void showState();
  void followStage();
  void MoveToTarget(Ref<SceneObject> target);
  Vec3 pushFromNeighbours() const;

  int member_;
};

/// The four classes differ in their tag, and in that the third walks straight without keeping apart and the fourth
/// also counts itself seated when it stands exactly on `Target5`.
template <int Member>
class CharacterEnter final : public BoardingWalker {
 public:
  CharacterEnter() : BoardingWalker(Member) {}
  static std::string tag() { return "PassangerEnter" + std::to_string(Member); }
};

using Character1Enter = CharacterEnter<1>;
using Character2Enter = CharacterEnter<2>;
using Character3Enter = CharacterEnter<3>;
using Character4Enter = CharacterEnter<4>;
using PassEnter1Waypoint = WalkerWaypoint<Character1Enter>;
using PassEnter2Waypoint = WalkerWaypoint<Character2Enter>;
using PassEnter3Waypoint = WalkerWaypoint<Character3Enter>;
using PassEnter4Waypoint = WalkerWaypoint<Character4Enter>;

}  // namespace lumbreck
