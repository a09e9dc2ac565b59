/*
 * Turns scores, times and star counts into the cards' wording. Each function works from its
 * arguments alone, and a missing name, target, parking zone or goal gets a plainer text instead of
 * a meaningless figure.
 */
#include "game/missions/cards/card_texts.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/text.h"

namespace lumbreck::cards {
namespace {

// Minutes are not split into hours: 3725 reads "62:05".
std::string minutesAndSeconds(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

std::string withThousands(int number) {
  if (std::abs(number) < 1000) return std::to_string(number);
  // Takes three digits off the end at a time, and the sign stays with the leading group: -1005
  // gives "-1" and then "-1,005".
  return fmt::format("{},{:03}", withThousands(number / 1000), std::abs(number % 1000));
}

}  // namespace

std::string FormatLevelName(std::string_view raw) {
  if (raw.empty()) return "--";
  const std::size_t lastLetter = raw.find_last_not_of("0123456789");
  // A name of digits alone, such as "07", is kept as it is.
  if (lastLetter == std::string_view::npos) return std::string(raw);
  int number = 0;
  // Fails when the name does not end in a digit or the number is too large for an int; the raw
  // name is then shown.
  const bool parses = std::from_chars(raw.data() + lastLetter + 1, raw.data() + raw.size(), number).ec == std::errc();
  return parses ? fmt::format("{} {}", trimmed(raw.substr(0, lastLetter + 1)), number) : std::string(raw);
}

std::string timeAgainstTarget(float elapsedSeconds, float targetSeconds) {
  // The elapsed time is cut to whole seconds, so 125.9 still reads "2:05", while the target is
  // rounded.
  return fmt::format("{} / {}", minutesAndSeconds(static_cast<int>(elapsedSeconds)),
                     minutesAndSeconds(roundHalfToEven(targetSeconds)));
}

std::string_view parkingLabel(const Bonus& parking, bool hasParkingZone) {
  if (!hasParkingZone) return "Perfect Parking:";
  if (parking.earned) return "Perfect Stop:";
  // Coins without `earned` are a partial reward.
  return parking.coins > 0 ? "Good Stop:" : "Late Stop:";
}

std::string onTimeLabel(float elapsedSeconds, float targetSeconds) {
  if (targetSeconds <= 0) return "On-Time Bonus:";
  return fmt::format("On-Time ({}/{}):", minutesAndSeconds(roundHalfToEven(elapsedSeconds)),
                     minutesAndSeconds(roundHalfToEven(targetSeconds)));
}

std::string totalLine(int coins) { return fmt::format("TOTAL: +{} COINS", withThousands(coins)); }

std::string progressLine(const StarProgress& progress) {
  std::string collected = fmt::format("Stars Collected: {}/{}", progress.collected, progress.most);
  // A goal of 0 or less leaves the train out of the line.
  if (progress.expressTrainGoal <= 0) return collected;
  if (progress.collected >= progress.expressTrainGoal) return collected + " - Express Train Unlocked!";
  return fmt::format("{} - Unlock Express Train at {}!", collected, progress.expressTrainGoal);
}

}  // namespace lumbreck::cards
