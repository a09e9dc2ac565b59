// Buttons that open the store pages of other games.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Button;
class Image;
}  // namespace ui
class Animator;
struct Sprite;

/// On a button that shows one of two games, the other each time it is enabled.
class CrossPromoAnimScripttt final : public Component {
 public:
  std::shared_ptr<Sprite> RcCarImage;
  std::shared_ptr<Sprite> BusStuntsImage;

  void Game_link1();
  void Game_link2();

 private:
  void onEnable() override;
  void promote(std::shared_ptr<Sprite> picture, void (CrossPromoAnimScripttt::*link)(), int next);
  void AnimatorFalseCall();

  /// The button's entrance.
  Ref<Animator> AnimSett;
  Ref<ui::Button> RcCarBtn;
  Ref<ui::Image> CrossImage;
};

class CrossPromotion final : public Component {
 public:
  /// Package names.
  std::string pname1;
  std::string pname2;

  void OpenMenuUTMLink();
  void OpenPName2();
};

}  // namespace lumbreck
