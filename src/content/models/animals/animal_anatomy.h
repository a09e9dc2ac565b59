// The proportions of each species, and the skeleton and mesh that follow from them.
#pragma once

#include <cstdint>

#include "content/models/animals/animals.h"
#include "content/models/rigging/skeleton.h"

namespace lumbreck {

/// Lengths are in metres.
struct AnimalAnatomy {
  const char* name;
  /// From the ground to the hips and shoulders, and from the one pair to the other.
  float legLength;
  float backLength;
  float bodyRadius;
  /// At the shank.
  float legRadius;
  float neckLength;
  /// Above the level.
  float neckDegrees;
  float headLength;
  float headRadius;
  float tailLength;
  std::uint32_t coat, underside, face;
};

enum AnimalJoint { kAnimalPelvis, kAnimalNeck, kAnimalHead, kAnimalTail, kFirstLegJoint };

/// Right fore, left fore, right hind, left hind; each has a top, a knee and a hoof joint.
inline constexpr int kAnimalLegs = 4;
constexpr bool isForeleg(int leg) { return leg < 2; }
constexpr int hoofJoint(int leg) { return kFirstLegJoint + 3 * leg + 2; }

const AnimalAnatomy& anatomyOf(Species species);
Skeleton skeletonOf(const AnimalAnatomy& anatomy);
/// `coat` varies the colour and markings; deer with an even one have antlers.
MeshData animalMesh(Species species, std::uint32_t coat);

}  // namespace lumbreck
