// The game in a window.
#include <ctime>

#include "app/application.h"
#include "app/clock.h"
#include "app/command_line.h"
#include "engine/platform/host.h"
#include "engine/platform/surface.h"
#include "engine/storage/folders.h"

namespace lumbreck {
namespace {

int play(const WindowOptions& window, const std::string& dataFolder) {
  // The options are complete before anything opens, and the seed is the current time in seconds,
  // so runs started in different seconds get different seeds.
  const RunOptions options{.dataFolder = dataFolder.empty() ? defaultDataFolder() : dataFolder,
                           .seed = static_cast<std::uint64_t>(std::time(nullptr)),
                           .device = describeHost(),
                           .audio = AudioDeviceKind::Default};
  // Before the window, so that a bad folder does not flash one.
  useDataFolder(options.dataFolder);
  const std::unique_ptr<Surface> surface = openWindow(window);
  // Counts from its construction, so the first frame's length includes the setup and boot below
  // but not the opening of the window.
  WallClock clock;
  // Declared last and so destroyed first, while the clock and the surface that it refers to still
  // exist.
  Application application(options, clock, *surface);
  application.boot();
  application.runUntilQuit();
  return 0;
}

}  // namespace
}  // namespace lumbreck

int main(int argc, char** argv) {
  using namespace lumbreck;
  keepHeapWarm();
  WindowOptions window{.title = "Lumbreck"};
  std::string dataFolder;

  CommandLine commandLine("lumbreck", "A train-driving game. The mouse is your finger.");
  commandLine.path("--data-dir", dataFolder, "The folder for saved data (default $XDG_DATA_HOME/lumbreck)");
  commandLine.size(window.width, window.height);
  commandLine.flag("--fullscreen", window.fullscreen, "Fill the display");
  // Captures by reference, because the variables get their final values only when run has parsed
  // the arguments.
  return commandLine.run(argc, argv, [&] { return play(window, dataFolder); });
}
