/*
 * Builds an animal as a skinned mesh on a skeleton, with clips baked from formulas. A `Mover`
 * turns a phase of the cycle into a posture: it shifts and turns the trunk first, then reaches
 * each leg to its hoof's target, so the hooves keep their places whatever the trunk does. Animals
 * share meshes by species and coat, and clips by species alone.
 */
#include "content/models/animals/animals.h"

#include <fmt/core.h>

#include "content/models/animals/animal_anatomy.h"
#include "content/models/rigging/gait.h"
#include "engine/animation/clip_player.h"
#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kVisibleDistance = 260;
constexpr std::uint32_t kCoats = 4;
constexpr int kStepsPerCycle = 32;

/// When in the cycle each leg lands: right fore, left fore, right hind, left hind.
using Rhythm = float[kAnimalLegs];
// Each value is subtracted from the phase, so legs do the same thing at different times. The walk
// lands one hoof each quarter: right hind 0, right fore 0.25, left hind 0.5, left fore 0.75.
constexpr Rhythm kWalkRhythm{0.25f, 0.75f, 0, 0.5f};
constexpr Rhythm kGallopRhythm{0.45f, 0.57f, 0, 0.12f};

// Whole multiples of the phase bring a posture back to its start after one cycle. A fractional
// multiple would make the loop jump.
float wave(float phase) { return std::sin(kTau * phase); }

class Mover {
 public:
  explicit Mover(Species species) : anatomy_(anatomyOf(species)), skeleton_(skeletonOf(anatomy_)) {}

  /// `lowered` is how far the head has gone down to the grass.
  Posture standing(float phase, float lowered) const {
    Posture posture(skeleton_);
    // Sinks by 0 to 8 mm and never rises above rest, so the legs need not stretch.
    posture.shift(kUp * (-0.004f * (1 + wave(phase))));
    posture.turn(kAnimalNeck,
                 euler(lowered * (anatomy_.neckDegrees + 58) + 2 * wave(phase), 7 * wave(phase + 0.3f), 0));
    // The head undoes the neck's resting angle: fully lowered, the two turns add up to 58 - 14 =
    // 44 degrees for every species, plus the sway.
    posture.turn(kAnimalHead, euler(lowered * (4 * wave(4 * phase) - anatomy_.neckDegrees - 14), 6 * wave(phase), 0));
    posture.turn(kAnimalTail, euler(0, 0, 16 * wave(2 * phase)));
    for (int leg = 0; leg < kAnimalLegs; ++leg) placeHoof(posture, leg, {});
    return posture;
  }

  AnimationClip walk() const {
    const float stride = 1.25f * anatomy_.legLength;
    return stridingClip("walk", {kAnimalWalkSpeed, stride / kAnimalWalkSpeed, 0.62f, 0.11f * anatomy_.legLength},
                        kWalkRhythm, 0);
  }

  AnimationClip run() const {
    // A leg of 0.8 m gives a cycle of 0.436 s, in which the body covers 4.36 m. The hoof is down
    // while 0.84 m of that passes, a stance of about 0.19.
    const float cycleSeconds = 0.3f + 0.17f * anatomy_.legLength;
    const float stance = 1.05f * anatomy_.legLength / (kAnimalRunSpeed * cycleSeconds);
    return stridingClip("run_fast", {kAnimalRunSpeed, cycleSeconds, stance, 0.36f * anatomy_.legLength}, kGallopRhythm,
                        1);
  }

  const Skeleton& skeleton() const { return skeleton_; }

 private:
  void placeHoof(Posture& posture, int leg, const Footfall& fall) const {
    const int hoof = hoofJoint(leg);
    const Vec3 bend = isForeleg(leg) ? kForward : -kForward;
    posture.reach(hoof, skeleton_[hoof].position + fall.offset, bend, bend);
    // The tilt vanishes at whole values of `progress`, so a lifted hoof meets the planted one
    // without a jump.
    posture.orient(hoof, euler(fall.isPlanted() ? 0 : 60 * std::sin(kPi * (fall.progress - 1)), 0, 0));
  }

  /// `vigour` is 0 for a walk and 1 for a gallop.
  AnimationClip stridingClip(const char* name, const Gait& gait, const Rhythm& rhythm, float vigour) const {
    const auto postureAt = [&](float phase) {
      Posture posture(skeleton_);
      const float crouch = lerp(0.06f + 0.008f * wave(2 * phase), 0.1f + 0.045f * wave(phase - 0.15f), vigour);
      posture.shift(kUp * (-crouch * anatomy_.legLength));
      posture.turn(kAnimalPelvis, euler(-4 * vigour * wave(phase + 0.15f), 0, 0));
      posture.turn(kAnimalNeck, euler(lerp(6 + 3 * wave(2 * phase), 18 + 8 * wave(phase - 0.3f), vigour), 0, 0));
      posture.turn(kAnimalHead, euler(-16 * vigour, 0, 0));
      posture.turn(kAnimalTail, euler(vigour * (50 + 14 * wave(phase)), 0, 8 * wave(phase)));
      for (int leg = 0; leg < kAnimalLegs; ++leg) placeHoof(posture, leg, footfallAt(gait, phase - rhythm[leg]));
      return posture;
    };
    return Posture::bake(name, gait.cycleSeconds, kStepsPerCycle, postureAt).looped();
  }

  // Must stay declared before `skeleton_`, whose initialiser reads it.
  const AnimalAnatomy& anatomy_;
  Skeleton skeleton_;
};

std::shared_ptr<const AnimationGraph> clipsOf(const Mover& mover) {
  AnimationGraph graph;
  graph.state(Posture::bake("idle", 5, kStepsPerCycle, [&](float phase) { return mover.standing(phase, 0); }).looped());
  graph.state(
      Posture::bake("graze", 5, kStepsPerCycle, [&](float phase) { return mover.standing(phase, 1); }).looped());
  return graph.state(mover.walk()).state(mover.run()).share();
}

}  // namespace

SceneObject& addAnimal(SceneObject& parent, Species species, std::uint32_t seed) {
  const Mover mover(species);
  const std::string name = anatomyOf(species).name;
  // Seeds 2 and 6 both give coat 2 and share one mesh.
  const auto mesh = Resources::cached<Mesh>(fmt::format("Animals/{}{}", name, seed % kCoats),
                                            [&] { return std::make_shared<Mesh>(animalMesh(species, seed % kCoats)); });
  SceneObject& animal = parent.addChild(name);
  addSkinnedMesh(animal, mover.skeleton(), mesh, kVisibleDistance);
  animal.add<ClipPlayer>(Resources::cached<const AnimationGraph>("Animals/" + name, [&] { return clipsOf(mover); }));
  return animal;
}

}  // namespace lumbreck
