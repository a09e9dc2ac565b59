// The garage's colour panel: previews, sells and applies the colours of the train on show.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace lumbreck {

namespace ui {
class Image;
class Text;
}  // namespace ui
class MenuLumbreckTrain;
class Texture;
struct Material;

class TrainCustomization final : public Component {
 public:
  /// One train's textures or swatch colours, by colour.
  struct traintexture {
    std::vector<std::shared_ptr<Texture>> traintex;
    std::vector<Color> ImgColors;
  };

  /// Wears an owned colour, or previews a locked one and offers it.
  void SetColor(int no);
  /// A colour that these unlock stays a preview until it is tapped again.
  void UnlockcolorOncoins();
  void Unlockcolor();
  void rewardcolor_click();
  /// Shows the swatches of the train on show, and ends any preview.
  void SetBtnsprite();
  /// Paints every train in its saved colour.
  void latestselectcolor();

  // By train. The materials are shared, so every train that uses one is repainted.
  std::vector<std::shared_ptr<Material>> trainmatt;
  std::vector<traintexture> traintextureAray;
  std::vector<std::shared_ptr<Material>> cariagesmatt;
  std::vector<traintexture> carriagestextureAray;
  std::vector<traintexture> SpritesArry;
  std::vector<traintexture> SpritesArry2;

  // By colour: a swatch's two layers, the outline that marks it, and its padlock.
  std::vector<Ref<ui::Image>> colorBtns1;
  std::vector<Ref<ui::Image>> colorBtns2;
  std::vector<Ref<SceneObject>> fullbtncolor;
  std::vector<Ref<SceneObject>> padlocks;

  Ref<SceneObject> rewardbtn;
  Ref<SceneObject> buycolorOncoinsBtn;
  Ref<ui::Text> colorpricetxt;
  int colorprice = 0;

 private:
  void onStart() override;
  int trainOnShow() const;
  void paint(int train, int color);
  void showOffer(bool shown);
  void showPadlocks();

  Ref<MenuLumbreckTrain> MenuLumbrecktrainScriptt;
  /// The locked colour being previewed.
  int colorbtnNum = 0;
};

}  // namespace lumbreck
