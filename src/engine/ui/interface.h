// All canvases together: the picture they make, and what lies where in it. Points are pixels from the bottom left.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace lumbreck {
class SceneObject;
class Texture;
struct Overlay;
}  // namespace lumbreck

namespace lumbreck::ui {

class Graphic;

/// Replaces the content of `overlay`, keeping its memory.
void buildOverlay(Overlay& overlay);
/// The textures of all images, hidden ones too.
std::vector<std::shared_ptr<Texture>> texturesInUse();

/// The topmost graphic that takes a touch there, or empty.
Ref<Graphic> graphicAt(Vec2 point);
inline bool isOverInterface(Vec2 point) { return static_cast<bool>(graphicAt(point)); }
/// The object that a touch there would press or, failing that, drag; or empty.
Ref<SceneObject> controlAt(Vec2 point);

struct VisibleElement {
  Ref<SceneObject> object;
  /// As shown: a text's own, or the first visible text in a control.
  std::string caption;
  /// Cut to its clips, but not to the screen.
  Rect rect;
  /// It answers presses or drags; otherwise it is a text.
  bool isControl = false;
  bool interactable = false;
};

/// The controls and texts that show on the screen, bottom first. Covered ones are listed too: see `controlAt`.
std::vector<VisibleElement> visibleElements();

}  // namespace lumbreck::ui
