// What is done with the land on either side of the railway, and the patterns that the landscapes share.
#pragma once

#include <functional>
#include <vector>

#include "content/scenery/works/works.h"

namespace lumbreck {

/// Props to choose from at random; name one twice to make it twice as likely.
using Mix = std::vector<Prop>;

/// Calls `visit` about once for each square of `spacing` within `from`..`to` of the line, at a random spot in it.
void forEachSpot(Works& works, float from, float to, float spacing, const std::function<void(Vec3)>& visit);
/// Calls `visit` at random spots beside the line, between two margins outside its outermost tracks.
void forEachVergeSpot(Works& works, float fromMargin, float toMargin, float spacing,
                      const std::function<void(Vec3)>& visit);

/// Trees wherever a noise is below `cover` (0..1), thinner and larger with distance. Neighbours tend to be of a kind.
void plantWoods(Works& works, const Mix& trees, float cover, float spacing);
void plantClump(Works& works, const Mix& plants, Vec3 center, float radius, int count);
void plantTunnelHills(Works& works, const Mix& plants);
/// Tufts, flowers and bushes by the line, and trees along the rivers.
void plantVerges(Works& works, const Mix& small, const Mix& large, const Mix& riverside);

void launchBoats(Works& works);
/// Lines of pylons that stride across the railway here and there.
void addPowerLines(Works& works);

struct Frontage {
  Mix buildings;
  /// From the street's centre line to the fronts, and between neighbours.
  float setback = 9;
  float gap = 5;
  /// Planted behind the buildings, when there are any; they then have a fence or hedge in front.
  Mix gardenTrees;
};
/// Lines one side (−1 or 1) of a street with buildings that face it.
void lineStreet(Works& works, const Course& street, float side, const Frontage& frontage);
/// Streets of houses about each station and along each road near the line, with a landmark.
void buildVillages(Works& works, const Frontage& frontage, Prop landmark);
/// Tries spots about `center` until the building stands.
bool erectNear(Works& works, Prop prop, Vec3 center, float radius, float heading);
/// A path beside the spine, that far outside the widest the corridor gets nearby.
Points pathBesideLine(const Works& works, float side, float margin);

/// Fields, hedges, pastures and farms, between those distances from the line.
void layOutFields(Works& works, float from, float to);

/// Sheds and stacks round the edges of paved yards, in any landscape.
void dressYards(Works& works);
void dressFarmland(Works& works);
void dressForest(Works& works);
void dressDesert(Works& works);
void dressSnow(Works& works);
void dressCity(Works& works);
void dressSuburb(Works& works);
void dressPort(Works& works);

}  // namespace lumbreck
