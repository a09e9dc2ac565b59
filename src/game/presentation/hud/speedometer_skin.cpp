/*
 * Lays drawn dials over the plain speed and distance readouts. Both `Apply` methods use
 * `attachAbove` to put a skin on the readout's parent, then build the face there. After each frame
 * the speed skin takes its number from the train's controller and works out its clock, while the
 * distance skin copies the old readout's text. That readout is hidden but must go on being
 * updated.
 */
#include "game/presentation/hud/speedometer_skin.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/game_time.h"
#include "game/missions/career/career_level_timer.h"
#include "game/missions/game_master.h"
#include "game/presentation/hud/train_control_art.h"
#include "kits/spline/spline_controller.h"

namespace lumbreck {
namespace {

constexpr Vec2 kFaceSize{400, 400};
constexpr float kKphPerUnit = 2.5f * 3.6f;
constexpr float kKilometresPerMile = 1.609344f;
constexpr float kFullScaleMph = 160;
constexpr float kPointerAtRestDegrees = 45;
constexpr float kPointerSweepDegrees = 270;

/// The new skin on the parent of `readout`, holding that parent's graphics; empty if it cannot have one or has one.
template <class Skin>
Ref<Skin> attachAbove(Ref<ui::Text> readout) {
  const Ref<ui::Box> holder = readout ? readout->box().parentBox() : nullptr;
  if (!holder || holder->object().get<Skin>()) return {};
  Skin& skin = holder->object().add<Skin>();
  // Listed before the face is built, so that the new dial is not hidden along with the old
  // graphics.
  skin.legacy = graphicsUnder(holder->object());
  return skin;
}

SceneObject& addFace(ui::Node holder, std::string name, ui::SpritePtr dial) {
  // The faces are laid out 400 units wide: a holder 200 wide gives a scale of 0.5. The absolute
  // value keeps a negative width from mirroring the face.
  const float scale = std::abs(holder.box().width()) / kFaceSize.x;
  return holder.image(std::move(name), std::move(dial)).size(kFaceSize).scale(scale).object();
}

}  // namespace

void SpeedometerSkin::Apply(Ref<GameMaster> master) {
  const Ref<SpeedometerSkin> skin = master ? attachAbove<SpeedometerSkin>(master->KPH) : nullptr;
  if (!skin) return;
  skin->master = master;
  SceneObject& face = addFace(skin->object(), "Reference Speedometer", Dial());
  skin->speed = Label(face, "0", {280, 135}, {0, 12}, 112, true);
  Label(face, "MPH", {180, 60}, {0, -67}, 40, false);
  skin->clock = Label(face, "0:00", {210, 50}, {0, -128}, 32, false);
  skin->pointer = ui::Node(face).image("Speed Pointer", Pointer()).size(kFaceSize);
  skin->onAfterFrame();
}

float SpeedometerSkin::ToMph(float controllerSpeed) {
  // A controller speed of 10 is 90 km/h, or about 55.9 mph. Reversing reads as a positive speed.
  return std::abs(controllerSpeed * kKphPerUnit) / kKilometresPerMile;
}

ui::Text& SpeedometerSkin::Label(SceneObject& parent, const std::string& text, Vec2 size, Vec2 position, int fontSize,
                                 bool bold) {
  ui::Text& label = TrainControlArt::Label(parent, text, size, position, fontSize).get<ui::Text>();
  label.style.bold = bold;
  label.color = TrainControlArt::C(246, 245, 241);
  label.shadow.enabled = false;
  return label;
}

void SpeedometerSkin::onAfterFrame() {
  if (!master) return;
  putAway(legacy);
  const float mph = master->TrainEngineController ? ToMph(master->TrainEngineController->speed()) : 0;
  speed->text = std::to_string(roundHalfToEven(mph));
  // The pointer is drawn at nine o'clock and turned from there: 45° at rest, −90° at 80 mph, and
  // −225° from 160 mph on, where the clamp stops it while the number still climbs.
  ui::Node(pointer->object()).rotate(kPointerAtRestDegrees - kPointerSweepDegrees * clamp01(mph / kFullScaleMph));

  // Time counts just while this panel is active, so the clock stands still otherwise.
  if (master->RaceBtnPanel && master->RaceBtnPanel->isActive()) elapsed += Time::delta();
  // Rounds up, so a countdown shows 0:00 only once the time is spent: 61.2 gives 1:02, 0.3 gives
  // 0:01, and a negative rest gives 0:00.
  const int seconds = std::max(0, static_cast<int>(std::ceil(clockSeconds())));
  clock->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

float SpeedometerSkin::clockSeconds() const {
  // Counts down when the level has a timer, and up when it has none.
  return master->careerLevelTimer ? master->careerLevelTimer->RemainingSeconds() : elapsed;
}

void DistanceGaugeSkin::Apply(Ref<GameMaster> master) {
  const Ref<DistanceGaugeSkin> skin = master ? attachAbove<DistanceGaugeSkin>(master->StationDistance) : nullptr;
  if (!skin) return;
  skin->source = master->StationDistance;
  SceneObject& face = addFace(skin->object(), "Reference Distance Gauge", SpeedometerSkin::DistanceDial());
  skin->value = SpeedometerSkin::Label(face, "00", {320, 145}, {0, 28}, 120, true);
  skin->value->style.minSize = 48;
  SpeedometerSkin::Label(face, "KM", {240, 72}, {0, -78}, 54, false);
  skin->onAfterFrame();
}

void DistanceGaugeSkin::onAfterFrame() {
  if (!source) return;
  value->text = source->text;
  // Changes alpha and touches, not text, so `source` can still be read in the next frame.
  putAway(legacy);
}

}  // namespace lumbreck
