/*
 * Turns one entry of a level file into a feature by looking for a key that names its kind. The
 * table pairs each key with its reader, and readFeature() hands the whole entry to the first
 * reader whose key is present. A new kind needs a row here and a declaration in the header.
 */
#include "content/scenes/driving/features/features.h"

#include <string>
#include <string_view>

namespace lumbreck {
namespace {

struct FeatureKind {
  std::string_view key;
  FeaturePtr (*read)(const Json& entry);
};

// clang-format off
constexpr FeatureKind kFeatureKinds[] = {
    {"adBoard", readAdBoard},
    {"animalCrossing", readAnimalCrossing},
    {"backmarker", readBackmarker},
    {"balloon", readBalloon},
    {"booster", readBooster},
    {"bridge", readBridge},
    {"cameraShot", readCameraShot},
    {"cargoDelivery", readCargoDelivery},
    {"chase", readChase},
    {"coupling", readCoupling},
    {"crane", readCraneYard},
    {"crossingTrain", readCrossingTrain},
    {"deer", readDeer},
    {"film", readFilm},
    {"forkliftDelivery", readForkliftDelivery},
    {"forkliftYard", readForkliftYard},
    {"hint", readHint},
    {"junction", readJunction},
    {"landmark", readLandmark},
    {"lesson", readLesson},
    {"obstacle", readObstacle},
    {"oncomingTrain", readOncomingTrain},
    {"onlookers", readOnlookers},
    {"overbridge", readOverbridge},
    {"passingTrain", readPassingTrain},
    {"preview", readPreview},
    {"race", readRace},
    {"rivalBump", readRivalBump},
    {"rivalSiding", readRivalSiding},
    {"rivalSignal", readRivalSignal},
    {"roadCrossing", readRoadCrossing},
    {"secondTrack", readSecondTrack},
    {"shunting", readShunting},
    {"speedLimit", readSpeedLimit},
    {"start", readStart},
    {"station", readStation},
    {"strollers", readStrollers},
    {"terminal", readTerminal},
    {"tour", readTour},
    {"tunnel", readTunnel},
    {"wall", readWall},
    {"waterfall", readWaterfall},
    {"wildlife", readWildlife},
};
// clang-format on

}  // namespace

FeaturePtr readFeature(const Json& entry) {
  std::string known;
  for (const auto& [key, read] : kFeatureKinds) {
    // Table order decides when an entry has two of these keys: one with both "crane" and
    // "terminal" goes to readCraneYard.
    if (entry.has(key)) return read(entry);
    known.append(known.empty() ? "" : ", ").append(key);
  }
  // Reached only when no key matched, so `known` lists the whole table by now. There is nothing to
  // return here, so fail() must not come back.
  entry.fail("must have one of the keys " + known);
}

}  // namespace lumbreck
