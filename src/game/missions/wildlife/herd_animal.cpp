/*
 * Moves one animal of the herd and keeps its run clip and dust in step with the distance it really
 * covers. The encounter sets the position through appearAt, Place or runTo, and followGround then
 * measures the step since its last call. Once flung, an animal is moved by tumble alone, and
 * followGround leaves it be. An animal without a body is allowed in most calls, but facing and
 * tumble need one.
 */
#include "game/missions/wildlife/herd_animal.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/core/game_time.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"

namespace lumbreck {
namespace {

constexpr float kShortestSpine = 0.1f;
constexpr float kShortestFacing = 0.01f;
/// How fast height, heading and measured speed follow, a second.
constexpr float kHeightRate = 15;
constexpr float kTurnRate = 10;
constexpr float kSpeedRate = 8;

constexpr float kSlowestClip = 0.75f;
constexpr float kFastestClip = 1.8f;
constexpr float kSlowestDusty = 0.5f;
constexpr float kDustiestSpeed = 12;
constexpr float kLeastDustRate = 8;
constexpr float kMostDustRate = 22;

constexpr float kFlightGravity = 20;
constexpr float kFlightSeconds = 1.4f;

// The share of the remaining gap to close this frame. It doesn't depend on the frame rate: at a
// rate of 10, one step of 0.02 seconds closes about 18 percent, as do two of 0.01.
float followShare(float rate) { return 1 - std::exp(-rate * Time::delta()); }

/// From where the model's head and tail are, to the nearest quarter turn.
Quat HeadingFix(SceneObject& animal) {
  // The first part that matches each name is taken, and inactive parts count too.
  Ref<SceneObject> head;
  Ref<SceneObject> tail;
  animal.forEachInTree(Include::Inactive, [&](SceneObject& part) {
    const std::string name = lowerCase(part.name());
    if (!head && containsAny(name, {"head"})) {
      head = part;
    } else if (!tail && containsAny(name, {"tail", "pelvis"})) {
      tail = part;
    }
  });
  if (!head || !tail) return {};
  const Vec3 spine = flattened(animal.toLocal(head->position()) - animal.toLocal(tail->position()));
  if (length(spine) < kShortestSpine) return {};
  // A spine heading of 80 degrees rounds to one quarter turn and gives -90. One of 40 rounds to
  // none, so a slightly crooked skeleton isn't turned.
  return axisAngle(kUp, -90.f * static_cast<float>(roundHalfToEven(headingOf(spine) / 90)));
}

}  // namespace

HerdAnimal::HerdAnimal(Ref<SceneObject> body, Ref<ParticleSystem> dust, std::string runClip)
    : body_(body), dust_(dust), runClip_(std::move(runClip)) {
  if (!body) return;
  clips_ = body->get<ClipPlayer>();
  modelFix = HeadingFix(*body);
}

bool HerdAnimal::isShown() const { return body_ && body_->isActive(); }

// Without a body this is the place last given to appearAt.
Vec3 HerdAnimal::position() const { return body_ ? body_->position() : lastAnimalPos; }

Vec3 HerdAnimal::BodySize() const {
  if (!body_) return {};
  for (const Ref<MeshRenderer>& renderer : body_->findAllInTree<MeshRenderer>(Include::Inactive)) {
    if (!renderer->mesh) continue;
    const Mat4 toBody = inverted(body_->worldMatrix()) * renderer->object().worldMatrix();
    // Undoing modelFix measures the box along the way the animal faces, not along the axes of the
    // model. The body's scale is lost in toBody and is multiplied in again below.
    const Bounds box = renderer->mesh->bounds().transformed(composeMatrix({}, inverted(modelFix)) * toBody);
    return box.size() * body_->worldScale();
  }
  return {};
}

// A direction that is almost upright or zero has no heading, so the present rotation is kept. The
// callers test for the body.
Quat HerdAnimal::facing(Vec3 face) const {
  return length(flattened(face)) > kShortestFacing ? lookRotation(flattened(face)) * modelFix : body_->rotation();
}

void HerdAnimal::appearAt(Vec3 position, Vec3 face) {
  // Without this, followGround would take the jump to the new place for a burst of speed.
  lastAnimalPos = position;
  if (body_) body_->setPose({position, facing(face)});
}

void HerdAnimal::Place(Vec3 position, Vec3 face) {
  if (body_) body_->setPose({position, lerp(body_->rotation(), facing(face), followShare(kTurnRate))});
}

void HerdAnimal::runTo(Vec3 ground, Vec3 face) {
  // Only the height is smoothed, which softens steps in the ground. Along the ground the animal is
  // exactly where it was sent.
  Place({ground.x, lerp(position().y, ground.y, followShare(kHeightRate)), ground.z}, face);
}

void HerdAnimal::PlayRun(float baseSpeed, float speedOverGround) {
  runBaseSpeed = baseSpeed;
  // Set only while no speed is known, so a change of pace in mid-run keeps the measured one.
  if (groundSpeed <= 0) groundSpeed = speedOverGround;
  if (!clips_) return;
  clips_->setClipLoops(runClip_, true);
  clips_->setClipSpeed(runClip_, baseSpeed);
  clips_->keepPlaying(runClip_);
}

void HerdAnimal::followGround() {
  if (!body_ || flung_) return;
  // Height is left out, so a hop doesn't count as speed. While time stands still the speed is 0
  // and nothing is divided by zero.
  const float speed = Time::delta() > 0 ? length(flattened(position() - lastAnimalPos)) / Time::delta() : 0;
  lastAnimalPos = position();
  MatchRunToGround(speed);
  if (!dust_) return;
  const bool dusty = speed > kSlowestDusty;
  // At a speed of 6, half of the dustiest, the rate is 15.
  dust_->rate = dusty ? lerp(kLeastDustRate, kMostDustRate, speed / kDustiestSpeed) : 0;
  if (dusty && !dust_->isPlaying()) dust_->play();
}

void HerdAnimal::MatchRunToGround(float speed) {
  if (runBaseSpeed <= 0 || !clips_ || !clips_->isPlaying(runClip_)) return;
  groundSpeed = lerp(groundSpeed, speed, followShare(kSpeedRate));
  // The limits keep the legs from almost stopping or whirring when the speed over ground is far
  // from the clip's own.
  const float pace = std::clamp(groundSpeed / RunClipGroundSpeed, kSlowestClip, kFastestClip);
  clips_->setClipSpeed(runClip_, pace * runBaseSpeed);
}

void HerdAnimal::fling(Vec3 velocity, Vec3 spinDegreesASecond) {
  flung_ = true;
  hitVelocity = velocity;
  hitSpin = spinDegreesASecond;
  if (clips_) clips_->stop();
  if (dust_) dust_->stop();
}

void HerdAnimal::tumble() {
  const float seconds = Time::delta();
  hitVelocity -= kUp * (kFlightGravity * seconds);
  body_->setPose({position() + hitVelocity * seconds, euler(hitSpin * seconds) * body_->rotation()});
  flightSeconds_ += seconds;
  if (flightSeconds_ > kFlightSeconds) body_->setActive(false);
}

void HerdAnimal::DisableColliders() {
  if (!body_) return;
  for (const Ref<Collider>& collider : body_->findAllInTree<Collider>()) {
    // Colliders that were already off aren't noted, so RestoreColliders doesn't switch them on.
    if (!collider->isEnabled()) continue;
    collider->setEnabled(false);
    disabledColliders.push_back(collider);
  }
}

void HerdAnimal::RestoreColliders() {
  for (const Ref<Collider>& collider : disabledColliders) {
    // A collider may have been destroyed in the meantime.
    if (collider) collider->setEnabled(true);
  }
  disabledColliders.clear();
}

}  // namespace lumbreck
