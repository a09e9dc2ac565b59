/*
 * Registers the traffic mode's host scene and a scene for each of its levels, and builds both.
 * `buildHost` makes the controller with its manager, screens and a holder for each level;
 * `buildLevel` reads a plan, puts a board together under an inactive root and writes its captions
 * through `TrafficManager::_instance`. The host must therefore exist before a level is built.
 * Captions and countdown sit on the controller, so they serve one level after another.
 */
#include "content/scenes/traffic/traffic_scene.h"

#include <fmt/core.h>

#include "content/scenes/catalog.h"
#include "content/scenes/common/level_error.h"
#include "content/scenes/traffic/traffic_parts.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/ui/controls/slider.h"
#include "game/levels/level_ids.h"
#include "game/levels/prefab_level_environment.h"
#include "game/modes/traffic/traffic_level_data.h"
#include "game/modes/traffic/traffic_manager.h"
#include "game/theme/click_sound.h"

namespace lumbreck::traffic {
namespace {

using Result = TrafficManager::Result;

constexpr float kExplosionMetres = 14;
constexpr int kUrgentSeconds = 10;

/// On the controller: where a level writes its name.
class Captions final : public Component, public tabletop::LevelCaptions {
 public:
  explicit Captions(const LevelCaptions& captions) : LevelCaptions(captions) {}
};

/// On the controller: shows the clock in a level that has a time limit.
class Countdown final : public Component {
 public:
  Countdown(Ref<SceneObject> card, Ref<ui::Text> text) : card_(card), text_(text) {}

  // Runs on the controller and not on the card, so it goes on while the card is hidden and can
  // show it again. The card stays hidden without a level or without a time limit.
  void onFrame() override {
    const Ref<trafficLevelData> level = object().get<TrafficManager>()->trafficleveldataScript;
    const std::optional<float> left = level ? level->secondsLeft() : std::nullopt;
    card_->setActive(left.has_value());
    if (!left) return;
    // Rounds up, less a twentieth of a second: 75 seconds read 1:15, 9.04 read 0:09, and the last
    // 0.05 read 0:00.
    const int seconds = static_cast<int>(std::ceil(*left - 0.05f));
    text_->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
    text_->color = seconds <= kUrgentSeconds ? theme::kBad : theme::kText;
  }

 private:
  Ref<SceneObject> card_;
  Ref<ui::Text> text_;
};

// File, catalog entry and holder go by the same name, so the pattern must match the one in
// `LevelPlan::load`: 7 gives Traffic07.
std::string levelName(int number) { return fmt::format("Traffic{:02}", number); }

SceneObject& buildLevel(int number) {
  // A bad file throws here, before any object is made or the captions change.
  const LevelPlan plan = LevelPlan::load(number);
  // Inactive while it is put together, so that its components do not start on a half-built board.
  SceneObject& holder = SceneObject::createInactive(levelName(number));
  holder.add<PrefabLevelEnvironment>().applyRenderSettings = false;
  SceneObject& root = holder.addChild("Board");
  // The workshop refers to the local `plan`, which ends with this function, so a component must
  // not keep a reference into it.
  Workshop level{plan, {root, kBoard, plan.setting}, tabletop::addLevelCanvas(root), root.add<trafficLevelData>()};
  level.data.Totalcars = plan.cars;
  addRoads(level);
  addRailway(level);
  if (plan.teaches) addLesson(level);
  level.board.finish();
  TrafficManager::_instance->object().get<Captions>()->show(number, plan.setting);
  return holder;
}

/// A jolt that dies away.
AnimationClip cameraShake() {
  constexpr int kJolts = 14;
  constexpr float kJoltSeconds = 0.06f;
  Random random(1);
  std::vector<Keyframe<Vec3>> keys{{0, {}}};
  for (int jolt = 1; jolt <= kJolts; ++jolt) {
    // Falls evenly from about 7.4 units at the first jolt to 0 at the fourteenth, so the camera is
    // back where it began after 0.84 seconds.
    const float strength = 2 * kBoard.scale * (1 - static_cast<float>(jolt) / kJolts);
    keys.push_back({kJoltSeconds * static_cast<float>(jolt), Vec3(directionOf(random.insideCircle()) * strength, 0)});
  }
  return AnimationClip("Shake").move("", keys);
}

void addProgress(const tabletop::ModeScreen& screen, TrafficManager& manager) {
  const ui::Node room = screen.progress;
  room.icon("Sign", theme::icon(theme::Icon::Flag), theme::kGold).at(ui::kLeft, {}, Vec2(52));
  manager.carCounter = theme::heading(room, "Counted", "0", 36).at({-24, 14}, {80, 46}).align(ui::kRight);
  theme::heading(room, "Of", "/", 36, theme::kMutedText).at({33, 14}, {30, 46});
  manager.totalCars = theme::heading(room, "Needed", "", 36).at({90, 14}, {80, 46}).align(ui::kLeft);
  manager.ShowPassingCarsSlider = theme::progressBar(room, "Bar", theme::kGood).at({33, -22}, {194, 16});
  manager.ShowPassingCarsSlider->onChanged.subscribe(manager,
                                                     [](float) { theme::playInterfaceSound(sounds::kCoinTick, 0.7f); });

  const ui::Node clock = theme::card(screen.hud, "Clock").at(ui::kTopRight, {-theme::kMargin - 124, -26}, {220, 92});
  clock.icon("Sign", theme::icon(theme::Icon::Clock), theme::kGold).at(ui::kLeft, {24, 0}, Vec2(50));
  manager.object().add<Countdown>(clock.hidden(), theme::heading(clock, "TimeLeft", "").edge(ui::kRight, 120, 18));
}

void bindPanels(const tabletop::ModeScreen& screen, TrafficManager& manager) {
  manager.LoadingScreen = screen.loadingScreen;
  screen.startButton.onClick(manager, &TrafficManager::startcontinueBtn_click);
  screen.pauseButton.onClick(manager, &TrafficManager::Pause_Click);
  manager.PausePanel = screen.pause.root;
  screen.pause.onward.onClick(manager, &TrafficManager::Resume_Click);
  screen.pause.restart.onClick(manager, &TrafficManager::Restart_Click);
  screen.pause.menu.onClick(manager, &TrafficManager::Menu_Click);
  manager.FailPanel = screen.failed.root;
  manager.failureReason = screen.failed.content.object().findChild("Advice")->get<ui::Text>();
  manager.CompletePanel = screen.complete.root;
  screen.complete.onward.onClick(manager, &TrafficManager::Next_Click);
  // Both end panels share their handlers, and the bound result tells the manager from which of
  // them a click came.
  for (const auto& [panel, result] : {std::pair{screen.failed, Result::Fail}, {screen.complete, Result::Complete}}) {
    panel.restart.onClick(manager, &TrafficManager::Restart_Click_c, result);
    panel.menu.onClick(manager, &TrafficManager::Menu_Click_c, result);
  }
}

void buildHost() {
  SceneObject& controller = SceneObject::create("TrafficManager");
  auto& manager = controller.add<TrafficManager>();
  manager.camObj = tabletop::addView(kBoard).add<Animator>(playing(cameraShake()));
  // Left on, the animator would shake the view as soon as the scene opens.
  manager.camObj->setEnabled(false);
  manager.FailedEffect = tabletop::addExplosion(controller, kExplosionMetres * kBoard.scale);

  const tabletop::ModeScreen screen =
      tabletop::addModeScreen(kClearCoins, "A train hit a car. Close the gates as soon as the warning shows.");
  controller.add<Captions>(screen.captions);
  // Stands until `buildLevel` replaces it, and so is what remains on show when a level's file
  // cannot be read.
  screen.captions.show(1, {.title = "Line closed", .goal = "This level could not be loaded."});
  bindPanels(screen, manager);
  addProgress(screen, manager);
  addLevelErrorScreen();
  // Holder 0 goes without a level name, so that a level's number is also its index in the list.
  for (int number = 0; number <= kTrafficLevels.count(); ++number) {
    auto& holder = controller.addInactiveChild(fmt::format("Holder {}", number)).add<Tld>();
    if (number > 0) holder.LevelName = levelName(number);
    manager.TrafficLevelDataGObjs.emplace_back(holder);
  }
}

}  // namespace

void registerScenes() {
  catalog::addScene(kTrafficHostId, kTrafficManagerSceneName, buildHost);
  // The builder runs after this loop has ended, so it must capture `number` by value.
  for (int number = 1; number <= kTrafficLevels.count(); ++number) {
    catalog::addLevel(kTrafficHostId + number, levelName(number), kTrafficManagerSceneName, catalog::Mounting::IntoHost,
                      [number]() -> SceneObject& { return buildLevel(number); });
  }
}

}  // namespace lumbreck::traffic
