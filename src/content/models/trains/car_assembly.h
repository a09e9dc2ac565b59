// Turns a car's drawing into scene objects. Each drawing is made once a run and its meshes shared.
#pragma once

#include <functional>
#include <string>

#include "content/models/trains/car_design.h"
#include "content/models/trains/train_model.h"

namespace lumbreck {

/// `key` names the drawing that `design` makes. Without a material, the standard one. The body gets a `RunningGear`.
TrainCarModel assembleCar(SceneObject& parent, const std::string& key, const std::function<CarDesign()>& design,
                          const std::shared_ptr<Material>& material);

}  // namespace lumbreck
