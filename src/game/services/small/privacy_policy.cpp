/*
 * Hides the privacy dialog at start and again on each of its buttons. All three go through
 * dismiss(), so the stored mark says that the dialog was answered, not which answer was given.
 */
#include "game/services/small/privacy_policy.h"

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/services/service_settings.h"

namespace lumbreck {

void PrivacyPolicy::onStart() { setActiveIfSet(privacyPolicyDialogue, false); }

void PrivacyPolicy::showPrivacyClicked() {
  dismiss();
  Device::openLink(addressOn(ServiceSettings::current().makerHost, "/Privacy.html"));
}

void PrivacyPolicy::dismiss() {
  Prefs::setInt("policyshow", 1);
  setActiveIfSet(privacyPolicyDialogue, false);
}

}  // namespace lumbreck
