// The tile puzzle's pictures: a wooden toy railway seen from above. Sprites are in world units, and made on first use.
#pragma once

#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/modes/tiles/tile_layout.h"

namespace lumbreck::tiles {

inline constexpr float kCellSize = 1.6f;

/// What is drawn over what.
enum DrawOrder { kBackdropOrder, kTrayOrder, kTileOrder, kStarOrder, kHintOrder, kTrainOrder, kSmokeOrder, kHandOrder };

/// North is up.
Vec2 directionOf(Side side);
using lumbreck::directionOf;

/// `variant` picks what stands on a solid tile.
ui::SpritePtr tileSprite(const Piece& piece, int pack, int variant);
/// The glowing line of a piece's track.
ui::SpritePtr hintSprite(const Piece& piece);
ui::SpritePtr traySprite();

/// Each pack has a season of its own.
Color groundColor(int pack);
/// The land around the board, large enough for any upright screen.
ui::SpritePtr backdropSprite(int pack);
ui::SpritePtr packEmblem(int pack);
/// A ring of track round a pond.
ui::SpritePtr roundaboutSprite();
inline constexpr float kRoundaboutRadius = 2.3f;

/// A child that shows `sprite` at that width.
SceneObject& addPicture(SceneObject& parent, const ui::SpritePtr& sprite, float width, int order);
/// A smoking engine that faces down the screen.
SceneObject& addToyTrain(SceneObject& parent);

}  // namespace lumbreck::tiles
