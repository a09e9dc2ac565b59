// A tile in play, the points at which its track meets its neighbours', and the board that holds them.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace lumbreck {
class RigidBody;
}

namespace lumbreck::tiles {

inline constexpr const char* kTileTag = "Tile";
inline constexpr const char* kStarTag = "star-collectable";
inline constexpr const char* kConnectionTag = "connection_point";

/// A trigger on the edge of its tile.
class ConnectionPoint final : public Component {
 public:
  /// The tile on the other side, if its track meets this point.
  Ref<SceneObject> connectedTile;

 private:
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

/// Pops in when the level opens, and flies off after the goal unless the train ran over it.
class Tile final : public Component {
 public:
  /// Whether every end of its track meets another tile's.
  bool IsConnected() const;
  /// The neighbour on its track that is not `previous`.
  Ref<SceneObject> tileAfter(const SceneObject& previous) const;

  /// "S2" and "S4" are starts that open to the left and right, "G2" and "G4" such goals: they turn the train to suit.
  std::string type;
  bool isStartTile = false;
  bool isGoalTile = false;
  bool isFixed = false;
  bool isSolid = false;
  /// It is part of the completed route.
  bool connected = false;
  Ref<ConnectionPoint> connectionPoint1;
  Ref<ConnectionPoint> connectionPoint2;

 private:
  void onWake() override;
  void onEnable() override;
  void onFrame() override;
  bool isTerminus() const { return isStartTile || isGoalTile; }
  void show(bool shown);
  Sequence popIn();
  Sequence faceBall();
  void flyAway();

  Ref<RigidBody> rb;
};

/// On the object "Tiles" of a board, which lies at the board's top left corner.
class Board final : public Component {
 public:
  Vec2 cellSize() const { return tileSize / static_cast<float>(pixelsToUnits); }

  /// In pixels.
  Vec2 tileSize{160, 160};
  int pixelsToUnits = 100;
};

}  // namespace lumbreck::tiles
