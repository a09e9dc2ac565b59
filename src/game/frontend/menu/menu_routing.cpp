// From the main menu into a mode: the keys that the mode reads, and the request to the scene loader.
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/storage/prefs.h"
#include "game/frontend/menu/menu_lumbreck_train.h"
#include "game/levels/sceneloader.h"

namespace lumbreck {
namespace {

constexpr float kLoadCoverSeconds = 10;
/// For the screen to settle in portrait.
constexpr float kTurnSeconds = 2;

}  // namespace

// The first step of each mode's load. It must run before `loadsceneafterloading`, which takes its
// scene from `loadlevelnum`.
void MenuLumbreckTrain::beginLoad(int levelId) {
  cover(kLoadCoverSeconds, kPleaseWait);
  loadlevelnum = levelId;
  Prefs::setInt("playlevelnum", levelId);
  // Entering the conductor host leaves the value that shortens the menu's first banner delay
  // untouched.
  if (levelId != kConductorHostId) showAdmodeselection();
}

void MenuLumbreckTrain::loadWithBanners(int levelId) {
  beginLoad(levelId);
  ShowloadingBanners();
  loadsceneafterloading();
}

// The id is read only after the wait, so another `beginLoad` during those two seconds would change
// the scene that gets loaded.
Sequence MenuLumbreckTrain::loadInPortrait() {
  Screen::setOrientation(Orientation::Portrait);
  co_await seconds(kTurnSeconds);
  loadsceneafterloading();
}

void MenuLumbreckTrain::loadsceneafterloading() { Sceneloader::LoadScene(loadlevelnum, LoadingScrn); }

void MenuLumbreckTrain::Level_Click(int levelnum) {
  loadlevelpointer->setActive(true);
  Device::startActivityIndicator();
  loadWithBanners(levelnum);
}

void MenuLumbreckTrain::LoadLevel(int level) {
  // The loader is given only a scene id, so the chosen level travels through the preferences and
  // has to be written before the load starts.
  Prefs::setInt("Currentlevel", level);
  loadWithBanners(kTrainManagerId);
}

void MenuLumbreckTrain::LoadconductrLevel(int level) {
  // Stored with the offset `kConductorLevels.first`, whereas `loadConductorYardLevel` writes its
  // number to the same key unchanged.
  Prefs::setInt("Currentlevelconductor", level + kConductorLevels.first);
  loadWithBanners(kConductorHostId);
}

void MenuLumbreckTrain::loadConductorYardLevel(int level) {
  Prefs::setInt("Currentlevelconductor", level);
  loadWithBanners(kTrainConductorId);
}

void MenuLumbreckTrain::LoadtrafficmanagerLevel(int Trafficlevel) {
  Prefs::setInt("CurrentLevelTrafficManager", Trafficlevel);
  loadWithBanners(kTrafficHostId);
}

void MenuLumbreckTrain::LoadTrainInLevel(int Traininlevel) {
  // The stored number is offset by the host's id, so level 1 becomes `kTrackPuzzleHostId + 1`. The
  // scene loaded is still the host itself.
  Prefs::setInt("LevelLoadDB", Traininlevel + kTrackPuzzleHostId);
  beginLoad(kTrackPuzzleHostId);
  startSequence(loadInPortrait());
}

void MenuLumbreckTrain::LoadpuzzleLevel() {
  beginLoad(kTilePuzzleId);
  startSequence(loadInPortrait());
}

void MenuLumbreckTrain::loadcharselectScene() { Sceneloader::LoadScene(kCharacterSceneId, LoadingScrn); }

void loadmenuscriptfromstationmnagr::loadmenu() { Sceneloader::LoadScene(kMenuId); }

}  // namespace lumbreck
