/*
 * Turns elapsed time into simulated and drawn frames on the calling thread. A step takes the time
 * from the clock, lets the surface exchange events and runs the engine; a draw builds the overlay
 * and renders it into the surface's picture. They share hasNewContent_, which a step sets when the
 * active scene changes or one is loading, and a draw clears once loading has ended. The visibility
 * read at the end of one turn decides whether the next simulates.
 */
#include "app/application.h"

#include <utility>

#include "app/clock.h"
#include "content/install.h"
#include "engine/audio/audio.h"
#include "engine/platform/host.h"
#include "engine/platform/surface.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/storage/prefs.h"
#include "engine/ui/interface.h"
#include "game/levels/sceneloader.h"

namespace lumbreck {

Application::Application(const RunOptions& options, Clock& clock, Surface& surface)
    : clock_(clock), surface_(surface), engine_(options.seed) {
  if (!options.dataFolder.empty()) useDataFolder(options.dataFolder);
  Prefs::open(savedDataPath("preferences.json"));
  Device::profile() = options.device;
  Screen::display() = options.display;
  Audio::setDevice(AudioDevice::open(options.audio));
  installContent();
}

Application::~Application() { engine_.announceQuit(); }

void Application::boot() { Scenes::load(kFirstSceneName); }

void Application::runUntilQuit() {
  while (!Device::isQuitting()) runFrame();
}

void Application::runFrame() {
  step();
  if (!inBackground_) draw();
  setInBackground(!surface_.isVisible());
}

void Application::step() {
  double lap = wallSeconds();
  unsimulatedSeconds_ += clock_.nextFrame();
  frameTimes_ = {.paced = lapSeconds(lap)};
  followSurface();
  if (inBackground_) return;
  // Time in the background adds up and arrives in one call: after three hidden frames of 0.1 s, a
  // visible one of 0.1 s passes 0.4.
  engine_.runFrame(std::exchange(unsimulatedSeconds_, 0));
  frameTimes_.simulated = lapSeconds(lap);

  const Ref<Scene> scene = Scenes::active();
  const bool sceneChanged = std::exchange(lastScene_, scene) != scene;
  if (sceneChanged) Prefs::flush();
  hasNewContent_ = hasNewContent_ || sceneChanged || Sceneloader::IsLoading();
}

void Application::followSurface() {
  surface_.exchangeEvents();
  // The exchange comes first and leaves the new focus in hadFocus_, so this holds just in the
  // frame that loses it.
  if (std::exchange(hadFocus_, surface_.hasFocus()) && !hadFocus_) Prefs::flush();
}

void Application::draw() {
  double lap = wallSeconds();
  const unsigned framebuffer = surface_.beginPicture();
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  if (hasNewContent_ && !Sceneloader::IsLoading()) {
    prepareNewContent();
    frameTimes_.prepared = lapSeconds(lap);
  }
  ui::buildOverlay(overlay_);
  double waited = 0;
  graphics_->draw(overlay_, framebuffer, [&] {
    double since = wallSeconds();
    surface_.beforeDrawingIntoPicture();
    waited += lapSeconds(since);
  });
  const double drawn = lapSeconds(lap);
  surface_.endPicture();
  frameTimes_.waitedForSurface = waited + lapSeconds(lap);
  // If the GPU hand-over takes 10 ms, 4 of them in the callback, and endPicture takes 2, both
  // figures come to 6 ms.
  frameTimes_.drawn = drawn - waited;
}

/// While the loading screen is still the last picture shown.
void Application::prepareNewContent() {
  hasNewContent_ = false;
  graphics_->preload(ui::texturesInUse());
  graphics_->rehearse();
  releaseFreeMemory();
}

Bitmap Application::screenshot() {
  draw();
  return graphics_->screenshot();
}

void Application::setInBackground(bool inBackground) {
  inBackground_ = inBackground;
  engine_.setInBackground(inBackground);
}

}  // namespace lumbreck
