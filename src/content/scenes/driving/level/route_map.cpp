/*
 * Draws the route twice, for the minimap and for the full map, as flat coloured meshes hung above
 * the land and seen from straight overhead. A MapPainter turns the track layout and the scenery
 * plan into meshes, and each map has its own painter, whose pen suits that map's scale. Layers
 * keep the two apart: the minimap's camera sees its own layer, and the full map's camera sees
 * everything except that one. The minimap's camera and the full map's arrow both follow the
 * engine.
 */
#include "content/scenes/driving/level/route_map.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "content/modelling/mesh_builder.h"
#include "content/scenery/works/signs.h"
#include "content/scenes/driving/level/camera_rig.h"
#include "content/scenes/driving/level/level_context.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/presentation/cameras/camera_behaviours.h"
#include "game/presentation/cameras/map_camera.h"
#include "game/theme/widgets.h"
#include "game/world/events/route_views.h"

namespace lumbreck {
namespace {

// The maps are flat drawings, in storeys high above the land.
constexpr float kPaperHeight = 300;
// The gap decides what covers what when seen from above: the player's way lies at 300 + 4 * 2 =
// 308, and so hides the other tracks at 306.
constexpr float kStorey = 2;
// Must stay above the drawings, whose highest part is the arrow, carried at 314. The cameras look
// down and would miss anything over them.
constexpr float kCameraHeight = 360;
// The order is the height, so a new entry's place in the list decides what it covers and what
// covers it.
enum Storey { kPaper, kWater, kCasing, kOtherTracks, kPlayerWay, kPlaces, kPlayer };

constexpr Color kPaperColor = rgb(0x26302b);
constexpr Color kWaterColor = rgb(0x3f7fb5);
constexpr Color kHillColor = rgb(0x4b5a48);
constexpr Color kRoadColor = rgb(0x5d625f);
constexpr Color kOtherTrackColor = rgb(0x8d958f);
constexpr float kPaperSize = 40000;

/// Parallel tracks are drawn this many times as far apart as they are, or they would run together.
constexpr float kLaneExaggeration = 3;
constexpr float kDrawingStep = 10;
constexpr float kMinimapCoverage = 420;
constexpr float kMinimapPen = 8;
/// The minimap's route is drawn in pieces about as long as the minimap shows, so that it draws two or three of them.
constexpr float kMinimapPiece = kMinimapCoverage;
/// The full map's pen, as a share of the route's length.
constexpr float kFullMapPenShare = 0.005f;
/// Half the height that the full map shows, as a share of the route's length: it fits a screen of 4:3.
constexpr float kFullMapViewShare = 0.37f;
constexpr Vec2 kNameBoardSize{4.4f, 1};
constexpr float kNameHeightShare = 0.034f;
constexpr float kUsualScreenHeight = 900;
constexpr float kFullMapDepth = 10;
constexpr int kMapSortingOrder = 50;

float heightOf(Storey storey) { return kPaperHeight + kStorey * static_cast<float>(storey); }

class MapPainter {
 public:
  // The pen is the width of the player's way in metres. The other widths are multiples of it, so
  // the drawing keeps its proportions at any scale.
  MapPainter(const LevelContext& level, float pen) : level_(level), pen_(pen) {}

  /// In pieces of `pieceLength` along the route, so that a map that shows only a part of it draws only the pieces
  /// that it shows.
  std::vector<std::shared_ptr<Mesh>> route(float pieceLength) {
    pieceLength_ = pieceLength;
    const SceneryPlan& plan = level_.plan.scenery;
    // The band is five pens wide and the casing above it 2.2, so the water or the hill shows on
    // both sides of the way.
    for (const Stretch& bridge : plan.bridges) patch(bridge.from, bridge.to, 0, 5 * pen_, kWater, kWaterColor);
    for (const Stretch& tunnel : plan.tunnels) patch(tunnel.from, tunnel.to, 0, 5 * pen_, kWater, kHillColor);
    for (const auto* roads : {&plan.crossings, &plan.overbridges}) {
      // A road is a ribbon one pen long and eight pens wide, which makes a bar across the way: 8 m
      // by 64 m on the minimap.
      for (const RoadPlan& road : *roads)
        patch(road.at - pen_ / 2, road.at + pen_ / 2, 0, 8 * pen_, kWater, kRoadColor);
    }
    for (const TrackLine& track : level_.layout.tracks()) {
      // Where the player's way runs along one of these tracks, the gold ribbon lies a storey
      // higher and is wider, so it hides the grey one.
      color_ = kOtherTrackColor;
      ribbon(track.from(), track.to(), 0.6f * pen_, kOtherTracks, [&](float at) { return track.offset(at); });
    }
    // The casing in the paper's colour sticks out 0.6 pens on each side of the gold, and so parts
    // the way from the water and roads beneath.
    patch(0, level_.layout.alignment().length(), 0, 2.2f * pen_, kCasing, kPaperColor);
    patch(0, level_.layout.alignment().length(), 0, pen_, kPlayerWay, theme::kGold);
    for (const StationPlan& station : plan.stations) {
      // Centred two pens aside and two pens wide, a platform covers the strip from one to three
      // pens off the way, clear of the gold, which ends at half a pen.
      patch(station.stretch.from, station.stretch.to, signOf(station.side) * 2 * pen_, 2 * pen_, kPlaces, theme::kText);
    }
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (auto& [index, piece] : pieces_) meshes.push_back(piece.build());
    // Emptied, so that another call on this painter does not draw the old pieces again.
    pieces_.clear();
    return meshes;
  }

  std::shared_ptr<Mesh> destination() {
    const Vec3 place = pointAt(level_.finish, level_.layout.playerOffset(level_.finish), 0, kPlaces);
    // The discs lie 0.5 and 1 above their storey: the smaller one is on top, which leaves a rim of
    // 0.6 pens, and both stay below the storey of the player.
    mesh_.paint(theme::kText).disc(place + kUp * (kStorey / 4), 2.2f * pen_, kUp, 24);
    mesh_.paint(theme::kGood).disc(place + kUp * (kStorey / 2), 1.6f * pen_, kUp, 24);
    return mesh_.build();
  }

  /// At the origin, pointing along +z.
  std::shared_ptr<Mesh> arrow() {
    // Measured in pens: the tip is 2.4 ahead of the origin, and the third point makes the notch at
    // the back.
    const Points outline{{0, 0, 2.4f}, {1.8f, 0, -1.8f}, {0, 0, -0.9f}, {-1.8f, 0, -1.8f}};
    for (const auto& [size, color] : {std::pair{1.45f, theme::kText}, std::pair{1.f, theme::kAccent}}) {
      // The larger copy also lies deeper, 1.45 below the origin against 1, so it shows as a rim
      // around the smaller one.
      const auto scaled = mesh_.at(-kUp * size, {}, Vec3(size * pen_));
      mesh_.paint(color).polygon(outline);
    }
    return mesh_.build();
  }

 private:
  Vec3 pointAt(float at, float trackOffset, float aside, Storey storey) const {
    // Measured from the player's way, which is thereby drawn where the train really runs.
    const float way = level_.layout.playerOffset(at);
    // If the player's way is at offset 4 and a track at 8.5, the track is drawn at 4 + 4.5 * 3 =
    // 17.5. The distance aside is added unscaled, since it is already in map sizes. The land's
    // height is dropped for the storey's.
    const Vec3 ground = level_.layout.alignment().position(at, way + (trackOffset - way) * kLaneExaggeration + aside);
    return {ground.x, heightOf(storey), ground.z};
  }

  void ribbon(float from, float to, float width, Storey storey, const std::function<float(float)>& offsetAt,
              float aside = 0) {
    // At least one step, so that a piece shorter than 10 m is still drawn and nothing divides by
    // zero. A ribbon of 25 m gets two steps of 12.5 m.
    const int steps = std::max(1, static_cast<int>((to - from) / kDrawingStep));
    const auto edge = [&](int step, float side) {
      const float at = lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
      return pointAt(at, offsetAt(at), aside + side * width / 2, storey);
    };
    for (int step = 0; step < steps; ++step) {
      const float at = lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
      // A quad belongs to the piece in which it starts and may reach into the next, so no gap
      // opens between pieces. With pieces of 420 m, a quad that starts at 830 m goes to piece 1.
      // An infinite length puts everything into piece 0.
      pieces_[static_cast<int>(std::floor(at / pieceLength_))].paint(color_).quad(edge(step, -1), edge(step + 1, -1),
                                                                                  edge(step + 1, 1), edge(step, 1));
    }
  }

  /// A ribbon that follows the player's way.
  void patch(float from, float to, float aside, float width, Storey storey, Color color) {
    color_ = color;
    ribbon(
        from, to, width, storey, [this](float at) { return level_.layout.playerOffset(at); }, aside);
  }

  const LevelContext& level_;
  float pen_;
  MeshBuilder mesh_;
  float pieceLength_ = kInfinity;
  Color color_;
  /// The route's, by their order along it.
  std::map<int, MeshBuilder> pieces_;
};

SceneObject& addDrawing(SceneObject& parent, std::string name, std::shared_ptr<Mesh> mesh, int layer) {
  SceneObject& drawing = parent.addChild(std::move(name));
  drawing.setLayer(layer);
  // Without this the drawings, which hang over the land, could throw their shadows on it.
  drawing.add<MeshRenderer>(std::move(mesh), Material::unlit(kWhite, Blend::Opaque)).castsShadows = false;
  return drawing;
}

/// One drawing of many pieces, each culled on its own.
SceneObject& addDrawing(SceneObject& parent, std::string name, const std::vector<std::shared_ptr<Mesh>>& pieces,
                        int layer) {
  SceneObject& drawing = parent.addChild(std::move(name));
  drawing.setLayer(layer);
  for (const std::shared_ptr<Mesh>& piece : pieces) addDrawing(drawing, "Piece", piece, layer);
  return drawing;
}

MinimapFollowTarget& followTrain(SceneObject& follower, const LevelContext& level, float height) {
  auto& follow = follower.add<MinimapFollowTarget>();
  follow.target = level.train.engine();
  follow.height = height;
  follow.followPosition = true;
  follow.followRotation = true;
  return follow;
}

/// Returns the switch of the arrow, which keeps up with the train also while it is hidden.
SceneObject& addPlayerArrow(SceneObject& parent, const LevelContext& level, MapPainter& painter, int layer) {
  SceneObject& carrier = parent.addChild("ArrowCarrier");
  // The extra storey makes up for the arrow's two layers, which are built 1 and 1.45 below their
  // origin.
  followTrain(carrier, level, heightOf(kPlayer) + kStorey);
  return addDrawing(carrier, "PlayerArrow", painter.arrow(), layer);
}

Camera& addMapCamera(SceneObject& object, LayerMask layers) {
  object.setLocalRotation(euler(90, 0, 0));
  // Orthographic, so that the storeys do not shift against each other towards the edges of the
  // picture.
  return object.add<Camera>(CameraSettings{.orthographic = true,
                                           .cullingMask = layers,
                                           .background = Background::Color,
                                           .backgroundColor = kPaperColor,
                                           .drawsShadows = false,
                                           .drawsFog = false});
}

void addMinimap(SceneObject& maps, const LevelContext& level) {
  MapPainter painter(level, kMinimapPen);
  addDrawing(maps, "MinimapRoute", painter.route(kMinimapPiece), kMinimapLayer);
  addDrawing(maps, "MinimapDestination", painter.destination(), kMinimapLayer);

  SceneObject& eye = maps.addChild("MinimapCamera");
  // This camera draws into the picture that the screen shows, not onto the screen itself.
  addMapCamera(eye, layerBit(kMinimapLayer)).target = level.screen.minimapPicture;
  MinimapFollowTarget& follow = followTrain(eye, level, kCameraHeight);
  follow.w_amount = 0;
  follow.h_amount = kMinimapCoverage;
}

/// Sees the whole route, from left to right.
SceneObject& addFullMapCamera(SceneObject& maps, const Alignment& route) {
  const Vec3 start = route.position(0);
  const Vec3 end = route.position(route.length());
  // Halfway between the middle of the straight line from start to end and the route's own middle,
  // so that a bend is not left to one side. If the line is 2000 m long and the route's middle lies
  // 600 m off it, the camera stands 300 m off.
  const Vec3 middle = (start + end) / 4.f + route.position(route.length() / 2) / 2.f;
  SceneObject& eye = maps.addInactiveChild("MapCamera", flattened(middle) + kUp * kCameraHeight);
  // The land's layers stay in the mask, so that it can show when the paper is hidden.
  Camera& camera = addMapCamera(eye, ~layerBit(kMinimapLayer));
  camera.depth = kFullMapDepth;
  camera.orthographicSize = route.length() * kFullMapViewShare;
  // Replaces the rotation from addMapCamera. A route with heading 90 needs no turn, and any other
  // is turned until its end lies to the right of its start.
  eye.setLocalRotation(euler(90, headingOf(end - start) - 90, 0));
  eye.add<DisableSpecificCamera>();
  // The metres that one unit of the usual screen height covers: a route of 4000 m shows 2960 m
  // from top to bottom, which gives about 3.3.
  eye.add<CameraPinchZoom>().Movingspeed = 2 * camera.orthographicSize / kUsualScreenHeight;
  return eye;
}

void addStationNames(SceneObject& drawing, const LevelContext& level, Quat upright) {
  const Alignment& route = level.layout.alignment();
  // The boards grow with the route, as the camera's view does, so names look equally large on any
  // level. For 4000 m a board is 136 m high and about 598 m wide.
  const Vec2 size = kNameBoardSize * (route.length() * kNameHeightShare);
  for (const StationPlan& station : level.plan.scenery.stations) {
    const float middle = (station.stretch.from + station.stretch.to) / 2;
    const Vec3 beside = flattened(route.position(middle, signOf(station.side) * 2 * size.y));
    SceneObject& name = drawing.addChild("StationName", beside + kUp * heightOf(kPlayer), upright);
    const std::shared_ptr<Material> board = letteredSign(station.name, kNameBoardSize, theme::kText, theme::kDarkText);
    const std::shared_ptr<Material> print = Material::unlit(kWhite, Blend::Opaque);
    // Just the lettering is taken from the sign's material. On an unlit one it reads the same
    // whatever the level's light.
    print->setTexture("_MainTex", board->getTexture("_MainTex"));
    name.add<MeshRenderer>(MeshBuilder().panel({}, size, -kForward).build(), print).castsShadows = false;
  }
}

void addFullMapScreen(SceneObject& maps, FullScreenMapShow& map) {
  const ui::Node canvas = ui::canvas(maps.addInactiveChild("MapCanvas"), kMapSortingOrder);
  // Points inwards from the bottom right corner; negated, it does the same from the top left.
  const Vec2 corner{-theme::kMargin, theme::kMargin};
  map.UIMapCanvas = canvas;
  theme::heading(theme::card(canvas, "TitleCard").at(ui::kTopLeft, -corner, theme::kButtonSize), "Title", "Route map");
  theme::iconButton(canvas, "MapHideBtn", theme::Icon::Close)
      .at(ui::kTopRight, -Vec2(theme::kMargin), theme::kIconButtonSize)
      .onClick(map, &FullScreenMapShow::MapHideBtn);
  // This button and the next share one corner, so they must not show together. This one starts
  // hidden.
  map.OrignalMapButton = theme::button(canvas, "OrignalMapBtn", "Landscape", theme::Style::Plain, theme::Icon::Globe)
                             .at(ui::kBottomRight, corner, theme::kButtonSize)
                             .onClick(map, &FullScreenMapShow::OrignalMapBtn_Click)
                             .hidden();
  map.RouteMapButton = theme::button(canvas, "RouteMapBtn", "Diagram", theme::Style::Plain, theme::Icon::Train)
                           .at(ui::kBottomRight, corner, theme::kButtonSize)
                           .onClick(map, &FullScreenMapShow::RouteMapBtn_Click);
}

void addFullMap(SceneObject& maps, const LevelContext& level) {
  const Alignment& route = level.layout.alignment();
  auto& map = maps.add<FullScreenMapShow>();
  MapPainter painter(level, route.length() * kFullMapPenShare);
  map.MapCamera = addFullMapCamera(maps, route);
  // The full map shows the whole route at once, so cutting it into pieces would save nothing.
  map.Path = addDrawing(maps, "Path", painter.route(kInfinity), kFullMapLayer);
  // The names take the camera's rotation as it is now, so the camera must have been turned
  // already. As children of the path they are shown and hidden with it.
  addStationNames(*map.Path, level, map.MapCamera->localRotation());
  map.DestinationPoint = addDrawing(maps, "DestinationPoint", painter.destination(), kFullMapLayer);
  map.PlayerArrow = addPlayerArrow(maps, level, painter, kFullMapLayer);
  for (const Ref<SceneObject>& part : {map.Path, map.DestinationPoint, map.PlayerArrow}) part->setActive(false);

  // The diagram is the same drawing on paper; without the paper the land shows under it.
  MeshBuilder paper;
  // The paper is 40 km wide while a route has at most 8 km, which leaves a broad margin around the
  // drawing.
  paper.paint(kPaperColor).panel(kUp * heightOf(kPaper), Vec2(kPaperSize), kUp);
  map.RouteMap = addDrawing(maps, "RouteMap", paper.build(), kFullMapLayer);
  map.RouteMap->setActive(false);
  // Stays empty, because the land itself is the picture in this view.
  map.OrignalMap = maps.addChild("OrignalMap");

  addFullMapScreen(maps, map);
  map.UIPanelsCanvas = level.screen.canvas;
  // Pressing the minimap is what opens the full map.
  theme::pressable(*level.screen.minimap).onClick(map, &FullScreenMapShow::MapShowBtn);
}

}  // namespace

void addRouteMaps(LevelContext& level) {
  SceneObject& maps = level.root.addChild("Maps");
  addMinimap(maps, level);
  addFullMap(maps, level);
}

}  // namespace lumbreck
