// The service that fills the advertising boards standing in the world.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "kits/outside_service.h"

namespace lumbreck {

class Camera;
class Renderer;
class Texture;

class BoardKit : public OutsideService<BoardKit> {
 public:
  static std::shared_ptr<BoardKit> makeLocal();

  virtual void setChildDirected(bool childDirected) = 0;
  virtual void initialise() = 0;
  virtual void terminate() = 0;
  /// The camera by which it judges what is being looked at; until then, the main one.
  virtual void setCamera(Ref<Camera> camera) = 0;

  /// What a board at that place, now showing `shown`, should show next. Null is its own picture.
  virtual std::shared_ptr<Texture> posterFor(const Renderer& face, std::shared_ptr<Texture> shown) = 0;
};

/// On the object whose renderer is a board's face, twice as wide as it is high.
class AdBoard final : public Component {
 public:
  bool showsAdvertisement() const { return poster_ != nullptr; }

 private:
  void onEnable() override;
  void onDisable() override { cancelAllInvokes(); }
  void refresh();

  std::shared_ptr<Texture> poster_;
};

}  // namespace lumbreck
