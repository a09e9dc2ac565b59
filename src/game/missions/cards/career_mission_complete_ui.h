// The result card of a scored level: stars, the coins row by row, and the way to the express train.
#pragma once

#include "engine/core/per_run.h"
#include "game/missions/cards/result_card_view.h"

namespace lumbreck {

class AudioSource;

/// It reveals the result piece by piece, in real time and with sounds; a tap skips to the end.
class CareerMissionCompleteUI final : public Component {
 public:
  static inline PerRun<bool> SfxEnabled{true};

  /// The card under the completion panel, built if there is none and wired to the panel's buttons; empty without one.
  static Ref<CareerMissionCompleteUI> AttachOrGet(Ref<SceneObject> missionCompleteRoot);

  CareerMissionCompleteUI();
  void WireActionButtons() const;
  void HideLegacySiblings() const { cards::hideSiblingsOf(object()); }
  /// Starts the reveal, now or when the card is next shown.
  void PopulateResult(const CareerResult& result);
  /// Shows `popup` in front, once the reveal is over.
  void ShowWhenRevealed(Ref<SceneObject> popup);
  bool isRevealing() const { return revealing_ || revealPending; }

  void onEnable() override;
  void onDisable() override;
  void onFrame() override;
  void onAfterFrame() override { fit_.apply(ui::Box::of(object())); }

  bool includePassengerComfort = true;
  float sfxVolume = 0.8f;

 private:
  void StartReveal();
  Sequence Reveal();
  Sequence revealStars();
  Sequence revealRows();
  Sequence revealTotal();
  Sequence revealProgress();
  /// 0 is the card before its reveal, and 1 after it.
  void poseAll(float progress);
  void ApplyRevealEnd();
  void SetButtonsVisible(float alpha, bool interactive) const;

  void PlaySfx(std::string_view name, float volume, float pitch = 1);
  void StartCoinLoop();
  void StopCoinLoop() const;

  cards::ResultCardView view_;
  cards::CornerFit fit_;
  int pendingStars = 0;
  int pendingTotal = 0;
  float pendingFill = 0;
  RunningSequence revealRoutine;
  bool revealing_ = false;
  bool revealPending = false;
  Ref<SceneObject> showAfterReveal;
  Ref<AudioSource> sfxSource;
  Ref<AudioSource> sfxLoopSource;
};

}  // namespace lumbreck
