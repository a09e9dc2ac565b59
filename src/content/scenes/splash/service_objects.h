// The objects of the splash that carry the game's services. Those that the splash switches on later start inactive.
#pragma once

#include "engine/ui/builder.h"

namespace lumbreck {

class AppUpdateChecker;

SceneObject& addAdsObject();
/// The remote configuration, the country lookup and the check for the store.
void addStartUpServices();
AppUpdateChecker& addUpdateChecker(ui::Node canvas);
/// The device's busy spinner, for the rest of the run.
void addActivityIndicator();

}  // namespace lumbreck
