// {"at": 150, "film": "opening"}       at the start station; "journey" goes on to drive the whole level
// {"at": 900, "cameraShot": "left"}    the view swings out to that side for a few seconds
#include <algorithm>
#include <optional>
#include <vector>

#include "content/modelling/mesh_builder.h"
#include "content/scenes/driving/features/features.h"
#include "content/scenes/driving/level/level_context.h"
#include "content/sounds/sounds.h"
#include "engine/render/mesh_renderer.h"
#include "game/presentation/cameras/camera_controller_script.h"
#include "game/presentation/film/station_cutscene_audio.h"
#include "game/presentation/film/station_cutscene_visuals.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/presentation/film/station_opening_train_adapter.h"
#include "game/presentation/film/track_change_camera_transition.h"
#include "game/theme/widgets.h"

namespace lumbreck {
namespace {

constexpr float kSignalAhead = 21;
constexpr float kSignalOffset = 2.6f;
/// Under the canopy, where the platform has one.
constexpr float kLensHeight = 3.8f;
constexpr int kOverlaySortingOrder = 40;
/// Over masts and bridges, no further out than the trees are kept back, and far enough behind to show the line ahead.
constexpr Vec3 kJunctionView{8, 12, -32};

/// The camera stays over the platform until the train leaves, then crosses ahead of it: no blend cuts through a car.
/// Along a journey the close and side views keep to the side away from the platforms, whose roofs they would cut, and
/// short of the trees.
FilmSettings stationShots(float side, bool isJourney) {
  const auto mirrored = [side](float x, float y, float z) { return Vec3(x * side, y, z); };
  return {.junctionRadius = 72,
          .boardingDuration = 6.5f,
          .doorDuration = 1.5f,
          .redSignalDuration = 1.5f,
          .signalDuration = 1,
          .junctionDuration = 6,
          .montageShotDuration = 3.5f,
          .wideOffset = mirrored(-15, 13, 40),
          .closeOffset = isJourney ? mirrored(-4, 4, 17) : mirrored(4, 3.4f, 17),
          .boardingOffset = mirrored(2.3f, 2.2f, 11),
          .signalOffset = mirrored(4.2f, 3.3f, 13),
          .sideOffset = isJourney ? mirrored(-6, 5, 15) : mirrored(-9, 3.2f, 16),
          .followOffset = mirrored(-8, 9, -20)};
}

/// A signal with one lens that changes colour. Returns the lens.
MeshRenderer& addSearchlightSignal(SceneObject& post) {
  const Vec3 lens = kUp * kLensHeight;
  MeshBuilder mesh;
  mesh.paint(rgb(0xb9bdc2), kMetal).cylinder({0, 0, 0.2f}, lens + Vec3(0, 0.3f, 0.2f), 0.07f, 8);
  mesh.paint(rgb(0xeeeae0)).cylinder(lens + kForward * 0.06f, lens + kForward * 0.09f, 0.6f, 20);
  mesh.paint(rgb(0x17181b)).cylinder(lens + kForward * 0.02f, lens + kForward * 0.06f, 0.54f, 20);
  mesh.cylinder(lens + kForward * 0.09f, lens + kForward * 0.45f, 0.24f, 10);
  post.add<MeshRenderer>(mesh.build());
  return post.addChild("Lens", lens)
      .add<MeshRenderer>(mesh.paint(kBlack).ellipsoid({}, {0.25f, 0.25f, 0.08f}, 16).build());
}

void addSound(SceneObject& holder, TrainKind kind) {
  const sounds::EngineLoops& engine = sounds::kTrainEngines[static_cast<std::size_t>(kind)];
  auto& sound = holder.add<StationCutsceneAudio>();
  sound.idleClip = sounds::clip(engine.idle);
  sound.runningClip = sounds::clip(engine.running);
  sound.hornClip = sounds::clip(kind == TrainKind::Steam ? sounds::kSteamWhistle : sounds::kHorns.back());
  sound.boardingClip = sounds::clip(sounds::kBoardingLoop);
  sound.doorsClip = sounds::clip(sounds::kDoorsClosing);
  sound.greenSignalClip = sounds::clip(sounds::kGreenSignal);
  sound.crowdClip = sounds::clip(sounds::kCrowdLoop);
}

void addCaptions(SceneObject& holder) {
  constexpr float kBarHeight = 124;
  const ui::Node canvas = ui::canvas(holder.addInactiveChild("FilmCanvas"), kOverlaySortingOrder);
  canvas.panel("TopBar", kBlack).edge(ui::kTop, kBarHeight);
  const ui::Node bar = canvas.panel("BottomBar", kBlack).edge(ui::kBottom, kBarHeight);
  auto& visuals = holder.add<StationCutsceneVisuals>();
  visuals.overlayCanvas = canvas;
  visuals.caption = theme::heading(bar, "Caption", "").inset({400, 0});
  visuals.skipButton = theme::button(bar, "SkipFilmBtn", "Skip", theme::Style::Plain, theme::Icon::Next)
                           .at(ui::kRight, {-64, 0}, {260, 92});
}

class Film final : public LevelFeature {
 public:
  explicit Film(const Json& json) : LevelFeature(json), isJourney_(json["film"].asOneOf({"opening", "journey"}) == 1) {
    json.allowOnly({"at", "film"});
  }

  void plan(LevelPlan& plan) override {
    if (plan.start != at) entry["at"].fail("must be that of the start station, and come after it in the list");
    if (isJourney_) turn_ = turnOf(plan.along);
    plan.scenery.clearAreas.push_back({plan.layout.playerPose(at + 25, -12 * signOf(plan.startSide)), {16, 110}});
  }

  void build(LevelContext& level) override {
    SceneObject& holder = level.cameras.object();
    const float side = signOf(level.plan.startSide);
    auto& film = holder.add<StationOpeningCutscene>(stationShots(side, isJourney_));
    film.fullJourney = isJourney_;
    film.signalRenderer =
        addSearchlightSignal(level.addMarker("StartingSignal", level.pose(at + kSignalAhead, kSignalOffset * side)));
    addSound(holder, level.train.kind);
    addCaptions(holder);

    auto& adapter = holder.add<StationOpeningTrainAdapter>();
    if (!isJourney_) return;
    adapter.destinationOverride = level.addMarker("JourneysEnd", level.pose(*level.plan.finish));
    if (turn_) {
      using Choice = StationOpeningTrainAdapter::JunctionChoice;
      adapter.junctionChoice = turn_->side == TrackSide::Right ? Choice::Right : Choice::Left;
      adapter.junctionOverride = level.addMarker("JourneysJunction", level.pose(turn_->at));
    }
  }

 private:
  struct Turn {
    float at;
    TrackSide side;
  };

  /// The film sets the points once, for the whole way, so every junction must lead to one side but those whose
  /// straight way rejoins, which may be passed either way. It shows the first one at which the train turns.
  std::optional<Turn> turnOf(const Json& along) const {
    std::vector<Turn> junctions;
    std::optional<TrackSide> side;
    for (const Json& feature : along.items()) {
      if (!feature.has("junction") || feature["at"].asFloat() < at) continue;
      junctions.push_back({feature["at"].asFloat(), readSide(feature["junction"])});
      if (feature["otherTrack"].asString("deadEnd") == "rejoins") continue;
      if (side && side != junctions.back().side) {
        entry["film"].fail("\"journey\" needs every junction that must be taken to lead one way");
      }
      side = junctions.back().side;
    }
    if (junctions.empty()) return std::nullopt;
    if (!side) side = junctions.front().side;
    return *std::ranges::find_if(junctions, [&](const Turn& junction) { return junction.side == side; });
  }

  bool isJourney_;
  std::optional<Turn> turn_;
};

class CameraShot final : public LevelFeature {
 public:
  explicit CameraShot(const Json& json) : LevelFeature(json), side_(readSide(json["cameraShot"])) {
    json.allowOnly({"at", "cameraShot"});
  }

  void build(LevelContext& level) override {
    auto& trigger = level.addTrigger("CameraShot", "", at).add<StandaloneTrackChangeObject>();
    trigger.cameraTransition = junctionShotsOf(level);
    trigger.locomotiveRoot = level.train.engine();
    trigger.turnRight = side_ == TrackSide::Right;
  }

 private:
  TrackSide side_;
};

}  // namespace

TrackChangeCameraTransition& junctionShotsOf(LevelContext& level) {
  auto& shots = level.cameras.object().getOrAdd<TrackChangeCameraTransition>();
  shots.junctionViewOffset = kJunctionView;
  return shots;
}

FeaturePtr readFilm(const Json& entry) { return std::make_unique<Film>(entry); }
FeaturePtr readCameraShot(const Json& entry) { return std::make_unique<CameraShot>(entry); }

}  // namespace lumbreck
