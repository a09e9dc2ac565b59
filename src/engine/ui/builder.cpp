/*
 * Builds interface trees by adding objects and components and writing their fields straight away.
 * The methods that add an element go through `child`, which gives it a box covering its parent,
 * and then attach what makes it an image, a text or a layout. The styling methods reach components
 * through `get`, which dereferences without a check, so the component has to be added earlier in
 * the chain. Copies of a node point at the same object, which is why returning `*this` by value
 * still changes the one element.
 */
#include "engine/ui/builder.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/input_dispatcher.h"

namespace lumbreck::ui {

Node Node::child(std::string name) const {
  SceneObject& child = object_->addChild(std::move(name));
  child.add<Box>().stretch();
  return child;
}

Node Node::image(std::string name, SpritePtr sprite, Color color) const {
  // The image must be added before `color` and `touchable`, which work on the element's graphic.
  // Touches start switched off, so decoration does not block what lies beneath.
  return child(std::move(name)).with<Image>(std::move(sprite)).color(color).touchable(false);
}

Node Node::icon(std::string name, SpritePtr sprite, Color color) const {
  const Node node = image(std::move(name), std::move(sprite), color);
  node.get<Image>().aspect = Aspect::Contain;
  return node;
}

Node Node::panel(std::string name, Color color, float cornerRadius) const {
  return image(std::move(name), nullptr, color).rounded(cornerRadius);
}

Node Node::text(std::string name, std::string content, float fontSize, Color color) const {
  return child(std::move(name)).with<Text>(std::move(content), TextStyle{.size = fontSize}).color(color);
}

Node Node::button(std::string name, SpritePtr sprite, Color color) const {
  const Node node = image(std::move(name), std::move(sprite), color);
  // Switches touches back on after `image` switched them off, and makes the new image the button's
  // face.
  node.asButton();
  return node;
}

Node Node::row(std::string name, float spacing, Vec2 align) const {
  return child(std::move(name)).with<Stack>(Axis::Horizontal, spacing).align(align);
}

Node Node::column(std::string name, float spacing, Vec2 align) const {
  return child(std::move(name)).with<Stack>(Axis::Vertical, spacing).align(align);
}

Node Node::grid(std::string name, Vec2 cell, Vec2 spacing, int columns) const {
  return child(std::move(name)).with<Grid>(cell, spacing, columns);
}

Node Node::at(Vec2 anchor, Vec2 position, Vec2 size) const {
  box().place(anchor, position, size);
  return *this;
}

Node Node::stretch(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) const {
  box().stretch(anchorMin, anchorMax);
  // Must follow the box's own `stretch`, which resets both offsets to zero.
  box().setOffsets(offsetMin, offsetMax);
  return *this;
}

// `inward` points from the side to the middle, `across` marks the axis of the thickness and
// `along` the other one. For `kTop`, thickness 80, gap 10 and margin 20, they are (0, -1), (0, 1)
// and (1, 0), which gives position (0, -10), size (-40, 80) and anchors from (0, 1) to (1, 1).
Node Node::edge(Vec2 side, float thickness, float gap, float margin) const {
  const Vec2 inward = (kCenter - side) * 2.f;
  const Vec2 across = glm::abs(inward);
  const Vec2 along = Vec2(1) - across;
  at(side, inward * gap, across * thickness - along * (2 * margin));
  // Has to come after `at`, which puts both anchors on the one point `side`. The pivot stays
  // there, so a change of thickness grows the band away from its side.
  box().anchorMin = side * across;
  box().anchorMax = side * across + along;
  return *this;
}

Node Node::pivot(Vec2 pivot) const {
  // The offsets depend on the pivot, so they are read before it changes and put back after. A box
  // 100 wide centred on 0 keeps its corners at -50 and 50 when the pivot goes to its left edge,
  // and its position becomes -50.
  const Vec2 min = box().offsetMin();
  const Vec2 max = box().offsetMax();
  box().pivot = pivot;
  box().setOffsets(min, max);
  return *this;
}

Node Node::scale(float scale) const {
  object_->setLocalScale(scale);
  return *this;
}

Node Node::rotate(float degrees) const {
  object_->setLocalRotation(euler(0, 0, degrees));
  return *this;
}

Node Node::color(Color color) const {
  get<Graphic>().color = color;
  return *this;
}

Node Node::shadow(Vec2 offset, Color color) const {
  get<Graphic>().shadow = {true, color, offset};
  return *this;
}

Node Node::outline(float width, Color color) const {
  get<Graphic>().outline = {true, color, Vec2(width)};
  return *this;
}

Node Node::rounded(float cornerRadius) const {
  get<Image>().cornerRadius = cornerRadius;
  return *this;
}

Node Node::filled(Fill fill, float amount) const {
  get<Image>().fill = fill;
  get<Image>().fillAmount = amount;
  return *this;
}

Node Node::bold() const {
  get<Text>().style.bold = true;
  return *this;
}

Node Node::align(Vec2 align) const {
  // A layout takes precedence, so on a row or column this aligns the children. With no layout, the
  // element must have a text.
  const Ref<Layout> layout = object_->get<Layout>();
  (layout ? layout->align : get<Text>().style.align) = align;
  return *this;
}

Node Node::singleLine() const {
  get<Text>().style.wraps = false;
  return *this;
}

Node Node::shrinkToFit(float minSize) const {
  get<Text>().style.minSize = minSize;
  return *this;
}

Node Node::alpha(float alpha) const {
  // Reuses the element's group, so a second call replaces the first value and leaves the group's
  // touch settings alone.
  object_->getOrAdd<Group>().alpha = alpha;
  return *this;
}

Node Node::clipped() const {
  object_->getOrAdd<Clip>();
  return *this;
}

Node Node::hidden() const {
  object_->setActive(false);
  return *this;
}

Node Node::touchable(bool takesTouches) const {
  // An image is added just where there is no graphic at all; a text is a graphic already and takes
  // the touches itself.
  if (!object_->get<Graphic>()) with<Image>().color(kClear);
  get<Graphic>().takesTouches = takesTouches;
  return *this;
}

Button& Node::asButton() const {
  // Repeated `onClick` calls on one element thus subscribe to the same button.
  if (const Ref<Button> existing = object_->get<Button>()) return *existing;
  // Must come before the face is set, since it makes sure that there is a graphic to use.
  touchable();
  Button& button = object_->add<Button>();
  button.face = get<Graphic>();
  return button;
}

Control& Node::asControl() const {
  // Any control will do here, so `onPress` on a toggle subscribes to the toggle and adds no button
  // beside it.
  const Ref<Control> existing = object_->get<Control>();
  return existing ? *existing : asButton();
}

Node Node::scrollContent(Axis axis) const {
  // From `child` on, the chain is about the new content and no longer the clipped element. The
  // content starts as a band of no thickness at the left or top, with its pivot there, so it
  // lengthens rightwards or downwards.
  const Node content = touchable().clipped().child("Content").edge(axis == Axis::Horizontal ? kLeft : kTop, 0);
  ScrollView& view = object_->add<ScrollView>();
  view.axis = axis;
  view.content = content;
  return content;
}

Node Node::scrollList(Axis axis, float spacing, Vec2 padding) const {
  // The layout goes on the content, while the `ScrollView` sits on the element itself. Returning
  // the content lets the caller add items to it directly.
  const Node content = scrollContent(axis);
  Stack& stack = content.object().add<Stack>(axis, spacing);
  stack.padding = padding;
  stack.fitsContent = true;
  return content;
}

Node Node::scrollGrid(Axis axis, Vec2 cell, Vec2 spacing, int lanes, Vec2 padding) const {
  const Node content = scrollContent(axis);
  Grid& grid = content.object().add<Grid>(cell, spacing, lanes);
  grid.growth = axis;
  grid.padding = padding;
  grid.fitsContent = true;
  return content;
}

Node canvas(std::string name, int sortingOrder, Scaler scaler) {
  return canvas(SceneObject::create(std::move(name)), sortingOrder, scaler);
}

Node canvas(SceneObject& object, int sortingOrder, Scaler scaler) {
  object.setLayer(kInterfaceLayer);
  // Counts when this canvas sits inside another; an outermost one takes its rectangle from the
  // screen.
  Box::of(object).stretch();
  Canvas& canvas = object.getOrAdd<Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.scaler = scaler;
  return object;
}

SceneObject& addInputDispatcher() {
  // Does not look for an existing one, so each call makes another.
  SceneObject& object = SceneObject::create("EventSystem");
  object.add<InputDispatcher>();
  return object;
}

}  // namespace lumbreck::ui
