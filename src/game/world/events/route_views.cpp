/*
 * Two independent components. One runs a timed sequence that hangs the camera on each mount in
 * turn and ends through the same method as the skip button. The other saves the time scale and the
 * fog when the map opens and puts both back when it closes.
 */
#include "game/world/events/route_views.h"

#include "engine/core/game_time.h"
#include "engine/render/render_settings.h"

namespace lumbreck {
namespace {

constexpr float kPreviewDelaySeconds = 2;

}  // namespace

void review_cameraScript::onStart() { preview_ = startSequence(preview()); }

Sequence review_cameraScript::preview() {
  co_await seconds(kPreviewDelaySeconds);
  RacebtnPanel->setActive(false);
  for (const View& view : views) {
    view.mount->setActive(true);
    Camera->setParent(view.mount, Keep::Local);
    // Clears local z alone: (1, 2, -5) under the mount becomes (1, 2, 0).
    Camera->setLocalPosition(Camera->localPosition() * Vec3(1, 1, 0));
    co_await seconds(view.seconds);
    SkipPanel->setActive(true);
    view.mount->setActive(false);
  }
  SkipBtn_Click();
}

void review_cameraScript::SkipBtn_Click() {
  RacepanelTrue();
  // Without this a skipped flight would go on to switch on the remaining mounts.
  preview_.stop();
  Camera->setActive(false);
  for (const View& view : views) view.mount->setActive(false);
  SkipPanel->setActive(false);
}

void FullScreenMapShow::MapShowBtn() {
  // Opening twice would save the stopped clock and the cleared fog as the values to restore.
  if (found_) return;
  found_ = Found{Time::scale(), std::exchange(RenderSettings::current().fog, false)};
  Time::setScale(0);
  showMap(true);
}

void FullScreenMapShow::MapHideBtn() {
  if (!found_) return;
  RenderSettings::current().fog = found_->fog;
  Time::setScale(found_->timeScale);
  found_.reset();
  showMap(false);
}

void FullScreenMapShow::showMap(bool shown) const {
  for (const Ref<SceneObject>& part : {MapCamera, UIMapCanvas, DestinationPoint, PlayerArrow, Path})
    part->setActive(shown);
  UIPanelsCanvas->setActive(!shown);
}

void FullScreenMapShow::showRoute(bool route) const {
  RouteMap->setActive(route);
  OrignalMapButton->setActive(route);
  OrignalMap->setActive(!route);
  RouteMapButton->setActive(!route);
}

}  // namespace lumbreck
