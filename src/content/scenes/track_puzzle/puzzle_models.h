// The models that only the track puzzle and the conductor need. They are bold enough to be read from high above.
// Those for the track have their origin at rail-top height, and the track runs along their z.
#pragma once

#include <memory>

#include "content/scenery/palette.h"
#include "content/scenes/track_puzzle/board_plan.h"

namespace lumbreck {
class Mesh;
class SceneObject;
}  // namespace lumbreck

namespace lumbreck::track_puzzle {

inline constexpr float kRiverWidth = 24;
inline constexpr float kWaterLevel = -7;

std::shared_ptr<Mesh> coinMesh();
std::shared_ptr<Mesh> crateMesh();
/// Its origin is on the waterline.
std::shared_ptr<Mesh> boatMesh(int variant);
std::shared_ptr<Mesh> bridgeMesh(const Palette& palette);
/// A chequered arch over the track, and a platform on its left that ends there.
std::shared_ptr<Mesh> terminusMesh(const Palette& palette);
/// A striped board across a buffer stop.
std::shared_ptr<Mesh> deadEndMesh();

/// Puts what `mark` stands for at the origin of `parent`, and returns its length.
float addBlockage(SceneObject& parent, Mark mark, const Palette& palette, int variant);
/// Fire and smoke that burst out when it is shown. It starts hidden.
SceneObject& addExplosion(SceneObject& parent, Vec3 position);

}  // namespace lumbreck::track_puzzle
