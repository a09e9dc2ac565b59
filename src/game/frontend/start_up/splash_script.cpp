/*
 * Sets up the run and leads from the consent flow to the main menu. Starting fixes the frame rate,
 * the quality level and the character file. `ContinueBtn` then queues the services: advertisements
 * and the animation come on together, analytics half a second later. The animation's end calls
 * `loadmenuScene`, which may switch on the boards and loads the menu after one more second. The
 * boards depend on the analytics object, so that reference matters even at the last step.
 */
#include "game/frontend/start_up/splash_script.h"

#include <algorithm>
#include <array>

#include "engine/core/game_time.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/render_settings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/json.h"
#include "engine/storage/json_writer.h"
#include "engine/storage/prefs.h"
#include "game/levels/sceneloader.h"
#include "game/services/custom_analytics.h"
#include "game/services/service_keys.h"

namespace lumbreck {
namespace {

constexpr int kFrameRate = 60;
constexpr float kAnalyticsDelaySeconds = 0.5f;
constexpr float kMenuDelaySeconds = 1;
/// Memory above each of these, in MB, is worth one more quality level.
constexpr std::array kMemoryStepsMb{2048, 3072, 5120};
constexpr std::string_view kUnclaimedCharacters = "kept";

bool holdsNoCharacters(const std::string& path) {
  try {
    return Json::load(path)["SavedCharacters"].items().empty();
  } catch (const JsonError&) {
    // A file that cannot be parsed counts as holding characters, so it is set aside rather than
    // treated as empty.
    return false;
  }
}

}  // namespace

void SplashScript::onWake() { Time::setScale(1); }

void SplashScript::onStart() {
  Time::setScale(1);
  Screen::setKeptAwake(true);
  firsttimecharacterselection();
  qualitysettings();
  Screen::setVerticalSync(false);
  Screen::setTargetFrameRate(kFrameRate);
}

void SplashScript::firsttimecharacterselection() {
  // Any value but 0 means a character has been saved, and the file is then left untouched.
  if (Prefs::getInt("1stTimeCharacterSelection") != 0) return;
  const std::string path = savedDataPath("CharacterCustomizer.json");
  const bool exists = fileExists(path);
  // Preferences lost together with their copy say that no character was ever saved, and the file may belie them.
  if (exists && !holdsNoCharacters(path)) {
    // This has to come before the write below, which goes to the same path.
    const std::optional<std::string> aside = setFileAside(path, kUnclaimedCharacters);
    Log::warning("The saved characters were kept as {}, since the preferences say that none was saved",
                 aside.value_or(path));
  }
  JsonWriter newFile(JsonWriter::Layout::Indented);
  newFile.beginObject().key("SavedCharacters").beginArray().end().end();
  writeFile(path, exists ? R"({ "SavedCharacters": [] })" : newFile.text());
}

void SplashScript::qualitysettings() {
  // With 4000 MB, the steps 2048 and 3072 are passed, so the level is two above the lowest.
  // Exactly 2048 MB passes none and marks the device as low-end.
  const auto steps = std::ranges::count_if(kMemoryStepsMb, [](int step) { return Device::memoryMb() > step; });
  Prefs::setInt(service_keys::kLowEndDevice, steps == 0 ? 1 : 0);
  Quality::setLevel(Quality::kLowest + static_cast<int>(steps));
}

void SplashScript::ContinueBtn() {
  Log::info("continubtn call");
  // Only queues the work; `startServices` runs when the dispatcher reaches it.
  Dispatcher::post(callbackTo(this, &SplashScript::startServices));
}

void SplashScript::startServices() {
  Log::info("continubtn call in");
  setActiveIfSet(adcallerscript, true);
  setActiveIfSet(animatobj, true);
  invokeAfter(kAnalyticsDelaySeconds, &SplashScript::OnfirebaseScript);
  // This reference is followed to reach its button, so it needs its own check; `setActiveIfSet`
  // covers only the object it is given.
  if (UmpManagerz_) setActiveIfSet(UmpManagerz_->ClickToContinueBtn, false);
}

void SplashScript::OnfirebaseScript() { setActiveIfSet(firebasesript, true); }

void SplashScript::loadmenuScene() {
  setActiveIfSet(Loading, true);
  Device::startActivityIndicator();
  Log::info("offgadsmev {}", Prefs::getInt(service_keys::kBoardsOff));
  if (mayShowBoards()) setActiveIfSet(gadsmeScript, true);
  invokeAfter(kMenuDelaySeconds, &SplashScript::MenuScene);
}

bool SplashScript::mayShowBoards() const {
  const Ref<FirebaseInitial> analytics = firebasesript ? firebasesript->get<FirebaseInitial>() : nullptr;
  // The boards need three things: their off switch at 0, an analytics component, and at least as
  // much memory as that component asks for. The component is tested before its threshold is read,
  // since it may be absent.
  return Prefs::getInt(service_keys::kBoardsOff) == 0 && analytics && Device::memoryMb() >= analytics->ShowGadsmeAds;
}

void SplashScript::MenuScene() { Sceneloader::LoadScene(kMenuId, Loading); }

void SplashScript::stoploading() { Device::stopActivityIndicator(); }

// The numbers run backwards: this call replaces panel 3 with panel 2, and `panel2_call` replaces
// panel 2 with panel 1.
void logo_loading::panel1_call() {
  panel3->setActive(false);
  panel2->setActive(true);
}

void logo_loading::panel2_call() {
  panel2->setActive(false);
  panel1->setActive(true);
}

}  // namespace lumbreck
