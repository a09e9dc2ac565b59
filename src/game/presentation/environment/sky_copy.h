// A private copy of the scene's sky, so that its exposure can follow the hour and the weather.
#pragma once

#include <memory>

#include "engine/render/material.h"

namespace lumbreck {

class SkyCopy {
 public:
  /// Releases the old copy, then puts a new one in the sky's place if that has an exposure.
  void renew();
  /// Puts the original back, unless the sky has been replaced since.
  void release();
  bool exists() const { return _skybox != nullptr; }
  /// The exposure becomes the original's times `factor`, plus `extra`.
  void expose(float factor, float extra = 0);

 private:
  std::shared_ptr<Material> _skybox;
  std::shared_ptr<Material> _originalSkybox;
  float _baseSkyExposure = 1;
};

}  // namespace lumbreck
