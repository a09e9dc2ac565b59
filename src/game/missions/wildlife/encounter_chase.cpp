// The encounter from the herd's showing up to the danger, and its safe ending.
#include <algorithm>

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/missions/wildlife/career07_wildlife_encounter.h"
#include "game/missions/wildlife/encounter_overlay.h"
#include "game/presentation/film/station_opening_cutscene.h"
#include "game/presentation/sound/train_sfx.h"
#include "game/train/train_move.h"

namespace lumbreck {
namespace {

// UpdateWaiting holds the herd back below this speed.
constexpr float kSlowestTrain = 1;
// Compared with the zone's own x size. At 250 or more the herd needs grass, and at 249 it takes
// whatever ground there is.
constexpr float kNarrowestGrassZone = 250;
/// Where a level lacks the herd's kind of ground, the herd shows up this near the middle of the zone.
constexpr float kOldCrossingReach = 25;
// GroundAhead tests the strip beside the track in steps of this length, up to kProbedPastHerd
// beyond the foremost danger slot.
constexpr float kProbeSpacing = 15;
constexpr float kProbedPastHerd = 30;

// How long UpdateFlanking takes to bring the herd from its lagging slots up to its places beside
// the train.
constexpr float kCloseUpSeconds = 1.2f;
constexpr float kSmallestMultiplier = 0.1f;
constexpr float kShortestStride = 0.01f;
/// In metres a second at a multiplier of 1.
constexpr float kGallopSpeed = 10;
constexpr float kOvertakingPace = 1.3f;
constexpr float kSlotTolerance = 0.05f;
/// In danger the animals look ahead and toward the track.
constexpr float kDangerTurnDegrees = 0.55f * 90;

constexpr float kScatterPace = 1.25f;
constexpr float kHopHeight = 0.6f;
constexpr float kHopSeconds = 0.5f;
constexpr Color kSafeColor{0.3f, 0.95f, 0.4f};

bool isNamedCamel(Ref<SceneObject> object) { return object && containsAny(lowerCase(object->name()), {"camel"}); }

}  // namespace

// The cheap tests come first, because isGroundSuitable casts rays and may search the scene. The
// zone must also be known to exist before InsideZone uses it without a test.
void Career07WildlifeEncounter::UpdateWaiting() {
  if (StationOpeningCutscene::isAnyPlaying()) return;
  if (!greenBeltZone || !movement || !movement->isEnabled() || trainSpeed < kSlowestTrain) return;
  if (!InsideZone() || !isGroundSuitable()) return;
  showHerd(true);
  // The animals appear with the full lag of 1, which is also where UpdateFlanking starts at a
  // phase time of 0, so they don't jump on the first frame of the chase.
  for (int index = 0; index < Count(); ++index) {
    herd_[index].appearAt(probe_.Ground(train_.at(formation_.flankSlot(index, 1))), train_.forward);
  }
  PlayRun(1);
  enter(Phase::Flanking);
}

bool Career07WildlifeEncounter::InsideZone() const {
  // The axle is brought into the zone's own space, so a turned zone is tested along its own sides.
  // The box there lies around the origin, hence the subtraction of the centre.
  const Vec3 half = greenBeltZone->size() / 2.f;
  return Bounds{-half, half}.contains(greenBeltZone->object().toLocal(train_.front) - greenBeltZone->center());
}

// A camel in the name of this object or of the first animal asks for desert. For other herds the
// width of the zone decides, and Other means that no particular ground is needed.
GroundKind Career07WildlifeEncounter::RequiredGround() const {
  if (isNamedCamel(object()) || (!animals.empty() && isNamedCamel(animals.front()))) return GroundKind::Desert;
  return greenBeltZone->size().x >= kNarrowestGrassZone ? GroundKind::Grass : GroundKind::Other;
}

bool Career07WildlifeEncounter::isGroundSuitable() {
  const GroundKind kind = RequiredGround();
  if (kind == GroundKind::Other) return true;
  // Searched once and then kept, since this runs again on each waiting update inside the zone.
  if (!sceneHasGround_) sceneHasGround_ = SearchScene(kind);
  if (*sceneHasGround_) return GroundAhead(kind);
  const Vec3 middle = greenBeltZone->object().toWorld(greenBeltZone->center());
  return length(flattened(middle - train_.front)) <= kOldCrossingReach;
}

// Each animal's place must suit both at full lag and without it, and so must the strip the herd
// will run along. One unsuitable probe is enough to refuse.
bool Career07WildlifeEncounter::GroundAhead(GroundKind kind) const {
  const auto suits = [&](TrackOffset place) { return probe_.GroundAt(train_.at(place)) == kind; };
  for (int index = 0; index < Count(); ++index) {
    if (!suits(formation_.flankSlot(index, 1)) || !suits(formation_.flankSlot(index))) return false;
  }
  const float lateral = formation_.flankSlot(0).lateral;
  if (kind == GroundKind::Desert && !suits({0, lateral / 2})) return false;
  // With the last danger slot 20 ahead the reach is 50, so the strip is probed at 15, 30 and 45.
  // The lower limit of 0 keeps the slot's index valid for an empty herd.
  const float reach = formation_.DangerSlot(std::max(Count() - 1, 0)).along + kProbedPastHerd;
  for (float along = kProbeSpacing; along <= reach; along += kProbeSpacing) {
    if (!suits({along, lateral})) return false;
  }
  return true;
}

void Career07WildlifeEncounter::UpdateFlanking() {
  // Falls from 1 to 0 during the close-up: at 0.6 of the 1.2 seconds it is 0.5.
  const float lag = 1 - smoothStep(phaseTime / kCloseUpSeconds);
  for (int index = 0; index < Count(); ++index) {
    herd_[index].runTo(probe_.Ground(train_.at(formation_.flankSlot(index, lag))), train_.forward);
  }
  if (phaseTime >= flankSeconds) enter(Phase::Approaching);
}

float Career07WildlifeEncounter::secondsAtHerdPace(float seconds) const {
  // A multiplier of 2 halves the time. The lower limit keeps a multiplier of 0 from dividing by
  // zero, and stretches the time tenfold at most.
  return seconds / std::max(animalSpeedMultiplier, kSmallestMultiplier);
}

void Career07WildlifeEncounter::UpdateApproaching() {
  const float progress = smoothStep(phaseTime / secondsAtHerdPace(approachSeconds));
  float nearest = kInfinity;
  for (int index = 0; index < Count(); ++index) {
    const TrackOffset slot = formation_.approachSlot(index, progress);
    const Vec3 stride = flattened(train_.at(slot) - herd_[index].position());
    // An animal faces the way it really moves, which includes the drift toward the track. A step
    // of a centimetre or less has no useful direction, so the train's heading is used.
    const Vec3 face = length(stride) > kShortestStride ? directionOf(stride) : train_.forward;
    herd_[index].runTo(probe_.Ground(train_.at(slot)), face);
    nearest = std::min(nearest, slot.lateral);
  }
  // The planned slots are measured here, not the animals themselves. In an empty herd the nearest
  // stays infinite, and only the progress ends the phase.
  if (progress >= 1 || nearest <= dangerWidth + formation_.lateralPad) BeginDanger();
}

void Career07WildlifeEncounter::BeginDanger() {
  slowMotion_.EnterSlowMotion(slowMotionScale);
  BuildPresentation();
  TrainSfx::Play("slowmo_in", 0.7f, 1, 0, true);
  TrainSfx::SetLoop("heartbeat_loop", true, 0.55f);
  enter(Phase::Danger);
}

void Career07WildlifeEncounter::UpdateDanger() {
  // The danger slots move along with the train, so the animals must be able to outrun it. At a
  // multiplier of 1 and a train speed of 20 the limit is 26 metres a second, not the gallop's 10.
  const float longestStride =
      std::max(animalSpeedMultiplier * kGallopSpeed, trainSpeed * kOvertakingPace) * Time::delta();
  const Vec3 face = axisAngle(kUp, kDangerTurnDegrees) * train_.forward;
  for (int index = 0; index < Count(); ++index) {
    HerdAnimal& animal = herd_[index];
    const Vec3 gap = flattened(train_.at(formation_.DangerSlot(index)) - animal.position());
    // The step never goes past the slot, and within 5 centimetres of it the animal stays put.
    const Vec3 stride = length(gap) > kSlotTolerance ? moveTowards(Vec3(), gap, longestStride) : Vec3();
    animal.runTo(probe_.Ground(animal.position() + stride), face);
  }
  // Counted in real time, so slow motion doesn't lengthen the player's chance to react. With
  // reactionSeconds at 0 or below the herd doesn't cross by itself, and the phase waits for the
  // horn.
  if (reactionSeconds > 0 && phaseRealTime_ >= reactionSeconds) BeginCrossing();
}

void Career07WildlifeEncounter::OnHorn() {
  // Later phases ignore the horn. This also keeps a second horn from adding to runs_ again, which
  // is matched to the herd by index.
  const bool canBeScared = phase_ == Phase::Flanking || phase_ == Phase::Approaching || phase_ == Phase::Danger;
  if (!canBeScared || Time::scale() <= 0) return;
  // The horn may sound before BeginDanger has built the overlay, and BeginScatter uses overlay_
  // without a test.
  BuildPresentation();
  BeginScatter();
}

void Career07WildlifeEncounter::BeginScatter() {
  for (int index = 0; index < Count(); ++index) {
    // Each animal heads a little further forward than the one before, 0.2, 0.35, 0.5 and so on
    // against 0.85 to the left, so the herd fans out.
    const float ahead = 0.2f + 0.15f * static_cast<float>(index);
    runs_.push_back({directionOf(train_.Left() * 0.85f + train_.forward * ahead)});
  }
  PlayRun(kScatterPace);
  slowMotion_.StartTimeEase(timeRecoverSeconds);
  TrainSfx::SetLoop("heartbeat_loop", false);
  TrainSfx::Play("slowmo_out", 0.6f, 1, 0, true);
  TrainSfx::Play("wildlife_safe", 0.8f, 1, 0, true);
  overlay_->ShowPopup("WILDLIFE SAFE!", kSafeColor);
  overlay_->endHornPrompt();
  enter(Phase::Scattering);
}

void Career07WildlifeEncounter::UpdateScattering() {
  const float stride = animalSpeedMultiplier * kGallopSpeed * Time::delta();
  // Half a sine wave: the hop rises to 0.6 at a quarter of a second and is over at half a second.
  const float hop = phaseTime < kHopSeconds ? kHopHeight * std::sin(kPi * phaseTime / kHopSeconds) : 0;
  for (int index = 0; index < Count(); ++index) {
    const Vec3 direction = runs_[index].direction;
    // Place sets the height at once, where runTo would smooth the hop away. The hop doesn't add up
    // over frames, because Ground takes its height from the probe and not from the position given.
    herd_[index].Place(probe_.Ground(herd_[index].position() + direction * stride) + kUp * hop, direction);
  }
  if (phaseTime >= secondsAtHerdPace(scatterSeconds)) Finish();
}

}  // namespace lumbreck
