#include "engine/platform/host.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

#include "engine/core/log.h"

namespace lumbreck {
namespace {

constexpr int kMebibyte = 1 << 20;
/// Content is generated on every core at once. A heap for each of those threads keeps its own free memory, which the
/// others cannot reuse, so the peak grows with the number of heaps. The threads share a second heap rather than the
/// main thread's: with a single heap for all, the character scene's wardrobes took 0.3 s longer to make.
constexpr int kHeapArenas = 2;

std::string preferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = locales && locales->language ? locales->language : "en";
  SDL_free(locales);
  return language;
}

/// SDL starts the desktop's opener directly, with no shell in between.
bool openInBrowser(const std::string& link) {
  if (SDL_OpenURL(link.c_str()) == 0) return true;
  Log::warning("Cannot open {}: {}", link, SDL_GetError());
  return false;
}

}  // namespace

DeviceProfile describeHost() {
  return {.memoryMb = SDL_GetSystemRAM(),
          .online = isHostOnline(),
          .language = preferredLanguage(),
          .openLink = openInBrowser};
}

bool isHostOnline() {
  ifaddrs* interfaces = nullptr;
  if (::getifaddrs(&interfaces) != 0) return false;
  bool online = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    online = online || ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK));
  }
  ::freeifaddrs(interfaces);
  return online;
}

void keepHeapWarm() {
  ::mallopt(M_TRIM_THRESHOLD, 1024 * kMebibyte);
  ::mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
  ::mallopt(M_ARENA_MAX, kHeapArenas);
}

void releaseFreeMemory() { ::malloc_trim(0); }

}  // namespace lumbreck
