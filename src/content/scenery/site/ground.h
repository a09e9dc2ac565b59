// Shows a site's ground and water, painted with whatever has been put on it.
#pragma once

#include <memory>
#include <vector>

#include "content/scenery/site/stain.h"

namespace lumbreck {

class SceneObject;
class Site;

void addGround(SceneObject& parent, const std::shared_ptr<const Site>& site, std::vector<Stain> stains);
void addWater(SceneObject& parent, const Site& site);

}  // namespace lumbreck
