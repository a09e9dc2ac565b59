// What the landmarks' files share, and the builders that the table lists.
#pragma once

#include <functional>

#include "content/modelling/mesh_builder.h"

namespace lumbreck {
class SceneObject;
}

namespace lumbreck::landmark {

inline constexpr Color kPaintedWhite = rgb(0xf1ede2);
inline constexpr Color kPaintedRed = rgb(0xc23b2e);
inline constexpr Color kPaintedBlue = rgb(0x2f6fb0);
inline constexpr Color kPaintedYellow = rgb(0xeab236);
inline constexpr Color kTimber = rgb(0x7c5636);
inline constexpr Color kStone = rgb(0xa39d90);
inline constexpr Color kSteel = rgb(0x59616b);
inline constexpr Color kSlate = rgb(0x464e5e);
inline constexpr Color kShade = rgb(0x25262b);
inline constexpr Paint kWindow{rgb(0x3b5568), kLitWindow};
/// Walls reach this far into the ground, which is never quite level.
inline constexpr float kFooting = 1.5f;

/// Shows what stands still, darkened toward the ground.
void show(SceneObject& site, MeshBuilder& mesh);
/// A part that turns for ever about its own `axis`.
SceneObject& addTurning(SceneObject& parent, Vec3 position, MeshBuilder& mesh, Vec3 axis, float secondsATurn);
/// Calls `draw` that many times, turned a step further about `axis` each time.
void around(MeshBuilder& mesh, int count, const std::function<void(int)>& draw, Vec3 axis = kUp);
/// Four braced legs that lean in toward the top.
void drawTrestle(MeshBuilder& mesh, float footWidth, float topWidth, float height, int storeys);
/// A turned profile of (radius, height), painted face by face.
void drawTurned(MeshBuilder& mesh, const Outline& profile, int sides,
                const std::function<Paint(int ring, int side)>& paintOf);

// In the country
void buildWindmill(SceneObject& site);
void buildStoneCircle(SceneObject& site);
void buildCastle(SceneObject& site);
void buildLookout(SceneObject& site);
void buildCamp(SceneObject& site);
void buildPyramids(SceneObject& site);
void buildSnowmen(SceneObject& site);
// In town
void buildGlasshouse(SceneObject& site);
void buildClockTower(SceneObject& site);
void buildFairground(SceneObject& site);
void buildStadium(SceneObject& site);
void buildBroadcastTower(SceneObject& site);
// At work
void buildShipyard(SceneObject& site);
void buildGasworks(SceneObject& site);
void buildLighthouse(SceneObject& site);
void buildOilField(SceneObject& site);
void buildRocket(SceneObject& site);
void buildObservatory(SceneObject& site);

}  // namespace lumbreck::landmark
