/*
 * Builds a stepped stand with hoardings, rails and pennants as one mesh on the parent, and a
 * jumping crowd as separate child objects. In the stand's space x runs from the front edge to the
 * back, y is up and z runs along its length, centred on 0. One generator serves the pennants first
 * and the crowd after them, so an extra draw in either changes the spectators that follow.
 */
#include <array>

#include "content/modelling/mesh_builder.h"
#include "content/models/night_lamps.h"
#include "content/models/race/race_course.h"
#include "content/scenery/palette.h"
#include "engine/core/game_time.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr int kTiers = 5;
constexpr float kTierDepth = 1.2f;
constexpr float kTierRise = 0.62f;
constexpr float kFirstTierHeight = 1.1f;
constexpr float kLength = kGrandstandSize.y;
constexpr float kBack = kTiers * kTierDepth;
constexpr float kPlaceWidth = 0.85f;
// The chance that a place is taken, so that gaps stay between the spectators.
constexpr float kTakenShare = 0.72f;
constexpr float kCrowdSightDistance = 260;
/// The crowd jumps in this many parties, each to a beat of its own.
constexpr int kParties = 4;
/// Lengths of the stand whose spectators take their far figures apart.
constexpr int kSections = 2;
/// From where a spectator's far figure takes over.
constexpr float kFarCrowdFrom = 30;
constexpr float kShoulderSpan = 0.24f;

constexpr std::array kShirts{rgb(0xd9483b), rgb(0xf0b53c), rgb(0x3f7fc4), rgb(0x4f9d62), rgb(0xf1ede2),
                             rgb(0xf0622a), rgb(0x8a5fb0), rgb(0x2f3f5c), rgb(0x54b9c4)};
constexpr std::array kTrousers{rgb(0x2f3f5c), rgb(0x33353a), rgb(0x7b6a52), rgb(0x4a6285)};
constexpr std::array kSkins{rgb(0xf0c6a4), rgb(0xdca981), rgb(0xb07a52), rgb(0x7a4e32)};
constexpr std::array kHair{rgb(0x2a201a), rgb(0x5a3a22), rgb(0xc9a25a), rgb(0x9a9a98), rgb(0x8f3f1e)};

// Makes its object hop in place. It sets the whole local position each frame, so the object has to
// rest at its parent's origin; the spectators' own places are part of their mesh.
class Jumping final : public Component {
 public:
  explicit Jumping(float beatsPerSecond) : beatsPerSecond_(beatsPerSecond) {}

  void onFrame() override {
    constexpr float kJumpHeight = 0.2f;
    const auto beat = static_cast<float>(std::sin(Time::now() * kTau * beatsPerSecond_));
    // The negative half of the sine is cut off, so the crowd stands still for half of each beat:
    // at 1.25 beats a second, 0.4 seconds in the air and 0.4 on the ground.
    object().setLocalPosition(kUp * (kJumpHeight * std::max(beat, 0.f)));
  }

 private:
  float beatsPerSecond_;
};

Vec3 shoulderOn(float side) { return {side * kShoulderSpan, 1.4f, 0}; }

float heightOfTier(int tier) { return kFirstTierHeight + kTierRise * static_cast<float>(tier); }

/// One spectator's looks, drawn once for each level of detail.
struct Spectator {
  Color shirt;
  Color skin;
  Color trousers;
  Color hair;
  /// Left then right.
  std::array<Vec3, 2> hands;
};

// Settles every random trait once, so that both levels of detail show the same person. A raised
// hand draws one number more than a lowered one, so changing the odds alters all later spectators
// as well.
Spectator pickSpectator(Random& random) {
  Spectator spectator{.shirt = random.pick(kShirts), .skin = random.pick(kSkins)};
  spectator.trousers = random.pick(kTrousers);
  spectator.hair = random.pick(kHair);
  for (int hand = 0; hand < 2; ++hand) {
    const float side = hand == 0 ? -1.f : 1.f;
    const bool raised = random.range(0, 1) < 0.6f;
    // Measured from the shoulder at 1.4: a raised hand ends at 1.98 and a lowered one at 0.82,
    // both slightly to the front.
    spectator.hands.at(hand) =
        shoulderOn(side) + (raised ? Vec3(side * random.range(0.08f, 0.3f), 0.58f, 0.12f) : Vec3(0, -0.58f, 0.1f));
  }
  return spectator;
}

void drawArms(MeshBuilder& mesh, const Spectator& spectator) {
  for (int hand = 0; hand < 2; ++hand) {
    const Vec3 shoulder = shoulderOn(hand == 0 ? -1.f : 1.f);
    // Dividing by the span leaves just the side, 1 or -1, so the elbow is pushed 7 cm outward from
    // halfway. For a lowered right hand at (0.24, 0.82, 0.1) it comes to (0.31, 1.11, 0.05).
    const Vec3 elbow = lerp(shoulder, spectator.hands.at(hand), 0.5f) + kRight * (shoulder.x / kShoulderSpan * 0.07f);
    mesh.paint(spectator.shirt).rod(shoulder, elbow, 0.065f, 3);
    mesh.paint(spectator.skin).rod(elbow, spectator.hands.at(hand), 0.055f, 3);
  }
}

/// How many sides the round parts of a spectator have.
struct SpectatorSides {
  int legs;
  int head;
  int hair;
};
/// A stand holds a hundred of them, so each has a seventh of a passenger's triangles.
constexpr SpectatorSides kNearSpectator{4, 6, 5};
/// The same spectator in two thirds of the triangles, for a stand seen from afar.
constexpr SpectatorSides kFarSpectator{3, 4, 4};

// Models a figure standing on the origin and facing +z; the caller sets the place beforehand. The
// trunk starts at 0.88, below the top of the legs at 0.92, to hide the joint. The arms have three
// sides at either level of detail.
void drawSpectator(MeshBuilder& mesh, const Spectator& spectator, const SpectatorSides& sides) {
  mesh.paint(spectator.trousers).mirrored([&] { mesh.rod({0.12f, 0, 0}, {0.09f, 0.92f, 0}, 0.1f, sides.legs); });
  mesh.paint(spectator.shirt).taperedBox(kUp * 0.88f, {0.34f, 0.22f}, {0.44f, 0.24f}, 0.58f);
  mesh.paint(spectator.skin).sphere({0, 1.6f, 0.02f}, 0.135f, sides.head);
  // Set higher and farther back than the head, so that it covers the crown and leaves the face
  // free.
  mesh.paint(spectator.hair).ellipsoid({0, 1.66f, -0.02f}, {0.145f, 0.12f, 0.145f}, sides.hair);
  drawArms(mesh, spectator);
}

/// Each party's crowd: near and far, in sections along the stand, so that the part of a long stand that is far away
/// takes the far figures while the part close by does not.
struct CrowdSection {
  MeshBuilder near;
  MeshBuilder far;
};

// Spectators are merged into one mesh for each party and section, so the whole crowd takes 4 * 2 =
// 8 objects however many places are filled.
void addCrowd(SceneObject& parent, Random& random) {
  std::array<std::array<CrowdSection, kSections>, kParties> parties;
  for (int tier = 0; tier < kTiers; ++tier) {
    for (float along = -kLength / 2 + kPlaceWidth; along < kLength / 2 - kPlaceWidth; along += kPlaceWidth) {
      if (random.range(0, 1) > kTakenShare) continue;
      // Maps the position along the stand to 0 up to `kSections`: a quarter of the length past the
      // middle gives (0.25 + 0.5) * 2 = 1.5, so section 1. The limit keeps the index valid at the
      // far end.
      const int section = std::min(static_cast<int>((along / kLength + 0.5f) * kSections), kSections - 1);
      // The party is drawn for each spectator, so neighbours jump to different beats.
      CrowdSection& crowd = parties.at(random.next() % kParties).at(section);
      const Vec3 place{(static_cast<float>(tier) + random.range(0.4f, 0.7f)) * kTierDepth, heightOfTier(tier), along};
      // Around -90 degrees, which turns the figures from +z to the front of the stand.
      const Vec3 turn{0, random.range(-125, -70), 0};
      const Vec3 size(random.range(0.88f, 1.06f));
      const Spectator spectator = pickSpectator(random);
      {
        // Near and far figures get the same place, turn and size, so that nobody shifts when the
        // levels change. The block ends the near placement before the far one begins.
        const auto placed = crowd.near.at(place, turn, size);
        drawSpectator(crowd.near, spectator, kNearSpectator);
      }
      const auto placed = crowd.far.at(place, turn, size);
      drawSpectator(crowd.far, spectator, kFarSpectator);
    }
  }
  for (auto& party : parties) {
    // Drawn once for a party, so its sections stay in time with each other.
    const float beatsPerSecond = random.range(1.1f, 1.9f);
    for (CrowdSection& crowd : party) {
      SceneObject& object = parent.addChild("Spectators");
      object.add<Jumping>(beatsPerSecond);
      auto& renderer = object.add<MeshRenderer>(crowd.near.build());
      // The far mesh takes over at 30, and beyond 260 the null mesh stands for drawing nothing.
      renderer.lods = {{kFarCrowdFrom, crowd.far.build()}, {kCrowdSightDistance, nullptr}};
      renderer.castsShadows = false;
    }
  }
}

void drawTiers(MeshBuilder& mesh) {
  // The outline starts and ends at -0.8, below the ground, so that the stand shows no gap on
  // uneven terrain.
  Outline steps{{0, -0.8f}};
  for (int tier = 0; tier < kTiers; ++tier) {
    // Two points at one height make a tread, and the step to the next pair makes the riser: (0,
    // 1.1), (1.2, 1.1), then (1.2, 1.72), (2.4, 1.72).
    steps.push_back({kTierDepth * static_cast<float>(tier), heightOfTier(tier)});
    steps.push_back({kTierDepth * static_cast<float>(tier + 1), heightOfTier(tier)});
  }
  steps.push_back({kBack, -0.8f});
  mesh.paint(kPaving).extrudeZ(steps, -kLength / 2, kLength / 2);
  mesh.shadeGround(1.2f);
}

/// Hoardings in front, a wall behind, and a rail up each end.
void drawEnclosure(MeshBuilder& mesh) {
  constexpr int kBoards = 8;
  constexpr float kBoardLength = kLength / kBoards;
  const float top = heightOfTier(kTiers - 1);
  for (int board = 0; board < kBoards; ++board) {
    // The middle of a board, hence the half; the boards together span the length exactly.
    const float along = (static_cast<float>(board) + 0.5f) * kBoardLength - kLength / 2;
    mesh.paint(board % 2 == 0 ? rgb(0xf0622a) : kOffWhite, kSatin);
    mesh.box({-0.05f, kFirstTierHeight + 0.2f, along}, {0.1f, 1.3f, kBoardLength});
    mesh.box({kBack + 0.05f, top + 0.45f, along}, {0.1f, 1.3f, kBoardLength});
  }
  mesh.paint(kGalvanised, kSatin);
  // Mirrored along z instead of from left to right, so the rail modelled at one end appears at
  // both.
  mesh.mirrored(
      [&] {
        mesh.rod({0, kFirstTierHeight + 0.85f, kLength / 2}, {kBack, top + 1.1f, kLength / 2}, 0.05f);
        for (int tier = 0; tier < kTiers; ++tier) {
          const float share = (static_cast<float>(tier) + 0.5f) / kTiers;
          const Vec3 foot{kBack * share, heightOfTier(tier), kLength / 2};
          // The post's top is interpolated between the same heights as the rail, so it meets the
          // rail at every tier. For the middle tier the share is 0.5: x = 3, from 2.34 up to
          // 3.315.
          mesh.rod(foot, {foot.x, lerp(kFirstTierHeight + 0.85f, top + 1.1f, share), foot.z}, 0.04f, 4);
        }
      },
      kForward);
}

void drawPennants(MeshBuilder& mesh, Random& random) {
  constexpr int kPoles = 5;
  const float foot = heightOfTier(kTiers - 1);
  for (int pole = 0; pole < kPoles; ++pole) {
    // Dividing by one less than the number of poles puts the first and the last at the very ends
    // of the stand.
    const Vec3 tip{kBack, foot + 4.6f, kLength * (static_cast<float>(pole) / (kPoles - 1) - 0.5f)};
    const Vec3 fly = tip + Vec3(1.7f, -0.65f, 1);
    mesh.paint(kOffWhite).rod({tip.x, foot, tip.z}, tip, 0.05f);
    // The same triangle is added twice with its corners in opposite order, so that the pennant
    // shows from both sides.
    mesh.paint(random.pick(kShirts)).triangle(tip, fly, tip - kUp * 1.1f).triangle(tip, tip - kUp * 1.1f, fly);
  }
}

}  // namespace

void addGrandstand(SceneObject& parent, std::uint32_t seed) {
  Random random(seed);
  MeshBuilder mesh;
  drawTiers(mesh);
  drawEnclosure(mesh);
  // Keep this ahead of `addCrowd`: its colour draws come first in the sequence that the crowd
  // continues.
  drawPennants(mesh, random);
  parent.add<MeshRenderer>(mesh.build());
  addCrowd(parent, random);
  addLantern(parent, {kBack, heightOfTier(kTiers - 1) + 4.7f, 0}, 24);
}

}  // namespace lumbreck
