/*
 * Lays a drawn face with a label over both brake buttons and keeps the graphics beneath
 * transparent after each frame. Apply() looks for the throttle card above the lever; the card sets
 * the width of the faces and the layout, and without it each button's own box does.
 */
#include "game/presentation/hud/brake_skin.h"

#include <algorithm>

#include "engine/ui/controls/slider.h"
#include "game/presentation/hud/throttle_skin.h"
#include "game/presentation/hud/train_control_art.h"
#include "game/presentation/hud/train_control_layout.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

constexpr Vec2 kFaceSize{216, 200};
constexpr float kNarrowestFace = 48;
constexpr Color kAppliedTint{0.78f, 0.78f, 0.78f, 1};

}  // namespace

void BrakeSkin::Apply(Ref<TrainMove> move) {
  if (!move) return;
  const Ref<ThrottleSkin> card =
      move->ScrollbarSize ? move->ScrollbarSize->object().findInParents<ThrottleSkin>() : nullptr;
  ApplyButton(move->BrakeOff, false, card);
  ApplyButton(move->BrakeON, true, card);
  if (card) TrainControlLayout::Apply(*move, *card);
}

void BrakeSkin::ApplyButton(Ref<SceneObject> button, bool applied, Ref<ThrottleSkin> card) {
  const Ref<ui::Box> box = button ? button->get<ui::Box>() : nullptr;
  if (!box || button->get<BrakeSkin>()) return;
  BrakeSkin& skin = button->add<BrakeSkin>();
  // Gathered before the face is added, or the face would be made transparent too.
  skin.legacy = graphicsUnder(*button);
  const float width = card ? TrainControlLayout::columnWidthIn(*box, ui::Box::of(card->object()))
                           : std::max(std::abs(box->width()), kNarrowestFace);
  const ui::Node face = ui::Node(*button).image(kFaceName, TrainControlArt::Brake(), applied ? kAppliedTint : kWhite);
  // One factor scales both sides: a width of 108 gives 0.5 and a height of 100.
  face.size(kFaceSize).scale(width / kFaceSize.x).touchable();
  TrainControlArt::Label(face, "Brakes", {200, 80}, {0, 4}, 48);
  skin.onAfterFrame();
}

}  // namespace lumbreck
