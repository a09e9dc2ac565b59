// Stations: platform, canopy, name boards, furniture, the house and its forecourt.
#include "content/models/night_lamps.h"
#include "content/scenery/works/signs.h"
#include "content/scenery/works/works.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

// Distances outward are counted from the track's centre line, so this is the platform's far edge.
constexpr float kPlatformBack = kPlatformEdge + kPlatformWidth;
constexpr float kRampLength = 6;
/// Columns, lamps and boards stand in this line.
constexpr float kColumnLine = kPlatformEdge + kPlatformClearWidth + 0.7f;
// Counted from the track like the platform's own height, whereas kLampHeight is added to the
// platform's top.
constexpr float kCanopyHeight = 4.9f;
constexpr float kLampHeight = 3.6f;
constexpr float kBayLength = 7;
constexpr Vec2 kNameBoard{3.6f, 0.75f};

// Builds one station in the track's own terms: a distance along it, a distance out from it and a
// height. at() turns these into world positions and mirrors them to the platform's side, so the
// steps are written once for both sides. It keeps references to the works and the plan, and must
// not outlive them.
class StationBuilder {
 public:
  // The canopy reaches a whole number of bays each way from the middle. A platform of 100 in a
  // city gives 100 * 0.4 / 7 = 5.7, so 5 bays or 35; elsewhere 24 / 7 gives 3 bays or 21, and one
  // shorter than about 29 gets a reach of 0. Members are initialised in the order of their
  // declaration, so those used here must stay declared before canopyReach_.
  StationBuilder(Works& works, const StationPlan& plan)
      : works_(works),
        plan_(plan),
        palette_(works.palette),
        track_(works.layout.tracks.at(plan.stretch.track)),
        side_(signOf(plan.side)),
        from_(plan.stretch.from),
        to_(plan.stretch.to),
        middle_((from_ + to_) / 2),
        canopyReach_(kBayLength * std::floor((to_ - from_) * (palette_.isUrban() ? 0.4f : 0.24f) / kBayLength)),
        object_(works.root.addChild("Station " + plan.name)) {}

  void build() {
    addPlatform();
    addCanopy();
    addNameBoards();
    addFurniture();
    addHouse();
    addForecourt();
  }

 private:
  Vec3 at(float along, float out, float up = kPlatformHeight) const { return track_.beside(along, side_ * out, up); }
  /// The heading of something on the platform that faces the track.
  float facingTrack(float along) const { return headingOf(track_.poseAt(along).right() * -side_); }
  // Covered ground goes 2 past the last column, a little further than the roof's 1.5.
  bool isCovered(float along) const { return std::abs(along - middle_) < canopyReach_ + 2; }
  MeshBuilder& fabric(float along, Fabric::Kind kind) { return works_.fabric.at(at(along, 0), kind); }

  /// A profile of (out, up) at a place along the track, lowered to `ceiling` where it would be higher.
  Points section(const Outline& profile, float along, float ceiling = kInfinity) const {
    Points points;
    // Lowers points but never drops them, so all sections of a loft keep the same number of
    // points.
    for (const Vec2& point : profile) points.push_back(at(along, point.x, std::min(point.y, ceiling)));
    return points;
  }

  void addPlatform() {
    constexpr float kTop = kPlatformHeight;
    constexpr float kEdge = kPlatformEdge;
    const Outline profile = {{kEdge + 0.3f, -1.2f}, {kEdge + 0.3f, kTop - 0.2f}, {kEdge, kTop - 0.2f},
                             {kEdge, kTop},         {kEdge + 0.4f, kTop},        {kEdge + 0.75f, kTop},
                             {kEdge + 0.92f, kTop}, {kEdge + 2.6f, kTop},        {kEdge + 4.3f, kTop},
                             {kPlatformBack, kTop}, {kPlatformBack, -1.2f}};
    const Color paving = palette_.isSnowy() ? rgb(0xc9ccd2) : lerp(kPaving, palette_.masonry, 0.2f);
    const Color wall = palette_.masonry.shaded(0.85f);
    // One colour for each side of the profile, starting at the front wall. The eleven points close
    // into a ring, so the eleventh colour is the underside; a point added to the profile needs a
    // colour here.
    const Color colors[] = {
        wall, kIron, kOffWhite.shaded(0.9f), kOffWhite, paving.shaded(0.85f), kWarningYellow, paving, paving, paving,
        wall, wall};
    // The end section is pressed down to ground level, which turns the last kRampLength into a
    // ramp. The far end does the same.
    std::vector<Points> sections{section(profile, from_ - kRampLength, -kGroundBelowRail)};
    for (const float along : stepsAlong(from_, to_, 3)) sections.push_back(section(profile, along));
    sections.push_back(section(profile, to_ + kRampLength, -kGroundBelowRail));
    MeshBuilder mesh;
    mesh.loft(sections, {.creaseDegrees = 10, .paintOf = [&](int slab, int side) {
                           return Paint{colors[side].shaded((slab + side) % 2 == 0 ? 1 : 0.96f)};
                         }});
    SceneObject& platform = object_.addChild("Platform");
    // The collider takes the mesh that is drawn, so the ramps can be walked on as they look.
    platform.add<MeshCollider>(platform.add<MeshRenderer>(mesh.build()).mesh);
    // The strip runs 5 out from the track and is 3.4 wide to each side; it takes in both ramps.
    works_.claims.add(stripsAlong(track_.sample(from_ - kRampLength, to_ + kRampLength, 5, side_ * 5), 3.4f));
  }

  void addCanopy() {
    constexpr float kLip = kPlatformEdge + 0.5f;
    constexpr float kEaves = kPlatformBack + 0.3f;
    const Outline roof = {
        {kLip, kCanopyHeight - 0.1f},    {kLip, kCanopyHeight + 0.35f},  {kColumnLine - 0.6f, kCanopyHeight + 1.25f},
        {kEaves, kCanopyHeight + 0.35f}, {kEaves, kCanopyHeight - 0.1f}, {kColumnLine, kCanopyHeight + 0.5f}};
    const Color sheet = palette_.isSnowy() ? kSnow : lerp(palette_.railway, kGalvanised, 0.35f);
    // The underside is a little luminous, for the light that a real platform throws back up.
    const Paint underside{kOffWhite, {.glow = 45, .nightGlow = 50}};
    std::vector<Points> sections;
    // The roof goes 1.5 past the last column at each end.
    for (const float along : stepsAlong(middle_ - canopyReach_ - 1.5f, middle_ + canopyReach_ + 1.5f, 1.75f))
      sections.push_back(section(roof, along));
    fabric(middle_, Fabric::Kind::Large)
        .paint(kOffWhite)
        .loft(sections, {.creaseDegrees = 10, .paintOf = [&](int panel, int side) {
                           // Sides 4 and 5 are the two undersides, which rise to the column line.
                           // Of the rest, 0 and 3 are the upright edges and 1 and 2 the slopes of
                           // the roof.
                           if (side >= 4) return underside;
                           return Paint{side % 3 == 0 ? kOffWhite : sheet.shaded(panel % 2 == 0 ? 1 : 0.93f)};
                         }});
    // The length is a whole number of bays, and the extra hundredth leaves room for rounding,
    // which could otherwise add a column.
    for (const float along : stepsAlong(middle_ - canopyReach_, middle_ + canopyReach_, kBayLength + 0.01f))
      addColumn(along);
    outlineCanopy(kLip, kEaves);
    // The canopy has no collider, so the rain and snow are kept off the platform under it by its bounds.
    const float halfLength = canopyReach_ + 1.5f;
    const Pose middle = track_.poseAt(middle_);
    // On the other side of the track both values are negative and change places in size, hence the
    // min and max below.
    const float nearSide = side_ * kLip;
    const float farSide = side_ * kEaves;
    object_.addChild("Under the canopy", middle.position, middle.rotation)
        .add<ParticleShelter>(Bounds{{std::min(nearSide, farSide), -kGroundBelowRail, -halfLength},
                                     {std::max(nearSide, farSide), kCanopyHeight, halfLength}});
  }

  void outlineCanopy(float lip, float eaves) const {
    constexpr float kPiece = 3.5f;
    // The track may curve, so the canopy is outlined in short boxes, each turned to the track at
    // its own middle.
    const std::vector<float> cuts = stepsAlong(middle_ - canopyReach_ - 1.5f, middle_ + canopyReach_ + 1.5f, kPiece);
    const float nearSide = side_ * lip;
    const float farSide = side_ * eaves;
    for (std::size_t cut = 1; cut < cuts.size(); ++cut) {
      const float half = (cuts[cut] - cuts[cut - 1]) / 2;
      works_.outline(track_.poseAt(cuts[cut - 1] + half), {{std::min(nearSide, farSide), kCanopyHeight - 0.3f, -half},
                                                           {std::max(nearSide, farSide), kCanopyHeight + 1.3f, half}});
    }
  }

  void addColumn(float along) {
    MeshBuilder& mesh = fabric(along, Fabric::Kind::Small);
    // From here on the origin is the platform's top at the column, and forward points to the
    // track.
    const auto placed = mesh.at(at(along, kColumnLine), {0, facingTrack(along), 0});
    constexpr float kHeight = kCanopyHeight - kPlatformHeight;
    mesh.paint(palette_.railway, kSatin)
        .taperedBox({}, Vec2(0.34f), Vec2(0.26f), 0.9f)
        .rod({}, kUp * (kHeight + 0.6f), 0.1f, 6);
    // Centred 0.7 towards the track, so it reaches 3.5 over the platform in front but only 2.1
    // behind.
    mesh.box({0, kHeight - 0.05f, 0.7f}, {0.12f, 0.16f, 5.6f});
    mesh.mirrored([&] { mesh.beam(kUp * (kHeight - 1.1f), {0, kHeight - 0.05f, 1.4f}, Vec2(0.09f)); }, kForward);
    mesh.paint(rgb(0xfff4d6), kNightLamp).box({0, kHeight - 0.19f, 2.2f}, {0.2f, 0.12f, 1});
  }

  void addNameBoards() {
    // Gathers the faces of all four boards, which then share one mesh and one material.
    MeshBuilder faces;
    // Halfway between the last column and the platform's end. With 50 from middle to end and a
    // reach of 21, the boards stand 35.5 from the middle.
    const float clearOfCanopy = (to_ - middle_ + canopyReach_) / 2;
    for (const float along : {middle_ - clearOfCanopy, middle_ + clearOfCanopy}) {
      MeshBuilder& mesh = fabric(along, Fabric::Kind::Small);
      const Pose pose{at(along, kPlatformBack - 0.6f), axisAngle(kUp, facingTrack(along))};
      const auto placed = mesh.at(pose);
      mesh.paint(kOffWhite).mirrored([&] { mesh.box({kNameBoard.x / 2 + 0.05f, 1.35f, 0}, {0.1f, 2.7f, 0.1f}); });
      addBoard(mesh, faces, pose, 2.2f, 1);
    }
    // These hang across the platform, to be read from an arriving train.
    for (const float along : {middle_ - canopyReach_ - 1.4f, middle_ + canopyReach_ + 1.4f}) {
      // Takes the track's own rotation, so the faces look up and down the line. At 1.4 past the
      // last column they are still just under the roof.
      const Pose pose{at(along, kColumnLine - 1), track_.poseAt(along).rotation};
      MeshBuilder& mesh = fabric(along, Fabric::Kind::Small);
      const auto placed = mesh.at(pose);
      addBoard(mesh, faces, pose, kCanopyHeight - kPlatformHeight + 0.05f, 1.15f);
    }
    addSignFace(object_, faces.build(), letteredSign(plan_.name, kNameBoard, palette_.railway, kWhite));
  }

  // The board goes into `mesh`, which the caller has already placed at `pose`, while the faces go
  // into an unplaced builder and are given world positions. The caller's placement must therefore
  // be the same `pose`.
  static void addBoard(MeshBuilder& mesh, MeshBuilder& faces, const Pose& pose, float height, float scale) {
    constexpr float kThickness = 0.3f;
    mesh.paint(kOffWhite).box(kUp * height, {kNameBoard * scale + 0.08f, kThickness});
    for (const float face : {-1.f, 1.f}) {
      // Set 0.03 in front of the board, so that the two surfaces do not flicker.
      faces.panel(pose.at({0, height, face * (kThickness / 2 + 0.03f)}), kNameBoard * scale, pose.forward() * face);
    }
  }

  void addFurniture() {
    PropBatch& props = works_.props;
    for (const float along : spacedAlong(from_, to_, 14)) {
      // Lamp posts stand only in the open, but every place gets a lantern; under the canopy it
      // moves 2.2 towards the track, away from the columns.
      if (!isCovered(along)) props.add(Prop::StreetLamp, 0, at(along, kColumnLine), 0);
      addLantern(object_, at(along, isCovered(along) ? kColumnLine - 2.2f : kColumnLine) + kUp * kLampHeight);
      // Keeps the way to the house free. The planter of this place is skipped along with the
      // bench.
      if (std::abs(along + 3 - middle_) < 5) continue;
      props.add(Prop::Bench, 0, at(along + 3, kPlatformBack - 1.1f), facingTrack(along));
      addPlanter(along - 3);
    }
    const Points fence = track_.sample(from_, to_, kRunLength, side_ * (kPlatformBack - 0.15f), kPlatformHeight);
    for (std::size_t i = 1; i < fence.size(); ++i) {
      // The fence is left open for 9 on either side of the middle, where the house stands behind
      // it.
      if (distance((fence[i - 1] + fence[i]) * 0.5f, at(middle_, kPlatformBack)) < 9) continue;
      props.addBetween(Prop::PicketFence, palette_.isUrban() || palette_.isSnowy(), fence[i - 1], fence[i]);
    }
  }

  void addPlanter(float along) {
    // Needs a test of its own, as it stands 6 back from the bench. With the middle at 100 and a
    // place at 102, the bench at 105 is allowed, but the planter at 99 is not.
    if (std::abs(along - middle_) < 4) return;
    const Vec3 spot = at(along, kPlatformBack - 0.9f);
    fabric(along, Fabric::Kind::Small).paint(palette_.roofs[0]).cone(spot, spot + kUp * 0.5f, 0.32f, 0.44f, 7);
    // The heading comes from the place, so bushes differ in their turn without a random draw.
    works_.props.add(Prop::Bush, works_.anyVariant(Prop::Bush), spot + kUp * 0.55f, along * 40, 0.36f);
  }

  void addHouse() {
    // Chosen once, because the plot below is as wide as this very variant.
    const int variant = works_.anyVariant(Prop::StationHouse);
    // Set down from platform height to the ground, behind the platform's far edge.
    const Pose pose{at(middle_, kPlatformBack + 4.55f, -kGroundBelowRail), axisAngle(kUp, facingTrack(middle_))};
    works_.props.add(Prop::StationHouse, variant, pose.position, facingTrack(middle_));
    const Patch plot = Patch::rectangle(pose, {works_.boundsOf(Prop::StationHouse, variant).size().x, 14});
    works_.claims.add(plot);
    works_.erect(Prop::SignalBox, at(to_ + 22, 9.5f), facingTrack(to_ + 22));
  }

  void addForecourt() {
    constexpr float kParkingLine = 31;
    // With its centre 24 out and 22 across, the court covers 13 to 35 from the track and 23 each
    // way along it. The parking line at 31 and the lamps at 22 from the middle fall inside.
    const Patch court = Patch::rectangle({at(middle_, 24), track_.poseAt(middle_).rotation}, {22, 46});
    works_.stains.push_back({court, Stain::Coat::Surface, palette_.isSnowy() ? palette_.soil : kAsphalt.shaded(1.35f)});
    for (const float along : spacedAlong(middle_ - 20, middle_ + 20, 3)) {
      if (works_.random.chance(0.55f)) works_.erect(Prop::ParkedCar, at(along, kParkingLine), facingTrack(along));
    }
    for (const float along : {middle_ - 22, middle_ + 22})
      works_.erect(Prop::StreetLamp, at(along, 26), facingTrack(along), 1);
    // Claimed only after the cars and lamps have been put up on it.
    works_.claims.add(court);
  }

  Works& works_;
  const StationPlan& plan_;
  const Palette& palette_;
  const Course& track_;
  // Either sign of the platform's side; every distance outward is multiplied by it.
  const float side_;
  const float from_;
  const float to_;
  const float middle_;
  /// From the middle to the last column.
  const float canopyReach_;
  SceneObject& object_;
};

}  // namespace

// Each builder lives only for its own station, but all of them add to the same works, so an
// earlier station's claims are there when the next is built.
void buildStations(Works& works) {
  for (const StationPlan& station : works.layout.plan.stations) StationBuilder(works, station).build();
}

}  // namespace lumbreck
