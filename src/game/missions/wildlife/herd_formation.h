// Where the animals of a herd run, as seen from the front of the train.
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/maths.h"

namespace lumbreck {

/// Metres ahead of the front axle, and to its left.
struct TrackOffset {
  float along = 0;
  float lateral = 0;
};

struct TrainFrame {
  Vec3 Left() const { return directionOf(cross(forward, kUp)); }
  Vec3 at(TrackOffset offset) const { return front + forward * offset.along + Left() * offset.lateral; }
  TrackOffset offsetOf(Vec3 point) const { return {dot(point - front, forward), dot(point - front, Left())}; }

  Vec3 front;
  /// Level.
  Vec3 forward = kForward;
};

struct HerdFormation {
  static constexpr int kLargestHerd = 3;
  static constexpr std::array<float, kLargestHerd> FlankAlong{2, -4, -10};
  static constexpr std::array<float, kLargestHerd> AheadAlong{15, 20, 25};
  static constexpr std::array<float, kLargestHerd> FinalLateral{2.4f, 3, 3.6f};
  static constexpr float flankWidthStep = 1.6f;
  /// The herd shows up this far behind its places.
  static constexpr float kEntryLag = 8;
  /// The tables suit animals up to this size; larger ones are spread out.
  static constexpr float kUsualLength = 3;
  static constexpr float kUsualWidth = 1;

  constexpr void fitBody(float length, float width) {
    spacing = std::max(length / kUsualLength, 1.f);
    lateralPad = std::max((width - kUsualWidth) / 2, 0.f);
  }

  /// Beside the train; `lag` goes from 1 to 0 as the herd closes up.
  constexpr TrackOffset flankSlot(int animal, float lag = 0) const {
    return {spread(FlankAlong, animal) - lag * kEntryLag * spacing,
            flankWidth + lateralPad + flankWidthStep * spacing * static_cast<float>(animal)};
  }
  /// Ahead of the train, at the edge of its path.
  constexpr TrackOffset DangerSlot(int animal) const {
    return {spread(AheadAlong, animal), spread(FinalLateral, animal) + lateralPad};
  }
  constexpr TrackOffset approachSlot(int animal, float progress) const {
    const TrackOffset from = flankSlot(animal);
    const TrackOffset to = DangerSlot(animal);
    return {lerp(from.along, to.along, progress), lerp(from.lateral, to.lateral, progress)};
  }
  constexpr float spread(const std::array<float, kLargestHerd>& table, int animal) const {
    return table[0] + (table[std::min(animal, kLargestHerd - 1)] - table[0]) * spacing;
  }

  float flankWidth = 0;
  float spacing = 1;
  float lateralPad = 0;
};

}  // namespace lumbreck
