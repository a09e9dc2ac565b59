#include "content/scenes/driving/level/stop_zone.h"

#include <utility>

#include "content/modelling/mesh_builder.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/scenes/driving/level/scoring.h"
#include "engine/render/mesh_renderer.h"

namespace lumbreck {
namespace {

constexpr float kZoneLength = kStopZoneBefore + kStopZoneAfter;
constexpr float kFullStopLength = 20;
constexpr float kGlowHalfWidth = 1.6f;
constexpr float kGlowFloor = 0.04f;
constexpr float kGlowHeight = 3;
constexpr float kGlowAlpha = 0.5f;

/// A carpet on the track, walled by light that fades out upward.
void addGlow(SceneObject& zone) {
  MeshBuilder mesh;
  mesh.paint(rgb(0x4dff8a)).panel(kUp * kGlowFloor, {2 * kGlowHalfWidth, kZoneLength}, kUp);
  const float middle = kGlowFloor + kGlowHeight / 2;
  mesh.mirrored([&] { mesh.panel({kGlowHalfWidth, middle, 0}, {kZoneLength, kGlowHeight}, kRight); });
  mesh.panel({0, middle, kZoneLength / 2}, {2 * kGlowHalfWidth, kGlowHeight}, kForward);
  mesh.edit([&](Vertex& vertex) { vertex.color.a = vertex.position.y > middle ? 0 : toByte(kGlowAlpha); });

  auto light = Material::unlit(kWhite);
  light->twoSided = true;
  zone.addChild("Glow").add<MeshRenderer>(mesh.build(), light).castsShadows = false;
}

/// The trigger rules rate the place where a train stops at every stop but one on the way, which is only made.
bool isRated(std::string_view tag) { return tag != "StopPointMulti"; }

}  // namespace

StopZone addStopZone(const LevelContext& level, std::string tag, float at, bool withFullStop) {
  // A pad where nothing rates the stop would be a target worth nothing.
  const bool withPad = isScored(level.file) && isRated(tag);
  StopZone stop{level.addTrigger("StopZone", std::move(tag), at - kStopZoneBefore, kZoneLength),
                level.addGate("Overrun", "MissionFailed", at + kStopZoneAfter + kCarLength)};
  if (withPad) {
    addParkingPad(level, stop.zone);
  } else {
    addGlow(stop.zone);
  }
  if (withFullStop) stop.fullStop = level.addTrigger("FullStop", "FullStop", at + kCarLength, kFullStopLength);
  level.addDestination(level.addMarker("Destination", level.pose(at)));
  return stop;
}

}  // namespace lumbreck
