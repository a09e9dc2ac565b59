// The mission manager's part in a scored run: setting up comfort, timer, tracker and cards, and recording the comfort.
#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/levels/level_identity.h"
#include "game/missions/cards/career_mission_complete_ui.h"
#include "game/missions/cards/career_overlay_card_ui.h"
#include "game/missions/career/career_level_timer.h"
#include "game/missions/career/career_mission_tracker.h"
#include "game/missions/career/passenger_comfort_manager.h"
#include "game/missions/career/passenger_comfort_ui.h"
#include "game/missions/game_master.h"

namespace lumbreck {
namespace {

// A HUD placed here becomes a sibling of the driving controls. With no controls, or controls
// without a parent, the canvas that Scenes::find returns serves instead, and the result is null
// when there is none.
Ref<SceneObject> hudParentOf(Ref<SceneObject> controls) {
  if (controls && controls->parent()) return controls->parent();
  const Ref<ui::Canvas> canvas = Scenes::find<ui::Canvas>();
  return canvas ? Ref<SceneObject>(canvas->object()) : nullptr;
}

}  // namespace

void GameMaster::SetupPassengerComfort() {
  if (!careerMissionTracker) careerMissionTracker = object().get<CareerMissionTracker>();
  // Comfort counts unless a tracker says otherwise, so an object without a tracker still gets it.
  // A manager that is already attached stays and is initialized even when comfort is off, but then
  // without a HUD.
  const bool usesComfort = !careerMissionTracker || careerMissionTracker->includePassengerComfort;
  if (!passengerComfortManager) passengerComfortManager = object().get<PassengerComfortManager>();
  if (!passengerComfortManager && usesComfort) passengerComfortManager = object().add<PassengerComfortManager>();

  const bool isCareer = PassengerComfortManager::IsCareerMode();
  if (passengerComfortManager) {
    const bool showsHud = usesComfort && (isCareer || passengerComfortManager->forceEnable);
    passengerComfortManager->Initialize(
        *this, showsHud ? PassengerComfortUI::AttachToCanvas(hudParentOf(RaceBtnPanel)) : nullptr);
  }
  // Must come after the comfort setup, because setUpScoring hands passengerComfortManager to the
  // tracker. It can still be null there, when the tracker leaves comfort out and no manager was
  // attached.
  if (isCareer || (careerMissionTracker && careerMissionTracker->enableForPrefabMode)) setUpScoring();
}

void GameMaster::setUpScoring() {
  careerLevelTimer = object().getOrAdd<CareerLevelTimer>();
  if (!careerMissionTracker) careerMissionTracker = object().add<CareerMissionTracker>();
  // Set before Initialize, so that the tracker already has its timer when it runs.
  careerMissionTracker->levelTimer = careerLevelTimer;
  careerMissionTracker->Initialize(*this, passengerComfortManager);

  careerMissionCompleteUI = CareerMissionCompleteUI::AttachOrGet(MissionComplete);
  careerPauseCardUI = CareerOverlayCardUI::AttachOrGet(PausePanel, CareerOverlayCardUI::Kind::Pause);
  careerFailedCardUI = CareerOverlayCardUI::AttachOrGet(MissionFailed, CareerOverlayCardUI::Kind::Failed);
}

// Keeps the best comfort per level and, for a run the tracker did not score, pays the comfort
// bonus: payForCompletion passes false for a scored run, whose coins come from
// EvaluateAndApplyRewards. With 80 stored, a run at 75 leaves the record alone.
void GameMaster::recordComfort(bool paysBonus) {
  if (!passengerComfortManager || !passengerComfortManager->IsActive()) return;
  const float comfort = passengerComfortManager->CurrentComfort();
  const std::string key = fmt::format("CareerComfort_{}", LevelIdentity::CurrentId());
  if (comfort > Prefs::getFloat(key)) Prefs::setFloat(key, comfort);
  if (!paysBonus) return;

  const int bonus = passengerComfortManager->CalculateBonusCoins();
  if (bonus > 0) Prefs::addInt("ScoreDB", bonus);
  if (const Ref<PassengerComfortUI> hud = passengerComfortManager->ComfortUI()) {
    hud->ShowMissionCompleteBadge(MissionComplete, comfort, bonus, passengerComfortManager->GetRatingLabel());
  }
}

}  // namespace lumbreck
