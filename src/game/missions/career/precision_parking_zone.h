// The glowing pad at a stop, which rates where the train comes to rest.
#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "game/missions/career/parking_rating.h"
#include "game/train/rules/stop_judge.h"

namespace lumbreck {

namespace ui {
class Text;
}

class BoxCollider;
class MeshRenderer;

/// In its own space x is across the track and z along it. It rates one stop, and is spent after that.
class PrecisionParkingZone final : public StopJudge {
 public:
  static constexpr float DefaultPadLength = 54;
  static constexpr float DefaultPadStart = -40;
  static constexpr std::string_view kPadMaterialPath = "PrecisionParking/TrackPad";

  /// The running zones, in the order they were enabled.
  static std::vector<Ref<PrecisionParkingZone>> All();

  std::string_view StopTag() const;
  bool watches(const SceneObject& trigger) const override;
  bool CompletesPassengerMission() const override;
  /// Not spent, and its stop is switched on.
  bool IsLive() const override;
  bool TryHandleStop(TrainCollisionScript& rules) override;
  ParkingRating GetRatingAtLocalPosition(Vec3 position) const;

  float TotalLength() const { return redLength + yellowLength + greenLength; }
  /// The pad spans z from its start over its length.
  float PadStart() const { return padStart; }
  float PadLength() const { return padLength; }

  /// The nearest object tagged "StopPoint" among the zone's relatives.
  Ref<SceneObject> FindStopPoint() const;
  /// Makes the pad as long as the stop's trigger.
  void FitToStopPoint();
  /// Makes the bands, the badge, the trigger and the pad anew; for the level's builder.
  void BuildHierarchy();
  /// Replaces the flat bands by the glowing pad, if there is a material for it.
  void UpgradeTrackVisuals();
  void EnsureRuntimeMaterials();
  void ShowPopupBadge(ParkingRating rating);
  void disablepopup();

  void onWake() override;
  void onAfterFrame() override;

  /// The stop's trigger.
  Ref<SceneObject> stopPoint;
  float trackWidth = 2.3f;
  float borderWidth = 0.12f;
  /// The flat bands, which have no say in the rating.
  float redLength = 4.5f;
  float yellowLength = 4.5f;
  float greenLength = 5;
  Color yellowColor{0.96f, 0.78f, 0.12f, 0.75f};
  Color greenColor{0.18f, 0.85f, 0.32f, 0.8f};
  Color glowBorderColor{0.2f, 1, 0.38f, 0.95f};
  Color badgeGreen{0.22f, 0.88f, 0.32f, 1};
  Color badgeYellow{0.98f, 0.8f, 0.08f, 1};
  Color badgeRed{0.94f, 0.27f, 0.27f, 1};

 private:
  float padWidth() const;
  BoxCollider& ownTrigger();
  void buildBands();
  void buildBadge();
  void hideBands() const;
  void showPad(bool shown) const;

  Ref<MeshRenderer> yellowZoneRenderer;
  Ref<MeshRenderer> greenZoneRenderer;
  std::array<Ref<MeshRenderer>, 4> borderRenderers;
  Ref<SceneObject> pad_;
  Ref<SceneObject> popupBadgeObj;
  Ref<ui::Text> popupBonusText;
  Ref<ui::Text> popupRatingText;

  float padLength = DefaultPadLength;
  float padStart = DefaultPadStart;
  bool isEvaluated = false;
  bool shownLive = true;
};

}  // namespace lumbreck
