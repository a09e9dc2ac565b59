// The pieces that the two level builders share: a train's wiring, its builder's strips, and marks on the screen.
#pragma once

#include "content/railway/consist.h"
#include "content/scenes/track_puzzle/board.h"
#include "engine/ui/builder.h"

namespace lumbreck::track_puzzle {

class JunctionBuilder;
class TrainContacts;
class TrainInControlTrainManager;

/// The size of a car's crash collider.
inline constexpr Vec3 kCarBox{2.8f, 3, kCarLength};

/// Gives a consist that already has its cars one body, and each car a crash collider. Returns those colliders' objects.
std::vector<Ref<SceneObject>> addCrashColliders(const Consist& train);
/// The sounds and the explosion of the script, and the controllers that it stops.
void equip(TrainContacts& contacts, const Consist& train, float volume);
/// The horns and the pickups' sounds, under `parent`.
void equip(TrainInControlTrainManager& manager, SceneObject& parent);
/// The engine, the templates and the cross-section with which a builder makes strips.
void equip(JunctionBuilder& builder, const Consist& train, const Board& board);

/// A golden strip between two places that shows a junction to be built. It starts hidden.
SceneObject& addHintStrip(const Board& board, const JunctionBuilder& builder, Vec3 from, Vec3 to);
/// The trigger at which a lesson begins, across one track or across all.
SceneObject& addLessonTrigger(const Board& board, Vec3 position, float width);

/// Keeps an element over an object of the world, and hides it while that object or the main camera is away.
class WorldPin final : public Component {
 public:
  explicit WorldPin(Ref<SceneObject> target, Vec2 offset = {}) : target(target), offset(offset) {}

  Ref<SceneObject> target;
  /// In canvas units.
  Vec2 offset;
  /// For a pointing hand: where its stroke ends.
  Ref<SceneObject> strokeTo;

 private:
  void onAfterFrame() override;
};

/// A hand that swipes from one object to another or, without `to`, taps. It starts hidden.
ui::Node addHand(ui::Node canvas, Ref<SceneObject> from, Ref<SceneObject> to = {});

}  // namespace lumbreck::track_puzzle
