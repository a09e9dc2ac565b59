/*
 * Picks the poster for a board: none while stopped, child-directed or without consent, the present
 * one while it is in view, and otherwise the next house card.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "kits/ads/house/house_kits.h"

namespace lumbreck {
namespace {

/// A board whose middle is just outside the picture still shows in it.
constexpr Rect kViewWithMargin{{-0.5f, -0.5f}, {1.5f, 1.5f}};

}  // namespace

std::shared_ptr<BoardKit> BoardKit::makeLocal() { return std::make_shared<HouseBoardKit>(); }

std::shared_ptr<Texture> HouseBoardKit::posterFor(const Renderer& face, std::shared_ptr<Texture> shown) {
  if (!running_ || childDirected_ || !HouseSupply::isAllowed()) return nullptr;
  // A board on its own picture has no `shown`, so it gets a card even in full view.
  if (shown && isInView(face)) return shown;
  const std::shared_ptr<HouseCard> card = HouseSupply::nextCard();
  return card ? card->poster() : nullptr;
}

bool HouseBoardKit::isInView(const Renderer& face) const {
  const Ref<Camera> camera = camera_ && camera_->isRunning() ? camera_ : Camera::main();
  // Without a camera every board counts as unseen and may change.
  if (!camera) return false;
  const Vec3 place = camera->worldToViewport(face.bounds().center());
  // A point behind the camera can still project into the picture, hence the test of depth.
  return place.z > 0 && kViewWithMargin.contains(Vec2(place));
}

}  // namespace lumbreck
