// The manager of one driving level: its start, readouts, stops and doors, junction choice, ending, pause and leaving.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"
#include "game/train/rules/junction_side.h"

namespace lumbreck {

namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui

class Animator;
class CameraControllerScript;
class CareerLevelTimer;
class CareerMissionCompleteUI;
class CareerMissionTracker;
class CareerOverlayCardUI;
class PassengerComfortManager;
class SmoothFollowScript;
class SplineController;
class TrainCollisionScript;
class TrainMove;

/// It holds the level still until the start button, then polls the trigger rules of the selected rig twice a second.
/// Objects that only some levels have (stations, walkers, hints) and the rigs that are not selected may be left empty.
class GameMaster : public Component {
 public:
  static constexpr int kRigCount = 6;
  static constexpr int kCarsInRig = 5;
  enum class Outcome { None, Completed, Failed };

  static inline Ref<GameMaster> _instance;

  /// The first outcome of a run stands.
  Outcome outcome() const { return outcome_; }
  Ref<TrainCollisionScript> GetActiveTrainCollisionScript() const;
  /// Neither paused nor all but frozen.
  static bool timeRuns();
  /// Time runs and the driving controls are shown.
  bool isPlayerDriving() const;
  /// The engine's speed at this moment, in km/h.
  float speedKph() const;
  void checkrepeat();
  /// Starts the repeating timer of `checkrepeat`.
  void startPolling();

  // Start

  void startcontinueBtn_click();
  /// Opens the throttle fully.
  void AutoStart();
  void OFFMsgBox();
  void ReduceSpeedMsg_Disable();
  /// Shows or hides `TrafficSignal` and `Greenlight` together; with both on, the signal is green.
  void showSignalLamps(bool shown) const;
  void TrackSlider_PointerDownClick() { sliderClickBool = true; }
  void TrackSlider_PointerUpClick() { sliderClickBool = false; }

  // Stops

  void DoorsOpenAll();
  void DoorsClosedAll();
  void doorsCloseAllDelay();
  void TrainMoveAgain();
  /// The prompt after an intermediate stop or an animal crossing.
  void continue_click();
  void cranecontiune_click();
  /// The prompt after an intermediate stop: takes it away and gives the driving controls back.
  void stationcontiune_click();

  // Junctions

  void TrainMoveRight();
  void TrainMoveLeft();
  void chooseSide(JunctionSide side);
  JunctionSide chosenSide() const { return Right ? JunctionSide::Right : JunctionSide::Left; }
  /// Remembers the side and shows it on the turn lamps.
  void TurnRightNew(bool right);
  void showTurnLamp(JunctionSide side, bool lit) const;
  /// The arrow over that side's button and its call for attention, which only the first career levels use.
  void showJunctionHint(JunctionSide side, bool shown) const;
  /// Sets the switch of the `number`-th junction, counted from 1, if there is one.
  void setJunction(int number, bool useJunction) const;

  // Ending

  void MissionCompleteMsg();
  void Unloadcomplete() { MissionCompleteMsg(); }
  void EnvironmentDestroy();
  void delaypanelcomplete();
  void Rate_Us();
  void RateLater();

  // Pause and leaving

  void Pause_Click();
  void Resume_Click();
  void delaypause();
  void Restart_Click();
  void Menu_Click();
  void BtnRestart_PauseClick();
  void BtnMenu_PauseClick();
  void Next();
  void restart();
  void loadmain();
  void next_new();

  // Advertising

  /// The top banner.
  void showsmallbanners();
  /// These two show and hide the small banner.
  void ShowRectbanner();
  void RectHideBannerGMS();
  void showads();
  Sequence CallInterstitialAdcongrats();
  void LP_Cross_PROMO_Click();
  void LC_Cross_PROMO_Click();
  void LF_Cross_PROMO_Click();

  void onWake() override;
  void onStart() override;
  void onStep() override;
  void onAfterFrame() override;
  void onBackground(bool inBackground) override;
  void onDisable() override;

  // The train, by the preference `SelectTrain`

  std::array<Ref<SceneObject>, kRigCount> TrainModels;
  std::array<Ref<TrainCollisionScript>, kRigCount> TrainCollisionScriptScript;
  /// The engine's and then the coaches', with the bools "DoorOpen" and "DoorClosed".
  std::array<std::array<Ref<Animator>, kCarsInRig>, kRigCount> doorAnimators;
  /// Trains 0 to 2 have a group of their own; the others use the first.
  std::array<Ref<SceneObject>, 3> StaticPassangers;
  Ref<SplineController> TrainEngineController;
  /// The point on the train from which the distance is measured.
  Ref<SceneObject> TrainObj;
  Ref<TrainMove> trainmoveScriipt;

  // The level

  /// The first station, and the destination after the intermediate stop.
  Ref<SceneObject> TargetObj;
  Ref<SceneObject> TargetObjMulti;
  /// The objects with the junctions' switches, in the order of their triggers.
  std::vector<Ref<SceneObject>> TrackChangeObject;
  Ref<SceneObject> StationDistinationPoint;
  Ref<SceneObject> stationfullstop;
  Ref<SceneObject> PassangerExit;
  Ref<SceneObject> StationDistinationPointMulti;
  Ref<SceneObject> stationfullstopmulti;
  Ref<SceneObject> MissionFailedColliderMulti;
  Ref<SceneObject> EnterPassangerMulti;
  Ref<SceneObject> ExitPassangerMulti;
  /// Destroyed soon after completion.
  Ref<SceneObject> Environment;

  // The driving screen

  Ref<ui::Text> KPH;
  Ref<ui::Image> FillKPH;
  Ref<ui::Text> StationDistance;
  Ref<ui::Slider> DistanceScrolbar;
  Ref<SceneObject> TrafficSignal;
  Ref<SceneObject> Greenlight;
  /// The junction buttons; the manager subscribes to them itself.
  Ref<ui::Button> RightIndicator;
  Ref<ui::Button> LeftIndicator;
  Ref<Animator> rightbtnanim;
  Ref<Animator> leftbtnanim;
  Ref<ui::Image> RightTurn_Image;
  Ref<ui::Image> LeftTurn_Image;
  Ref<SceneObject> RightTxt;
  Ref<SceneObject> LeftTxt;
  /// The driving controls.
  Ref<SceneObject> RaceBtnPanel;
  Ref<SceneObject> CloseDoorBtn;
  Ref<SceneObject> OpenDoorBtn;
  Ref<SceneObject> ReduceSpeedMsg;
  Ref<SceneObject> continue_panel;
  Ref<SceneObject> fingeruP;
  Ref<SceneObject> MsgBox;
  Ref<SceneObject> MissionFailed;
  Ref<SceneObject> MissionComplete;
  Ref<SceneObject> PausePanel;
  Ref<SceneObject> RateUs_Panel;
  /// Covers the level until the start button, and again when leaving.
  Ref<SceneObject> LoadingScreen;
  /// Played on this object's audio source.
  AudioClipPtr btn_click;

  // Scoring. They are found or added at the start, and stay empty in levels that do not use them.

  Ref<PassengerComfortManager> passengerComfortManager;
  Ref<CareerLevelTimer> careerLevelTimer;
  Ref<CareerMissionTracker> careerMissionTracker;
  Ref<CareerMissionCompleteUI> careerMissionCompleteUI;
  Ref<CareerOverlayCardUI> careerPauseCardUI;
  Ref<CareerOverlayCardUI> careerFailedCardUI;

  // Cameras

  /// Carries a camera and a `SmoothFollowScript`.
  Ref<SceneObject> MainStaticCamera;
  /// Shows the intermediate station while the doors are open.
  Ref<SceneObject> ExitCamera0;
  Ref<CameraControllerScript> camctrlr_script;
  /// The final stop was made: the rig shows its exit camera.
  bool ExitCamBool = false;

  // The animal crossing, whose camera goes from `mainstaticampos` to `campos`, watches `camtarget` and comes back

  Ref<SceneObject> tempcammelobj;
  Ref<SmoothFollowScript> smoothfollowscript;
  Ref<SceneObject> mainstaticampos;
  Ref<SceneObject> campos;
  Ref<SceneObject> camtarget;
  bool cameramove = false;
  bool farwardcam = false;
  bool backwardcam = false;
  bool lookatobj = false;

  // State

  float kph = 0;
  /// In a straight line to `TargetObj`: now and at the start in metres, and as displayed in kilometres.
  float Distance = 0;
  float TotalDistnace = 0;
  float DistnaceinKM = 0;
  /// The junction side last chosen.
  bool Right = false;
  bool sliderClickBool = false;
  bool ReduceSpeedShowBool = true;
  /// While set, the time scale is put back to 0 after every frame.
  bool IsAlreadyPaused = false;
  /// The level is complete: the distance stands and the doors no longer open.
  bool EnvironmentDstroybool = false;
  /// The train is about to leave an intermediate stop.
  bool multistation = false;
  bool leavingLevel = false;

 private:
  using Step = void (GameMaster::*)();

  void showSelectedTrain();
  void hidePanels();
  void setUpControls();
  void SetupPassengerComfort();
  void setUpScoring();
  void warnOfStationAhead();
  void moveCrossingCamera();

  void setDoors(bool open);
  void openAtIntermediateStation(TrainCollisionScript& rules);
  void openAtFinalStation(TrainCollisionScript& rules);
  void leaveIntermediateStation(TrainCollisionScript& rules);
  void dismissPrompt() const;

  bool failureIsRaised() const;
  void failMission();
  void payForCompletion();
  void recordComfort(bool paysBonus);
  void offerRatingOrBanner();

  void playClick() const;
  void releasePause();
  void BeginLeavingLevel();
  /// Covers the level and makes `request` a second later; false when the level is being left already.
  /// `destination` is the level that `request` asks for, which the loading screen names from the start.
  bool leave(Step request, int destination);
  bool leaveToRestart();
  bool leaveForMenu();
  Sequence RunAfterRealtime(float delaySeconds, Step action);
  Sequence Load();

  static void showCompletionAd();
  static void showPauseAd(std::string_view remoteSwitch);
  /// Reports an event to analytics after a second of game time.
  Sequence callfierbase(std::string firbasemsg);

  Outcome outcome_ = Outcome::None;
  bool doorsSfxOpen = false;
  bool failSfxPlayed = false;
  bool raceBtnPanelWasActive = true;
  std::optional<float> scaleBeforeBackground_;
};

}  // namespace lumbreck
