// Loaded pallets and the racks that they are stored on. Each stands on its origin.
#pragma once

#include "engine/core/maths.h"

namespace lumbreck {

class MeshBuilder;
class SceneObject;

enum class Goods { Cartons, Barrels, Sacks, Bricks, Fruit, Machine };

inline constexpr int kGoodsCount = 6;
/// The side of the square pallet, and the most that it measures with its goods.
inline constexpr float kPalletSide = 1.2f;
inline constexpr float kLoadedPalletHeight = 1.15f;
/// One bay of racking is this wide, and open toward +z.
inline constexpr float kRackBayWidth = 3;
inline constexpr float kRackDepth = 1.3f;

void drawPallet(MeshBuilder& mesh, Goods goods);
SceneObject& addPallet(SceneObject& parent, Goods goods);
/// The frame of one bay, `height` high, and a shelf in it whose top is at `level`.
void drawRackFrame(MeshBuilder& mesh, float height);
void drawRackShelf(MeshBuilder& mesh, float level);

}  // namespace lumbreck
