// Takes the shop's pictures from the real models. Each is set up out of sight and drawn once, a frame or two after it
// first shows, once the meshes that it needs have been made in the background.
#pragma once

#include <memory>
#include <vector>

#include "content/models/people/human_rig.h"
#include "engine/render/view/orthographic_cut.h"
#include "engine/ui/image.h"
#include "game/customizer/records/wardrobe_tables.h"

namespace lumbreck {

class CharacterCustomization;

class PhotoStudio {
 public:
  /// No other camera should see it.
  static constexpr int kLayer = 13;

  PhotoStudio();

  /// Gives the character tables in which every hairstyle and garment has a picture.
  void photographWardrobe(CharacterCustomization& customizer, Build build);
  /// In the order of `kPresetNames`.
  std::vector<ui::SpritePtr> photographPresets();

 private:
  /// The part of the body to show, at rest, and the angles to show it from.
  struct Framing {
    Vec3 center;
    float height;
    float yaw = 0;
    float pitch = 0;

    Quat view() const;
    /// Where its camera stands.
    Vec3 eye() const;
    /// What its camera sees.
    OrthographicCut sight() const;
  };

  /// What every photograph of a table of hairstyles shares: the head and eyes, as its camera sees them.
  struct Sitter {
    std::shared_ptr<Mesh> head;
    std::shared_ptr<Mesh> eyes;
  };

  static const Framing& hairFraming(int slot);

  /// The side of every photograph: the largest that the interface shows one, on this screen.
  static int pixels();
  SceneObject& newStand();
  ui::SpritePtr photograph(SceneObject& stand, const Framing& framing);
  ui::SpritePtr photographHair(const Hairstyle& style, int slot, Build build, const Sitter& sitter);
  ui::SpritePtr photographGarment(const Apparel& item, int variant, int slot);

  SceneObject& root_;
};

}  // namespace lumbreck
