// The six trains, and the measures that all their cars share so that any of them fits any platform.
#pragma once

#include <array>

namespace lumbreck {

/// In the order of the preference `SelectTrain`.
enum class TrainKind { Commuter, Diesel, Steam, Express, Freight, Bullet };

inline constexpr std::array kTrainKinds{TrainKind::Commuter, TrainKind::Diesel,  TrainKind::Steam,
                                        TrainKind::Express,  TrainKind::Freight, TrainKind::Bullet};

// A car's origin is at rail-top height in its middle, and it faces +z. Lengths are in metres.

inline constexpr float kCarLength = 16;
/// Between two cars; their gangways and couplers reach across it.
inline constexpr float kCarGap = 0.6f;
inline constexpr float kCarPitch = kCarLength + kCarGap;
inline constexpr float kCarHalfWidth = 1.5f;
/// From one bogie's centre to the other's.
inline constexpr float kCarWheelbase = 10.4f;
inline constexpr float kCarFloorHeight = 1.1f;
/// Every coach has doors on both sides this far ahead of its middle; all but the last also this far behind.
inline constexpr float kCarDoorZ = 5.9f;

}  // namespace lumbreck
