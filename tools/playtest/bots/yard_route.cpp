/*
 * Runs an A* search over a grid of one-metre cells centred on the vehicle, trading a short way
 * against distance from solid boxes. routeAcrossYard gathers the boxes once and asks gapAt about
 * the cells it tries; the gap both bars tight cells and makes near ones dearer. The cheapest known
 * cost and the predecessor of each reached cell stay in one map, from which the route is read
 * backwards at the end.
 */
#include "playtest/bots/yard_route.h"

#include <algorithm>
#include <map>
#include <queue>

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace lumbreck {
namespace {

using Cell = std::pair<int, int>;

constexpr float kFeelerHeight = 0.7f;
constexpr float kTightestGap = 0.75f;
constexpr float kAmpleGap = 3;
constexpr float kCostOfNearness = 3;
constexpr std::size_t kMostCells = 20000;

/// How far the nearest solid is at a vehicle's height; floors and lintels do not count.
float gapAt(Vec3 place, const std::vector<Ref<BoxCollider>>& solids) {
  float gap = kAmpleGap;
  for (const Ref<BoxCollider>& solid : solids) {
    const Vec3 local = solid->object().toLocal(place + kUp * kFeelerHeight) - solid->center();
    // An axis on which the point lies within the box counts as 0, so the length is the distance to
    // the box's surface, and 0 inside it.
    const Vec3 outside = glm::max(glm::abs(local) - solid->size() / 2.f, Vec3());
    if (outside.y < kFeelerHeight / 2) gap = std::min(gap, length(outside));
  }
  return gap;
}

}  // namespace

std::vector<Vec3> routeAcrossYard(const SceneObject& vehicle, Vec3 destination) {
  std::vector<Ref<BoxCollider>> solids = Scenes::findAll<BoxCollider>();
  // The vehicle's own boxes have to go, or they would leave no gap around the start.
  std::erase_if(solids, [&](const Ref<BoxCollider>& box) {
    return box->isTrigger() || !box->isRunning() || box->object().isWithin(vehicle);
  });
  const auto placeOf = [&](Cell cell) { return vehicle.position() + Vec3(cell.first, 0, cell.second); };
  const auto wayLeft = [&](Cell cell) { return length(flattened(destination - placeOf(cell))); };

  struct Visit {
    float cost = 0;
    Cell from;
  };
  std::map<Cell, Visit> visits{{Cell{}, {}}};
  std::priority_queue<std::pair<float, Cell>> open;
  open.emplace(0, Cell{});
  while (!open.empty() && wayLeft(open.top().second) > 1 && visits.size() < kMostCells) {
    const Cell cell = open.top().second;
    open.pop();
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
      const Cell next{cell.first + neighbour % 3 - 1, cell.second + neighbour / 3 - 1};
      const float gap = gapAt(placeOf(next), solids);
      // A metre straight on costs 1 with a gap of 3, but 1 + 3 * (3 - 1) * (3 - 1) = 13 with a gap
      // of 1.
      const float cost =
          visits[cell].cost + distance(placeOf(cell), placeOf(next)) * (1 + kCostOfNearness * square(kAmpleGap - gap));
      if (gap < kTightestGap || (visits.contains(next) && visits[next].cost <= cost)) continue;
      visits[next] = {cost, cell};
      // The queue yields its greatest entry first, so cost and remaining distance go in negated. A
      // cell that turns out cheaper later is queued again.
      open.emplace(-cost - wayLeft(next), next);
    }
  }

  std::vector<Vec3> route{destination};
  // The start cell ends the walk and is left out. If the queue ran dry, the route is the
  // destination alone; at the cell limit it leads through the most promising cell and then
  // straight on.
  for (Cell cell = open.empty() ? Cell{} : open.top().second; cell != Cell{}; cell = visits[cell].from) {
    route.push_back(placeOf(cell));
  }
  std::ranges::reverse(route);
  return route;
}

}  // namespace lumbreck
