// The pause card and the failure card of a scored level.
#pragma once

#include <array>

#include "game/missions/cards/card_parts.h"

namespace lumbreck {

/// Each time its panel is shown it refreshes its texts and slides in, in real time.
class CareerOverlayCardUI final : public Component {
 public:
  enum class Kind { Pause, Failed };

  /// The card under `panelRoot`, built if there is none; empty without a panel.
  static Ref<CareerOverlayCardUI> AttachOrGet(Ref<SceneObject> panelRoot, Kind kind);

  explicit CareerOverlayCardUI(Kind kind);
  void HideLegacyChildren() const;

  void onEnable() override;
  void onDisable() override { revealRoutine.stop(); }
  void onAfterFrame() override { fit_.apply(ui::Box::of(object())); }

  const Kind kind;

 private:
  void Build();
  void buildPauseContent(ui::Node card);
  void buildFailureContent(ui::Node card);
  void showProgress() const;
  void showFailure() const;
  Sequence Reveal();

  cards::CornerFit fit_;
  Ref<ui::Group> card_;
  Ref<ui::Group> infoBox_;
  /// The level, the distance left and the time.
  std::array<Ref<ui::Text>, 3> infoValues;
  Ref<ui::Text> reasonText;
  Ref<ui::Text> tipText;
  RunningSequence revealRoutine;
};

}  // namespace lumbreck
