// Builds a head of hair from a cap over the scalp, combed locks, curls and tails.
#pragma once

#include "content/modelling/mesh_builder.h"
#include "content/models/people/human_rig.h"
#include "engine/core/random.h"

namespace lumbreck {

/// A place on the skull: degrees round from the front toward the right, and degrees down from the crown.
using ScalpPoint = Vec2;

/// A row of locks, spread evenly between its first and its last. Lengths are in metres.
struct Comb {
  /// A lock's root, a place half-way, and its tip.
  using Path = std::array<ScalpPoint, 3>;

  int count;
  Path first;
  Path last;
  /// How far the middle and the tip stand off the skull.
  float middleLift = 0.012f;
  float tipLift = 0.006f;
  float halfWidth = 0.02f;
  /// Below the widest part of the skull it falls straight instead of following the head.
  bool hangs = false;
  /// How wide it still is at the tip, 0..1.
  float bluntness = 0.1f;
  /// How far it swings in and out as it falls.
  float wave = 0;

  Comb mirrored() const;
};

class Hairdresser {
 public:
  explicit Hairdresser(Build build) : build_(build) {}

  /// Covers the scalp, thinning out toward the hairline.
  Hairdresser& cap(float thickness);
  Hairdresser& comb(const Comb& comb);
  Hairdresser& combBothSides(const Comb& row) { return comb(row).comb(row.mirrored()); }
  /// Covers the scalp with curls, `height` deep at the crown, down to `lowest` degrees from it.
  Hairdresser& curls(float height, float curlRadius, float lowest = 180);
  /// A ball of curls, or of wound hair, sitting on the scalp.
  Hairdresser& puff(ScalpPoint place, float radius);
  Hairdresser& bun(ScalpPoint place, float radius);
  /// A bunch that springs from a tie on the scalp and falls `length`.
  Hairdresser& tail(ScalpPoint place, float length, float radius);
  MeshData finish() { return std::move(mesh_.data()); }

 private:
  Vec3 pointOn(ScalpPoint place, float lift, bool hangs = false) const;
  void addLock(const Comb& comb, const Comb::Path& path);
  void addCurl(Vec3 center, float radius, Vec3 outward);

  Build build_;
  MeshBuilder mesh_;
  Random random_{7};
};

}  // namespace lumbreck
