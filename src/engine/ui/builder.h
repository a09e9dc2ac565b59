// The one way to build interface trees. A `Node` is a handle to an element: its nouns add a child and return that
// child, and everything else changes the element and returns it again.
//
//     ui::Node canvas = ui::canvas("Pause", 10);
//     ui::Node card = canvas.image("Card", cardSprite).size({600, 420});
//     title = card.text("Title", "Paused", 56).bold().at(ui::kTop, {0, -30}, {540, 70});   // a Ref<ui::Text>
//     ui::Node row = card.row("Buttons", 24).at(ui::kBottom, {0, 40}, {540, 110});
//     row.button("Resume", buttonSprite).size({250, 110}).onClick(master, &Master::resume).text("Caption", "Resume",
//     40);
//
// A new element covers its parent until it is placed. Only buttons and what is marked `touchable` take touches.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace lumbreck::ui {

/// The layer of canvases made here, and so of their elements.
inline constexpr int kInterfaceLayer = 5;

/// Like a plain reference, a node is for use while building: keep a `Ref`.
class Node {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): any object can be built on.
  Node(SceneObject& object) : object_(&object) {}

  // Children

  /// A bare rectangle.
  Node child(std::string name) const;
  Node image(std::string name, SpritePtr sprite, Color color = kWhite) const;
  /// A picture that keeps its proportions.
  Node icon(std::string name, SpritePtr sprite, Color color = kWhite) const;
  /// A plain colour.
  Node panel(std::string name, Color color, float cornerRadius = 0) const;
  /// Centred and wrapping.
  Node text(std::string name, std::string content, float fontSize, Color color = kWhite) const;
  /// An image that is the face of a `Button`.
  Node button(std::string name, SpritePtr sprite, Color color = kWhite) const;
  Node row(std::string name, float spacing, Vec2 align = kCenter) const;
  Node column(std::string name, float spacing, Vec2 align = kCenter) const;
  Node grid(std::string name, Vec2 cell, Vec2 spacing, int columns = 0) const;

  // Placement

  /// With the anchors and the pivot all at `anchor`: `at(kTopRight, {-20, -20}, size)` is 20 clear of that corner.
  Node at(Vec2 anchor, Vec2 position, Vec2 size) const;
  /// Its middle at `position` from the parent's middle.
  Node at(Vec2 position, Vec2 size) const { return at(kCenter, position, size); }
  /// In the parent's middle, or wherever the parent's layout puts it.
  Node size(Vec2 size) const { return at(kCenter, {}, size); }
  /// Covers the parent but for a margin at the sides and at the top and bottom.
  Node inset(Vec2 margin) const { return stretch(kBottomLeft, kTopRight, margin, -margin); }
  /// Between two fractions of the parent, with the corners moved by the offsets.
  Node stretch(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {}, Vec2 offsetMax = {}) const;
  /// A band along one side of the parent (`kTop`, `kLeft`…), `gap` from that side and `margin` from its two ends.
  Node edge(Vec2 side, float thickness, float gap = 0, float margin = 0) const;
  /// Moves the point it scales and turns about, without moving the element.
  Node pivot(Vec2 pivot) const;
  Node scale(float scale) const;
  /// Counter-clockwise.
  Node rotate(float degrees) const;

  // Look

  Node color(Color color) const;
  Node shadow(Vec2 offset = {0, -3}, Color color = {0, 0, 0, 0.5f}) const;
  Node outline(float width, Color color) const;
  /// For images.
  Node rounded(float cornerRadius) const;
  Node filled(Fill fill, float amount) const;
  /// For texts.
  Node bold() const;
  Node align(Vec2 align) const;
  Node singleLine() const;
  Node shrinkToFit(float minSize) const;
  /// For the whole branch.
  Node alpha(float alpha) const;
  Node clipped() const;
  Node hidden() const;

  // Behaviour

  /// A bare rectangle gets an invisible image for it.
  Node touchable(bool takesTouches = true) const;
  /// These take what `Event::subscribe` takes, and make the element a button if it is no control yet.
  template <class... Args>
  Node onClick(Args&&... args) const {
    asButton().onClick.subscribe(std::forward<Args>(args)...);
    return *this;
  }
  template <class... Args>
  Node onPress(Args&&... args) const {
    asControl().onPress.subscribe(std::forward<Args>(args)...);
    return *this;
  }
  template <class... Args>
  Node onRelease(Args&&... args) const {
    asControl().onRelease.subscribe(std::forward<Args>(args)...);
    return *this;
  }
  /// Turns the element into a clipped list, and returns the child that scrolls: a `Stack` as long as what is put in it.
  Node scrollList(Axis axis, float spacing, Vec2 padding = {}) const;
  /// The same with a `Grid` of that many columns (or rows, if it scrolls sideways); 0 is as many as fit.
  Node scrollGrid(Axis axis, Vec2 cell, Vec2 spacing, int lanes = 0, Vec2 padding = {}) const;
  /// Adds a component.
  template <class T, class... Args>
  Node with(Args&&... args) const {
    object_->add<T>(std::forward<Args>(args)...);
    return *this;
  }

  // What was built

  SceneObject& object() const { return *object_; }
  Box& box() const { return Box::of(*object_); }
  /// The element's `T`, which must be there.
  template <class T>
  T& get() const {
    return *object_->get<T>();
  }
  /// A node can be assigned to a `Ref` of its object or of any of its components.
  template <class T>
  operator Ref<T>() const {  // NOLINT(google-explicit-constructor)
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object_;
    } else {
      return get<T>();
    }
  }

 private:
  Button& asButton() const;
  Control& asControl() const;
  Node scrollContent(Axis axis) const;

  SceneObject* object_;
};

/// A new top-level canvas.
Node canvas(std::string name, int sortingOrder = 0, Scaler scaler = {});
/// Makes `object` a canvas, as when it belongs to a template or a service.
Node canvas(SceneObject& object, int sortingOrder = 0, Scaler scaler = {});
/// A new top-level object "EventSystem" with an `InputDispatcher`. Every scene builds one.
SceneObject& addInputDispatcher();

}  // namespace lumbreck::ui
