/*
 * Turns a crane yard's entry in a level file into a checked plan. `CranePlan::read` takes the
 * settings first, because the kind of crane and the number of loads decide how each load is read
 * and where it goes on the train. Values out of the crane's reach fail on the JSON field that
 * holds them.
 */
#include "content/scenes/driving/features/cranes/crane_plan.h"

#include "content/models/cranes/gantry_crane.h"
#include "content/scenes/driving/level/level_file.h"

namespace lumbreck {
namespace {

// The error text in `CranePlan::read` spells out this limit, so change both together.
constexpr std::size_t kMostLoads = 4;
constexpr int kLastWagon = 8;
constexpr float kNearestOut = 3.6f;
constexpr float kMobileFarthestOut = 8.2f;
constexpr float kMobileFarthestAlong = 6.2f;
constexpr float kMobileFarthestSlot = 5.3f;
constexpr float kSlotPitch = 3.5f;
constexpr float kContainerPitch = 7;

CranePlan::Item readMobileItem(const Json& json, int index, int count) {
  json.allowOnly({"load", "out", "along", "slot"});
  // The names must stand in the order of `Load`. That is why the container is listed here and
  // refused only afterwards. By default the loads are centred on the wagon, the first one
  // foremost: four loads get the slots 5.25, 1.75, -1.75 and -5.25, just inside the limit of 5.3.
  CranePlan::Item item{
      .load = json["load"].asOneOf<Load>({"container", "crate", "pipes", "timber", "drum", "transformer", "coil"}),
      .out = json["out"].asFloatIn(kNearestOut, kMobileFarthestOut),
      .along = json["along"].asFloatIn(-kMobileFarthestAlong, kMobileFarthestAlong),
      .slot = (static_cast<float>(count - 1) / 2 - static_cast<float>(index)) * kSlotPitch};
  if (item.load == Load::Container) json["load"].fail("is for the gantry crane");
  if (json.has("slot")) item.slot = json["slot"].asFloatIn(-kMobileFarthestSlot, kMobileFarthestSlot);
  return item;
}

CranePlan::Item readContainer(const Json& json, int index, int wagons) {
  json.allowOnly({"out", "along"});
  // Containers go two to a wagon. With two wagons, loads 0 and 1 stand 3.5 before and behind a
  // middle that lies half a car pitch forward.
  const int wagon = index / 2;
  const float wagonMiddle = (static_cast<float>(wagons - 1) / 2 - static_cast<float>(wagon)) * kCarPitch;
  return {.load = Load::Container,
          .out = json["out"].asFloatIn(kNearestOut, kGantryReach),
          .along = json["along"].asFloatIn(-kGantryTravel, kGantryTravel),
          .slot = wagonMiddle + (index % 2 == 0 ? kContainerPitch : -kContainerPitch) / 2};
}

}  // namespace

CranePlan CranePlan::read(const Json& entry) {
  entry.allowOnly({"at", "crane", "side", "wagon", "unloads", "taught", "loads"});
  CranePlan plan{.kind = entry["crane"].asOneOf<Kind>({"mobile", "gantry"}),
                 .unloads = entry["unloads"].asBool(false),
                 .isTaught = entry["taught"].asBool(false)};
  if (entry.has("side")) plan.side = readSide(entry["side"]);
  if (entry.has("wagon")) plan.firstWagon = entry["wagon"].asIntIn(1, kLastWagon);

  const std::vector<Json> loads = entry["loads"].items();
  if (loads.empty() || loads.size() > kMostLoads) entry["loads"].fail("must hold one to four loads");
  const int count = static_cast<int>(loads.size());
  const bool isGantry = plan.kind == Kind::Gantry;
  // Rounds up, so three containers take two wagons and the last is half filled.
  if (isGantry) plan.wagons = (count + 1) / 2;
  if (isGantry && plan.isTaught) entry["taught"].fail("is for the mobile crane");
  for (int index = 0; index < count; ++index) {
    plan.items.push_back(isGantry ? readContainer(loads[index], index, plan.wagons)
                                  : readMobileItem(loads[index], index, count));
  }
  return plan;
}

float CranePlan::setback() const {
  // With the first wagon 1 and two wagons worked, the middle lies 1.5 car pitches back.
  return (static_cast<float>(firstWagon) + static_cast<float>(wagons - 1) / 2) * kCarPitch;
}

}  // namespace lumbreck
