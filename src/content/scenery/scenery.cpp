/*
 * Turns a plan into a shared `Site`, then runs a fixed list of steps that fill one `Works` from
 * it, ending with the dresser for the plan's landscape. What the steps gathered is then attached
 * under the root, followed by ground and water. The site outlives the build, since height queries
 * read it.
 */
#include "content/scenery/scenery.h"

#include "content/scenery/land_use/land_use.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace lumbreck {

Scenery::Scenery(SceneObject& parent, const SceneryPlan& plan)
    : site_(std::make_shared<Site>(plan)), root_(&parent.addChild("Scenery")) {
  using Step = void (*)(Works&);
  // Indexed by the value of `Landscape`, so the order must match the enumerators.
  static constexpr Step kDressers[] = {dressFarmland, dressCity, dressSuburb, dressForest,
                                       dressDesert,   dressSnow, dressPort};
  // The land is seen to the horizon, however near the cameras clip everything else.
  root_->setLayer(Camera::kLandscapeLayer);
  Works works(*site_, *root_);
  for (const Step step : {claimTracks, claimRivers, buildClearAreas, buildStations, buildRoads, buildBridges,
                          buildTunnels, buildLine, dressYards, kDressers[static_cast<int>(plan.landscape)]}) {
    step(works);
  }
  works.fabric.attachTo(*root_);
  // Only what stands within the reach of the outside views needs an outline.
  constexpr float kOutlinedWithin = 45;
  works.props.outlineSolids(*root_,
                            [this](Vec3 place) { return site_->relief.remoteness(onMap(place)) < kOutlinedWithin; });
  // A place that gathered no outlines gets neither the child object nor its collider.
  if (!works.outlines.indices.empty()) {
    SceneObject& outlines = root_->addChild("Works outlines");
    outlines.setLayer(kOutlineLayer);
    outlines.add<MeshCollider>(std::make_shared<Mesh>(std::move(works.outlines)));
  }
  works.props.attachTo(root_->addChild("Props"));
  addGround(*root_, site_, std::move(works.stains));
  addWater(*root_, *site_);
}

float Scenery::groundHeight(Vec3 position) const { return site_->heightAt(position); }

}  // namespace lumbreck
