/*
 * Supplies the canvas, the sorting rule and the two pointer sprites that the overlays share. The
 * sprites are painted once and then come from the cache.
 */
#include "game/train/aids/aid_canvas.h"

#include "engine/core/resources.h"
#include "engine/ui/paint/painter.h"
#include "game/missions/game_master.h"

namespace lumbreck {

ui::Node addAidCanvas(std::string name, int sortingOrder) {
  return ui::canvas(std::move(name), sortingOrder, {.mode = ui::Scaler::Mode::Match});
}

// Must be called again whenever the pause card may have changed. Without a game master or a pause
// panel the given order applies.
void keepUnderPauseCard(SceneObject& canvas, int sortingOrder) {
  const Ref<GameMaster> master = GameMaster::_instance;
  const bool covered = master && master->PausePanel && master->PausePanel->isActive();
  canvas.get<ui::Canvas>()->sortingOrder = covered ? kUnderDrivingScreen : sortingOrder;
}

ui::SpritePtr arrowSprite() {
  return Resources::cached<Sprite>("DrivingAids/Arrow", [] {
    // The shaft runs 5 units into the head, so no seam shows between them.
    const ui::Shape head = ui::Shape::polygon({{48, 0}, {96, 32}, {48, 64}});
    const ui::Shape shaft = ui::Shape::box({0, 21.76f}, {53, 42.24f});
    return ui::Painter({96, 64}).fill(head | shaft, kWhite).sprite();
  });
}

ui::SpritePtr triSprite() {
  return Resources::cached<Sprite>("DrivingAids/Triangle", [] {
    return ui::Painter({32, 32}).fill(ui::Shape::polygon({{16, 0}, {32, 32}, {0, 32}}), kWhite).sprite();
  });
}

}  // namespace lumbreck
