// A two-dimensional pad, and the control that turns its position into blend shapes or a colour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/pointer.h"
#include "game/customizer/controls/panel.h"
#include "game/customizer/records/character_data.h"

namespace lumbreck {

class Grid_Picker final : public Component, public ui::PressHandler, public ui::DragListener {
 public:
  /// The marker: a child anchored at the pad's bottom left.
  Ref<SceneObject> Picker;
  /// With fractions of the pad from its bottom left.
  Event<Vec2> m_onPickerDrag;

  void UpdatePosition(const ui::Pointer& pointer);
  void randomize();
  /// Moves the marker alone.
  void showAt(Vec2 fractions);

  bool waitsForDeliberateDrag() const override { return false; }
  void onPointerDown(const ui::Pointer& pointer) override { UpdatePosition(pointer); }
  void onDrag(const ui::Pointer& pointer) override { UpdatePosition(pointer); }
};

class Option_Grid_Picker final : public ICustomizerUI {
 public:
  enum class Type { Blendshape, Color };

  Type CustomizationType = Type::Blendshape;
  /// The shapes that grow toward each side of the pad.
  std::vector<std::string> ShapesYNeg;
  std::vector<std::string> ShapesYPos;
  std::vector<std::string> ShapesXNeg;
  std::vector<std::string> ShapesXPos;
  /// Whether the shapes go into the record; a colour always does.
  bool save = true;
  std::shared_ptr<Texture> colorTexture;
  CC_Property ColorProperty;

  void updateValue(Vec2 coords);

 private:
  void setShapes(const std::vector<std::string>& shapes, float weight);
};

}  // namespace lumbreck
