// The kinds of feature that a level file may list along its route.
#pragma once

#include <memory>

#include "content/scenes/driving/level/level_feature.h"

namespace lumbreck {

using FeaturePtr = std::unique_ptr<LevelFeature>;

/// The feature of the one kind whose key the entry has.
FeaturePtr readFeature(const Json& entry);

// One for each row of the table in features.cpp.

FeaturePtr readAdBoard(const Json& entry);
FeaturePtr readBridge(const Json& entry);
FeaturePtr readJunction(const Json& entry);
FeaturePtr readOverbridge(const Json& entry);
FeaturePtr readSecondTrack(const Json& entry);
FeaturePtr readSpeedLimit(const Json& entry);
FeaturePtr readStart(const Json& entry);
FeaturePtr readStation(const Json& entry);
FeaturePtr readTunnel(const Json& entry);

}  // namespace lumbreck
