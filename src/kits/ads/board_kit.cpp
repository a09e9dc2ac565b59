/*
 * Asks the current kit for a poster as soon as the board is enabled and every 4 s after, and puts
 * it on the renderer beside it, which must exist.
 */
#include "kits/ads/board_kit.h"

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace lumbreck {
namespace {

constexpr float kRefreshSeconds = 4;
constexpr std::string_view kPictureProperty = "_MainTex";

}  // namespace

void AdBoard::onEnable() { invokeRepeating(0, kRefreshSeconds, &AdBoard::refresh); }

void AdBoard::refresh() {
  Renderer& face = *object().get<Renderer>();
  // `poster_` changes only if `posterFor` returns.
  guardKitCall([&] { poster_ = BoardKit::current().posterFor(face, poster_); });
  if (poster_) {
    face.properties.setTexture(kPictureProperty, poster_);
  } else {
    face.properties.remove(kPictureProperty);
  }
}

}  // namespace lumbreck
