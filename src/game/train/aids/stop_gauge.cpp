/*
 * Draws the distance ahead as a bar on which the left end is the train's front and the right end
 * is StopApproach::Range. One call to build makes the whole tree of parts and leaves it hidden;
 * each call to show then switches it on and refreshes segments, label and marker from a single
 * StopApproach. Everything on the bar gets its x from placeOnBar, so segments, ticks and marker
 * stay in step. The gauge looks for its place above the speedometer when it is enabled, not at
 * every refresh.
 */
#include "game/train/aids/stop_gauge.h"

#include <fmt/core.h>

#include <optional>

#include "game/missions/career/passenger_comfort_ui.h"
#include "game/missions/game_master.h"
#include "game/train/aids/aid_canvas.h"

namespace lumbreck {
namespace {

constexpr int kOwnCanvasOrder = 40;
constexpr Vec2 kDefaultPlace{0, 190};
constexpr float kGapAboveSpeedometer = 8;
// In bar units, not metres: a segment this thin or thinner is hidden instead of leaving a sliver.
constexpr float kNarrowestSegment = 0.5f;
constexpr float kSlowestMarked = 0.1f;
constexpr int kTickMetres[] = {50, 150};
constexpr float kCaptionDrop = -12;
constexpr float kMarkerCaptionDrop = -9;
/// How far the marker's caption may reach past the ends of the bar, and how near it may come to a tick's.
constexpr float kCaptionOverhang = 18;
constexpr float kCaptionGap = 6;

constexpr Color kInk{0.90f, 0.92f, 0.95f};
// Indexed by the numeric value of StopBand, so the order here must follow that enum.
constexpr Color kMarkerColors[] = {kWhite, {0.27f, 1, 0.48f}, {1, 0.84f, 0.12f}, {1, 0.35f, 0.27f}};

// Anything behind the front lands on 0 and anything beyond the range on BarW; half the range gives
// 200.
float placeOnBar(float metres) { return clamp01(metres / StopApproach::Range) * StopGauge::BarW; }

std::string distanceLabel(const StopApproach& approach) {
  // Band 0 is the verdict on a train standing where it is now, so metres are shown only while the
  // green zone is still ahead.
  switch (approach.bandAt(0)) {
    case StopBand::Short: return fmt::format("{} m", roundHalfToEven(approach.greenStart));
    case StopBand::Green: return "GREEN";
    case StopBand::Yellow: return "YELLOW";
    case StopBand::Past: break;
  }
  return "PAST";
}

void showSegment(SceneObject& segment, float from, float to) {
  // Both ends are clamped before subtracting: a zone that reaches beyond the range is cut at the
  // bar's end, and one wholly beyond it has width 0 and disappears.
  const float width = std::max(placeOnBar(to) - placeOnBar(from), 0.f);
  segment.setActive(width > kNarrowestSegment);
  ui::Box::of(segment).place(ui::kLeft, {placeOnBar(from), 0}, {width, StopGauge::BarH});
}

std::optional<Rect> speedometerOnScreen(const GameMaster& master) {
  // Grows to enclose both parts of the readout; it stays empty when neither is there and active,
  // and the caller then keeps its default place.
  std::optional<Rect> whole;
  for (const Ref<ui::Graphic>& part : {Ref<ui::Graphic>(master.KPH), Ref<ui::Graphic>(master.FillKPH)}) {
    if (!part || !part->object().isActive()) continue;
    const Rect rect = part->box().screenRect();
    whole = whole ? Rect{glm::min(whole->min, rect.min), glm::max(whole->max, rect.max)} : rect;
  }
  return whole;
}

}  // namespace

StopGauge& StopGauge::build(Ref<GameMaster> master) {
  const Ref<ui::Canvas> screen = master && master->KPH ? ui::Canvas::rootOf(master->KPH->object()) : nullptr;
  const ui::Node parent = screen ? ui::Node(screen->object()) : addAidCanvas("StopGaugeCanvas", kOwnCanvasOrder);
  const ui::Node root = parent.image("StopGauge", PassengerComfortUI::GetPillSprite(), {0.05f, 0.06f, 0.08f, 0.88f});
  // First, so that the cards and notices of the same canvas cover it.
  root.hidden().object().setSiblingIndex(0);
  auto& group = root.object().add<ui::Group>();
  group.interactable = false;
  group.takesTouches = false;

  auto& gauge = root.object().add<StopGauge>();
  // Set while the root is still hidden, because onEnable reads it to find the speedometer.
  gauge.master_ = master;
  // Kept only for a canvas made here, since onDestroy destroys it; the shared screen canvas must
  // outlive the gauge.
  if (!screen) gauge.ownCanvas_ = parent;
  gauge.buildParts();
  return gauge;
}

void StopGauge::buildParts() {
  const ui::Node root(object());
  const ui::Node bar = root.panel("Bar", {0.17f, 0.19f, 0.23f}).at(ui::kLeft, {30, 5}, {BarW, BarH});
  greenSeg = bar.panel("Green", {0.18f, 0.85f, 0.40f});
  yellowSeg = bar.panel("Yellow", {0.95f, 0.76f, 0.10f});
  root.image("Train", arrowSprite(), {0.89f, 0.70f, 0.11f}).at({22, 5}, {16, 22}).box().setAnchors(ui::kLeft);
  buildMarker(bar.object());
  for (const int metres : kTickMetres) {
    const ui::Node tick = bar.text(fmt::format("Tick{}", metres), fmt::format("{} m", metres), 13);
    tick.color({0.60f, 0.64f, 0.70f}).singleLine().align(ui::kTop);
    // Anchored to the left end like the marker, so that showMarker can compare a tick's x directly
    // with its own.
    tick.at({placeOnBar(static_cast<float>(metres)), kCaptionDrop}, {60, 18}).box().setAnchors(ui::kBottomLeft);
    ticks_.push_back(tick);
  }
  distText = root.text("Distance", "", 22, kInk).bold().singleLine().align(ui::kLeft).at(ui::kLeft, {442, 5}, {90, 30});
}

void StopGauge::buildMarker(SceneObject& bar) {
  const ui::Node line = ui::Node(bar).panel("Marker", kWhite).size({3, 28});
  line.box().setAnchors(ui::kLeft);
  marker = line;
  cap_ = line.image("Cap", triSprite()).at({0, 2}, {12, 8});
  cap_->box().setAnchors(ui::kTop);
  markerText = line.text("MarkerText", "", 15, kInk).singleLine().align(ui::kTop).size({160, 20});
  markerText->box().setAnchors(ui::kBottom);
}

void StopGauge::onEnable() {
  ui::Box& box = ui::Box::of(object());
  box.place(ui::kBottom, kDefaultPlace, {GaugeW, GaugeH});
  if (const std::optional<Rect> dial = master_ ? speedometerOnScreen(*master_) : std::nullopt) {
    // The gap is in canvas units and the position in screen units, hence the scale: at 1.5 the gap
    // of 8 becomes 12.
    box.setScreenPosition({dial->center().x, dial->max.y + kGapAboveSpeedometer * box.placement().scale().y});
  }
}

void StopGauge::onDestroy() {
  if (ownCanvas_) ownCanvas_->destroy();
}

void StopGauge::show(const StopApproach& approach, bool braking) {
  object().setActive(true);
  showSegment(*greenSeg, approach.greenStart, approach.greenEnd);
  showSegment(*yellowSeg, approach.greenEnd, approach.yellowEnd);
  distText->text = distanceLabel(approach);
  showMarker(approach, braking);
}

void StopGauge::showMarker(const StopApproach& approach, bool braking) {
  const bool moving = approach.speed > kSlowestMarked;
  const float place = placeOnBar(approach.brakingDistance());
  marker->object().setActive(moving);
  marker->box().setPosition({place, 0});
  marker->color = cap_->color = kMarkerColors[static_cast<int>(approach.bandAt(approach.brakingDistance()))];
  markerText->text = braking ? "Stop here" : "If you brake now";

  // The caption shares its line with the ticks: it stays on the gauge, and those in its way give place.
  const float half = markerText->preferredWidth() / 2;
  // With a caption 100 wide, half is 50 and the middle stays within 32 to 368; a marker at 10 gets
  // its caption at 32, which is 22 to its right. The limits would cross, which std::clamp does not
  // allow, for a caption wider than 436.
  const float middle = std::clamp(place, half - kCaptionOverhang, BarW + kCaptionOverhang - half);
  markerText->box().setPosition({middle - place, kMarkerCaptionDrop});
  for (const Ref<ui::Text>& tick : ticks_) {
    // Free space between the two captions: centres 60 apart with half widths 40 and 15 leave 5,
    // too little for the gap of 6, so that tick is hidden. For a standing train the marker's
    // caption is hidden with the marker, and the ticks all show.
    const float room = std::abs(tick->box().position().x - middle) - half - tick->preferredWidth() / 2;
    tick->object().setActive(!moving || room > kCaptionGap);
  }
}

}  // namespace lumbreck
