// What is seen of a parking zone: its pad, the flat bands that stand in for it, and the badge with the rating.
#include <algorithm>

#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/builder.h"
#include "game/missions/career/passenger_comfort_ui.h"
#include "game/missions/career/precision_parking_zone.h"
#include "game/presentation/sound/train_sfx.h"
#include "kits/tween/tween.h"

namespace lumbreck {
namespace {

constexpr float kHalo = 0.6f;
constexpr float kPadHeight = 5.6f;
constexpr float kPadMiddleHeight = 2.6f;
constexpr float kThinnestBorder = 0.12f;
/// How much wider and longer the zone's trigger is than the track and the pad.
constexpr Vec3 kTriggerAllowance{2, 0, 6};
constexpr float kBandTriggerHeight = 3.5f;
constexpr float kBandLift = 0.02f;
constexpr float kBorderLift = 0.03f;

constexpr int kBadgeSortingOrder = 1000;
constexpr float kBadgeSeconds = 1;
constexpr float kBounceSeconds = 0.35f;
constexpr float kBouncePeak = 1.15f;
constexpr float kBouncePeakAt = 0.7f;

struct Verdict {
  std::string_view bonus;
  std::string_view rating;
  std::string_view sound;
  // A pointer to a member, so the colour is read from the zone that shows the badge and follows
  // any change made to that zone's colours.
  Color PrecisionParkingZone::*color;
};

Verdict verdictOn(ParkingRating rating) {
  switch (rating) {
    case ParkingRating::Green: return {"+300", "PERFECT STOP!", "parking_perfect", &PrecisionParkingZone::badgeGreen};
    case ParkingRating::Yellow: return {"+150", "GOOD STOP!", "parking_good", &PrecisionParkingZone::badgeYellow};
    default: return {"+0", "LATE STOP!", "parking_late", &PrecisionParkingZone::badgeRed};
  }
}

MeshRenderer& addBand(SceneObject& zone, std::string name, Vec3 middle, Vec2 size) {
  // The quarter turn about x lays the quad flat on the track, so the second component of the size
  // runs along z.
  SceneObject& band = zone.addChild(std::move(name), middle, euler(90, 0, 0));
  band.setLocalScale(Vec3(size, 1));
  MeshRenderer& renderer = band.add<MeshRenderer>(quadMesh());
  renderer.castsShadows = renderer.receivesShadows = false;
  return renderer;
}

}  // namespace

// The drawn pad and the rating share this width, halo included: 2.3 + 2 * 0.6 = 3.5. Changing it
// moves both the visible edge and the width handed to rateStop.
float PrecisionParkingZone::padWidth() const { return trackWidth + 2 * kHalo; }

// Reuses the collider if there is one, so repeated builds and upgrades resize a single trigger.
// The size given to a new one is a placeholder that the callers replace.
BoxCollider& PrecisionParkingZone::ownTrigger() {
  const Ref<BoxCollider> existing = object().get<BoxCollider>();
  return existing ? *existing : object().add<BoxCollider>(Vec3(1), Vec3(), Solidity::Trigger);
}

void PrecisionParkingZone::BuildHierarchy() {
  for (SceneObject* child : object().children()) child->destroy();
  // Clearing this sends EnsureRuntimeMaterials to the branch that colours the new bands, and makes
  // UpgradeTrackVisuals add a new pad instead of keeping the old one.
  pad_ = nullptr;
  buildBands();
  buildBadge();
  // The trigger first fits the flat bands: with the default sizes it is 4.3 wide, 3.5 high and 20
  // long, centred at z 7. UpgradeTrackVisuals resizes it to the pad when the material loads.
  ownTrigger().setCenter({0, 1.5f, TotalLength() / 2});
  ownTrigger().setSize(Vec3(trackWidth, kBandTriggerHeight, TotalLength()) + kTriggerAllowance);
  EnsureRuntimeMaterials();
  UpgradeTrackVisuals();
}

void PrecisionParkingZone::buildBands() {
  SceneObject& zone = object();
  // The bands follow each other from z 0. With the defaults the red stretch covers 0 to 4.5 and
  // gets no quad, yellow covers 4.5 to 9 with its middle at 6.75, and green covers 9 to 14 with
  // its middle at 11.5.
  const float length = TotalLength();
  yellowZoneRenderer =
      addBand(zone, "YellowZone", {0, kBandLift, redLength + yellowLength / 2}, {trackWidth, yellowLength});
  greenZoneRenderer = addBand(zone, "GreenZone", {0, kBandLift, length - greenLength / 2}, {trackWidth, greenLength});

  // Half the track plus half the border, so that the strip's inner edge meets the edge of the
  // track: (2.3 + 0.12) / 2 = 1.21, less 0.06, is 1.15. The side strips are longer by one border
  // width at each end and so fill the corners.
  const float side = (trackWidth + borderWidth) / 2;
  const Vec2 alongSide(borderWidth, length + 2 * borderWidth);
  const Vec2 acrossEnd(trackWidth, borderWidth);
  borderRenderers = {addBand(zone, "BorderLeft", {-side, kBorderLift, length / 2}, alongSide),
                     addBand(zone, "BorderRight", {side, kBorderLift, length / 2}, alongSide),
                     addBand(zone, "BorderNear", {0, kBorderLift, -borderWidth / 2}, acrossEnd),
                     addBand(zone, "BorderFar", {0, kBorderLift, length + borderWidth / 2}, acrossEnd)};
}

void PrecisionParkingZone::buildBadge() {
  // The canvas starts inactive and stays unseen until ShowPopupBadge turns it on.
  const ui::Node canvas =
      ui::canvas(object().addInactiveChild("PopupBadgeCanvas"), kBadgeSortingOrder, {.mode = ui::Scaler::Mode::Match});
  const ui::Node card = canvas.image("BadgeCard", PassengerComfortUI::GetPillSprite(), {0.11f, 0.13f, 0.17f, 0.94f});
  card.size({360, 148}).shadow({0, -3}, kBlack.withAlpha(0.6f));
  popupBonusText = card.text("BonusText", "", 56).bold().stretch({0, 0.45f}, {1, 1});
  popupRatingText = card.text("RatingText", "", 30).bold().stretch({0, 0}, {1, 0.5f});
  popupBadgeObj = canvas;
}

void PrecisionParkingZone::EnsureRuntimeMaterials() {
  // With a pad in place the bands are hidden, so the pad is fitted and dressed again instead of
  // giving the bands materials.
  if (pad_) {
    UpgradeTrackVisuals();
    return;
  }
  if (yellowZoneRenderer) yellowZoneRenderer->material = Material::unlit(yellowColor);
  if (greenZoneRenderer) greenZoneRenderer->material = Material::unlit(greenColor);
  for (const Ref<MeshRenderer>& border : borderRenderers) {
    if (border) border->material = Material::unlit(glowBorderColor);
  }
}

void PrecisionParkingZone::UpgradeTrackVisuals() {
  const std::shared_ptr<Material> material = Resources::load<Material>(kPadMaterialPath);
  // Without the material no pad is made and the bands stay visible, which is why hideBands comes
  // only at the end.
  if (!material) return;
  if (!pad_) pad_ = object().addChild("ReferenceTrackPad");
  // Must come before the placing below, which reads padStart and padLength. The default pad gets
  // its middle at -40 + 54 / 2 = -13.
  FitToStopPoint();
  pad_->setLocalPosition({0, kPadMiddleHeight, padStart + padLength / 2});
  pad_->setLocalScale({padWidth(), kPadHeight, padLength});
  ownTrigger().setCenter(pad_->localPosition());
  // For the default pad this gives a trigger 4.3 wide, 5.6 high and 60 long, reaching 3 beyond the
  // pad at either end.
  ownTrigger().setSize(Vec3(trackWidth, kPadHeight, padLength) + kTriggerAllowance);

  MeshRenderer& renderer = pad_->getOrAdd<MeshRenderer>();
  renderer.mesh = cubeMesh();
  renderer.material = material;
  renderer.castsShadows = renderer.receivesShadows = false;
  // The shader gets the same sizes that scale the pad, so these values and the scale above have to
  // change together.
  renderer.properties.setFloat("_TrackWidth", trackWidth);
  renderer.properties.setFloat("_Halo", kHalo);
  renderer.properties.setFloat("_BoxHeight", kPadHeight);
  renderer.properties.setFloat("_VisualLength", padLength);
  renderer.properties.setFloat("_Border", std::max(borderWidth, kThinnestBorder));
  hideBands();
}

void PrecisionParkingZone::hideBands() const {
  for (const Ref<MeshRenderer>& band : {yellowZoneRenderer, greenZoneRenderer}) {
    if (band) band->setEnabled(false);
  }
  for (const Ref<MeshRenderer>& border : borderRenderers) {
    if (border) border->setEnabled(false);
  }
}

void PrecisionParkingZone::showPad(bool shown) const {
  setActiveIfSet(pad_, shown);
  // Looks the collider up without ownTrigger(), so that hiding a zone never adds one. The trigger
  // goes off with the pad and comes back with it.
  if (const Ref<BoxCollider> trigger = object().get<BoxCollider>()) trigger->setEnabled(shown);
}

void PrecisionParkingZone::ShowPopupBadge(ParkingRating rating) {
  // A zone whose badge was never built gives no sound either.
  if (!popupBadgeObj) return;
  const Verdict verdict = verdictOn(rating);
  popupBadgeObj->setActive(true);
  TrainSfx::Play(verdict.sound, 0.8f, 1, 0, true);
  popupBonusText->text = verdict.bonus;
  popupRatingText->text = verdict.rating;
  popupBonusText->color = popupRatingText->color = this->*verdict.color;
  invokeAfter(kBadgeSeconds, &PrecisionParkingZone::disablepopup);
  // The bounce runs in real time and lasts 0.35 seconds, within the second that the badge is
  // given. It scales the card, the parent of both texts, so they grow and shrink together.
  startSequence(
      tween({.seconds = kBounceSeconds, .realTime = true}, [card = popupBonusText->object().parent()](float t) {
        card->setLocalScale(punch(t, kBouncePeak, kBouncePeakAt));
      }));
}

void PrecisionParkingZone::disablepopup() { setActiveIfSet(popupBadgeObj, false); }

}  // namespace lumbreck
