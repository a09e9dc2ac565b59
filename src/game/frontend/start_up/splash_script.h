// The first scene's behaviour: the run's settings, the device's class, and the way from the consent flow to the menu.
#pragma once

#include "game/services/start_up/ump_managerz.h"

namespace lumbreck {

/// Every reference may be empty.
class SplashScript final : public ConsentReceiver {
 public:
  Ref<SceneObject> Loading;
  Ref<SceneObject> adcallerscript;
  /// Its animation ends by calling `loadmenuScene`.
  Ref<SceneObject> animatobj;
  Ref<SceneObject> firebasesript;
  Ref<SceneObject> gadsmeScript;
  Ref<UmpManagerz> UmpManagerz_;

  void ContinueBtn() override;
  void loadmenuScene();
  static void stoploading();

  /// Empties the character file for as long as no character has been saved.
  static void firsttimecharacterselection();
  static void qualitysettings();

 private:
  void onWake() override;
  void onStart() override;
  void startServices();
  void OnfirebaseScript();
  bool mayShowBoards() const;
  void MenuScene();
};

/// Swaps the splash's logo panels when its animation says so.
class logo_loading final : public Component {
 public:
  Ref<SceneObject> panel1;
  Ref<SceneObject> panel2;
  Ref<SceneObject> panel3;

  void panel1_call();
  void panel2_call();
};

}  // namespace lumbreck
