// The wording of the career's cards.
#pragma once

#include <string>
#include <string_view>

#include "game/missions/career/career_score.h"

namespace lumbreck::cards {

/// "Career07" reads "Career 7".
std::string FormatLevelName(std::string_view raw);
/// "2:05 / 3:00".
std::string timeAgainstTarget(float elapsedSeconds, float targetSeconds);

std::string_view parkingLabel(const Bonus& parking, bool hasParkingZone);
std::string onTimeLabel(float elapsedSeconds, float targetSeconds);
std::string totalLine(int coins);
std::string progressLine(const StarProgress& progress);

}  // namespace lumbreck::cards
