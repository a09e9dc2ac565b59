// Hairstyles, eyebrows and beards for the detailed characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/people/human_rig.h"

namespace lumbreck {

struct HairDesign {
  std::string name;
  /// In the head's space; none for a style without a mesh. Safe on any thread.
  std::function<MeshData()> model;
  /// The resource path of the map that tints the skin under it, or empty.
  std::string_view shadowMap;
};

std::vector<HairDesign> hairstylesOf(Build build);
std::vector<HairDesign> eyebrowsOf(Build build);
std::vector<HairDesign> beards();

/// How many degrees from the crown the hair ends, that many degrees round from the front.
float hairlineAt(float azimuth);

}  // namespace lumbreck
