// The main menu's controller: shows one panel at a time, sells trains, pays rewards and sends the player into a mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Scrollbar;
class Text;
}  // namespace ui
class AudioClip;
class Camera;
class LevelUnlock;
class TrainCustomization;
struct Sprite;

/// It sits on the menu's camera, beside an audio source. The public operations are the handlers of the menu's buttons.
class MenuLumbreckTrain final : public Component {
 public:
  using Objects = std::vector<Ref<SceneObject>>;

  /// What the next rewarded video pays.
  enum class Reward { Coins, ManagerLevel, ConductorLevel, TrafficLevel, DrivingLevel, Color, Train, TrackLevel };

  static inline Ref<MenuLumbreckTrain> _instance;
  /// Set by the tile puzzle and by the track puzzle on their way back here.
  static inline PerRun<bool> Level2dLoadBool;
  static inline PerRun<bool> TrainInControlLoadBool;
  static inline PerRun<bool> show1stimeappopen;

  // Panels (menu_lumbreck_train.cpp)

  void menupanelshow();
  void Play_Click();
  void SelectTrainBack_Click() { showPanel(MenuPanel); }
  void SelectModeBackBtn_Click();
  void SelectChallangeBtn_Click() { openList(ChallangeModeLevelsPanel, "Loading Career Levels..."); }
  void SelectCareerBtn_Click() { openList(CarreerModeLevelsPanel, "Loading Challenging Levels ..."); }
  void SelectCargoBtn_Click() { openList(CargoModeLevelsPanel, "Loading Cargo Levels..."); }
  void SelectRacingBtn_Click() { openList(RacingModeLevelsPanel, "Loading Racing Levels..."); }
  void SelectLoadingCargoBtn_Click() { openList(LoadingCargoLevelsPanel, "Loading Cargo Load Levels ..."); }
  void SelectCraneLoadingBtn_Click() { openList(CraneloadingLevelsPanel, "Loading Crane Levels..."); }
  void TrainconductoreBtn_Click() { openList(conductorLevelsPanel, "Loading Conductor Levels ..."); }
  void SelectTrafficManagerBtn_Click() { openList(TrafficManagerLevelsPanel, "Loading traffic Manager Levels ..."); }
  void SelectTrainincontrolBtn_Click() { openList(TrainInControlLevelsPanel, "Loading Train In Control Levels ..."); }
  /// Hides every panel: the scene shows this mode's list itself.
  void TrainMAnagerBtn_Click() { openList({}, "Loading Train Manager Levels ..."); }
  void LevelSelectionBackBtn_Click();
  void levelslideRight(int rightSliderNum) { slideList(rightSliderNum, 1); }
  void levelslideLeft(int leftSliderNum) { slideList(leftSliderNum, -1); }
  void driverselectionback();
  void driverselectionskip();

  // Settings, links and quitting (menu_settings.cpp). A switch's button is named for the state it shows.

  void Option_Click();
  void OptionBack_Click();
  void SoundBtn_ClickYes() { switchSound(false); }
  void SoundBtn_ClickNO() { switchSound(true); }
  void VibrationBtn_ClickYes() { switchVibration(false); }
  void VibrationBtn_ClickNo() { switchVibration(true); }
  void EnglishLanguage();
  void ChineseLanguage();
  void FBBtn_Click() { share(0); }
  void g_plusBtn_Click() { share(1); }
  void TwitterBtn_Click() { share(2, "&text=Lumbreck"); }
  void MoreGames_Click();
  void CrossAdButton_Click();
  void quitpanel();
  void Quit_YesBtn();
  void Quit_No();

  // Into the modes (menu_routing.cpp)

  /// A driving level, by its id.
  void Level_Click(int levelnum);
  /// The train manager's and the conductor's levels count from 0.
  void LoadLevel(int level);
  void LoadconductrLevel(int level);
  /// A level of the conductor's yard, the train manager's second scene, which shares the conductor's progress.
  void loadConductorYardLevel(int level);
  /// The traffic manager's and the track puzzle's count from 1.
  void LoadtrafficmanagerLevel(int Trafficlevel);
  void LoadTrainInLevel(int Traininlevel);
  void LoadpuzzleLevel();
  void loadcharselectScene();
  void loadsceneafterloading();

  // Rewards and advertisements (menu_rewards.cpp)

  /// These five only say what is wanted; `suretyBtnNo` asks for the video.
  void RewardUnlockCareer_click(int Rewrdlevel);
  void RewardUnlockTrainmngrlevels_click(int Rewrdtrafficlevel);
  void RewardUnlockConductorlevels_click(int Rewrdconductorlevel);
  void RewardUnlockTrafficlevels_click(int RewrdTrafficlevel);
  void RewardUnlockTrainInlevels_click(int RewrdTrainInlevel);
  void suretyBtnNo() { requestVideo(trafficrewarmode); }
  void RewardUnlockTrain_click() { requestVideo(Reward::Train); }
  void get500coinsonrewardvideo() { requestVideo(Reward::Coins); }
  void requestVideo(Reward reward);
  void GiveReward();
  void CheckLockLevels();
  void showAd();
  Sequence showaddelay();
  void Unlocktrain_Click();
  void UnlockAllLevel_20kcoins_ForTesting();

  // The garage's carousel (menu_garage.cpp)

  void SelectNext_Click();
  void SelectBack_Click();
  void SelectTrain_Click();
  void Trainreward();
  static void freetrains2and5();
  void showCoins();

  Ref<SceneObject> MenuPanel;
  Ref<SceneObject> TrainSelectionPanel;
  Ref<SceneObject> ModePanel;
  Ref<SceneObject> CarreerModeLevelsPanel;
  Ref<SceneObject> ChallangeModeLevelsPanel;
  Ref<SceneObject> CargoModeLevelsPanel;
  Ref<SceneObject> RacingModeLevelsPanel;
  Ref<SceneObject> LoadingCargoLevelsPanel;
  Ref<SceneObject> conductorLevelsPanel;
  Ref<SceneObject> CraneloadingLevelsPanel;
  Ref<SceneObject> TrafficManagerLevelsPanel;
  Ref<SceneObject> TrainInControlLevelsPanel;
  Ref<SceneObject> SettingsPanel;
  Ref<SceneObject> PanelQuit;
  Ref<SceneObject> InternetMsg;
  Ref<SceneObject> coinsobj;
  Ref<ui::Text> ScoreText;
  /// Carries an `OFF_LoadingPanel`.
  Ref<SceneObject> LoadingScrn;
  Ref<ui::Text> Loadingtxt;
  Ref<SceneObject> loadlevelpointer;
  std::vector<Ref<ui::Scrollbar>> levelslider;
  std::vector<float> Slidevalue;

  Ref<SceneObject> SondOffBtn;
  Ref<SceneObject> SondONBtn;
  Ref<SceneObject> BackgroundMusic_;
  Ref<SceneObject> VibrationOffBtn;
  Ref<SceneObject> VibrationONBtn;
  std::shared_ptr<AudioClip> btn_click;

  Ref<SceneObject> mainmenuCanvas;
  Ref<SceneObject> driverselectcanvas;
  Ref<SceneObject> driverselectstuff;
  /// Carries an animator.
  Ref<SceneObject> modepanelAnim;
  Ref<SceneObject> modepanelhandimg;

  Ref<SceneObject> suretypanelTm;
  Ref<SceneObject> suretypanelCm;
  Ref<SceneObject> suretypaneltrfc;
  Ref<SceneObject> suretypanelTrnIn;
  /// Locks are listed by their level's index, and reward buttons by its number, which is one more. The traffic
  /// manager lists both by index. Entries may be empty.
  Objects LockBtnTrainMAnger;
  Objects RewardBtnTrainMAnger;
  Objects lockBtnCTMangr;
  Objects RewardBtnCTMangr;
  /// The yard's levels open as the conductor's do, and have no reward buttons.
  Objects yardLocks;
  Objects LockLevelTn;
  Objects RewardBtn_TrainInlevels;
  Objects Lockstrafficlevel;
  Objects RewardBtntrafficlevel;

  /// The train on show.
  int counter = 0;
  Objects Trains;
  Ref<SceneObject> selectBtn;
  std::shared_ptr<Sprite> selectbtnsprite;
  std::shared_ptr<Sprite> Buybtnsprite;
  Ref<ui::Text> SelectBtnText;
  Ref<ui::Text> PriceText;
  Ref<SceneObject> trainrewardbtn;
  Ref<ui::Text> rewardvideoNumtxt;
  Ref<SceneObject> NotEnoughCashObj;
  Ref<SceneObject> colorpanel;
  Ref<TrainCustomization> traincustomizationScript;

 private:
  static constexpr float kPanelChangeSeconds = 2.5f;
  static constexpr const char* kPleaseWait = "Loading Please wait ...";

  void onEnable() override;
  void onStart() override;
  void onFrame() override;
  void checkrepeat();
  static void writeFirstRunDefaults();
  static void dismissTilePuzzleSound();

  void showPanel(Ref<SceneObject> shown);
  void openList(Ref<SceneObject> panel, std::string caption);
  void cover(float seconds, std::string caption);
  void setCoverSeconds(float seconds);
  void slideList(int slider, float direction);
  void leaveDriverSelection();
  Sequence startanimation();

  void showSound(bool on);
  void showVibration(bool on);
  void switchSound(bool on);
  void switchVibration(bool on);
  void playClick();
  static void share(int network, const std::string& extra = {});

  void beginLoad(int levelId);
  void loadWithBanners(int levelId);
  Sequence loadInPortrait();

  void startAdvertising();
  void showmenubanner();
  static void ShowloadingBanners();
  static void showAdmodeselection();

  void showTrain(int train);
  void showOffer();

  Ref<Camera> menucam;
  Ref<LevelUnlock> LvlunlckScript;
  bool oncemenupanleshow = false;
  int loadlevelnum = 0;
  Reward trafficrewarmode = Reward::Coins;
  // The argument of the last request of each kind.
  int rewardlevelwatched = 0;
  int trainmanagerewardwatch = 0;
  int ConductorRewardwatch = 0;
  int TrafficRewardwatch = 0;
  int TrainInRewardwatch = 0;
};

/// For other scenes: the plain way back to the menu.
class loadmenuscriptfromstationmnagr final : public Component {
 public:
  void loadmenu();
};

}  // namespace lumbreck
