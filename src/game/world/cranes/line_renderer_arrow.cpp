/*
 * Draws a line whose near end moves with the hook while its far end stays at a stored point.
 * Drawing must be stopped before the line can be hidden, since hiding does nothing while the draw
 * flag is set.
 */
#include "game/world/cranes/line_renderer_arrow.h"

#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {

void LineRendererArrow::onWake() { cachedLineRenderer = object().get<LineRenderer>(); }

void LineRendererArrow::onFrame() {
  if (isToDraw && objectToPick) cachedLineRenderer->points = {hook->position(), toPoint};
}

void LineRendererArrow::startDrawing(Ref<SceneObject> to) {
  ChangeTarget(to);
  isToDraw = true;
}

void LineRendererArrow::ChangeTarget(Ref<SceneObject> to) {
  // Fetched here as well, so that a target can be set before onWake has run.
  if (!cachedLineRenderer) cachedLineRenderer = object().get<LineRenderer>();
  objectToPick = to;
  toPoint = to->position();
  cachedLineRenderer->setEnabled(true);
}

void LineRendererArrow::disableLineRenderer() {
  if (!isToDraw && cachedLineRenderer) cachedLineRenderer->setEnabled(false);
}

}  // namespace lumbreck
