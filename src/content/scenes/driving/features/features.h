// The kinds of feature that a level file may list along its route.
#pragma once

#include <memory>

#include "content/scenes/driving/level/level_feature.h"

namespace lumbreck {

class TrackChangeCameraTransition;

using FeaturePtr = std::unique_ptr<LevelFeature>;

/// The feature of the one kind whose key the entry has.
FeaturePtr readFeature(const Json& entry);

/// The level's junction shots, added when it has none yet.
TrackChangeCameraTransition& junctionShotsOf(LevelContext& level);

// One for each row of the table in features.cpp.

FeaturePtr readAdBoard(const Json& entry);
FeaturePtr readAnimalCrossing(const Json& entry);
FeaturePtr readBackmarker(const Json& entry);
FeaturePtr readBalloon(const Json& entry);
FeaturePtr readBooster(const Json& entry);
FeaturePtr readBridge(const Json& entry);
FeaturePtr readCameraShot(const Json& entry);
FeaturePtr readCargoDelivery(const Json& entry);
FeaturePtr readChase(const Json& entry);
FeaturePtr readCoupling(const Json& entry);
FeaturePtr readCraneYard(const Json& entry);
FeaturePtr readCrossingTrain(const Json& entry);
FeaturePtr readDeer(const Json& entry);
FeaturePtr readFilm(const Json& entry);
FeaturePtr readForkliftDelivery(const Json& entry);
FeaturePtr readForkliftYard(const Json& entry);
FeaturePtr readHint(const Json& entry);
FeaturePtr readJunction(const Json& entry);
FeaturePtr readLandmark(const Json& entry);
FeaturePtr readLesson(const Json& entry);
FeaturePtr readObstacle(const Json& entry);
FeaturePtr readOncomingTrain(const Json& entry);
FeaturePtr readOnlookers(const Json& entry);
FeaturePtr readOverbridge(const Json& entry);
FeaturePtr readPassingTrain(const Json& entry);
FeaturePtr readPreview(const Json& entry);
FeaturePtr readRace(const Json& entry);
FeaturePtr readRivalBump(const Json& entry);
FeaturePtr readRivalSiding(const Json& entry);
FeaturePtr readRivalSignal(const Json& entry);
FeaturePtr readRoadCrossing(const Json& entry);
FeaturePtr readSecondTrack(const Json& entry);
FeaturePtr readSpeedLimit(const Json& entry);
FeaturePtr readStart(const Json& entry);
FeaturePtr readStation(const Json& entry);
FeaturePtr readShunting(const Json& entry);
FeaturePtr readStrollers(const Json& entry);
FeaturePtr readTerminal(const Json& entry);
FeaturePtr readTour(const Json& entry);
FeaturePtr readTunnel(const Json& entry);
FeaturePtr readWall(const Json& entry);
FeaturePtr readWaterfall(const Json& entry);
FeaturePtr readWildlife(const Json& entry);

}  // namespace lumbreck
