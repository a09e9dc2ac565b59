/*
 * Sends named events to the analytics kit, but only while two stored flags allow it. One of them
 * is written here: enabling the component starts a dependency check, whose answer is posted
 * through the Dispatcher and stored for later events to read. The preferences are the only link
 * between the check and the events, so reporting needs no component instance.
 */
#include "game/services/custom_analytics.h"

#include <algorithm>

#include "engine/core/jobs.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/services/service_keys.h"
#include "kits/analytics/analytics_kit.h"

namespace lumbreck {
namespace {

namespace keys = service_keys;

constexpr int kBoardsMemoryMb = 4096;

void recordAvailability(bool available) {
  // The kit is initialised only when it is available, and a false from guardKitCall counts the
  // same as a kit that is not.
  const bool usable = available && guardKitCall([] { AnalyticsKit::current().initialise(); });
  // The flag is inverted: 0 lets events through, 1 stops them.
  Prefs::setInt(keys::kAnalyticsUnavailable, usable ? 0 : 1);
}

}  // namespace

void CustomAnalytics::eventMessage(std::string_view eventName) {
  if (Prefs::getInt(keys::kLowEndDevice) != 0 || Prefs::getInt(keys::kAnalyticsUnavailable) != 0) return;
  std::string name(eventName);
  std::replace(name.begin(), name.end(), ' ', '_');
  try {
    AnalyticsKit::current().logEvent(name, {});
  } catch (const std::exception&) {
    // A lost event is worth neither the caller's attention nor a line in the log.
  }
}

void FirebaseInitial::onEnable() {
  object().setParent(nullptr);
  Prefs::setInt(keys::kBoardsMemory, kBoardsMemoryMb);
  ShowGadsmeAds = Prefs::getInt(keys::kBoardsMemory);
  guardKitCall([] {
    AnalyticsKit::current().checkDependencies(
        [](bool available) { Dispatcher::post([available] { recordAvailability(available); }); });
  });
}

}  // namespace lumbreck
