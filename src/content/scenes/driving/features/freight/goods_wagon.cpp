/*
 * Builds the two looks of a goods wagon: one loaded and shown, the other unloaded and switched
 * off, with goods on the ground beside it. Given the same kind and variant, a flat or open wagon
 * sets down the same goods that it carried.
 */
#include "content/scenes/driving/features/freight/goods_wagon.h"

#include "content/modelling/mesh_builder.h"
#include "content/models/freight/pallet.h"
#include "content/models/freight/yard_furniture.h"
#include "content/scenery/props/props.h"
#include "engine/render/mesh_renderer.h"

namespace lumbreck {
namespace {

constexpr float kLoadFromTrack = 6;

void addPalletRow(SceneObject& parent, Vec3 middle, Goods goods) {
  constexpr int kPallets = 8;
  constexpr float kPitch = 1.75f;
  for (int pallet = 0; pallet < kPallets; ++pallet) {
    // Centres the row on `middle`: the eight pallets run from −6.125 to 6.125 m, 1.75 m apart.
    const float along = kPitch * static_cast<float>(2 * pallet + 1 - kPallets) / 2;
    addPallet(parent, goods).setLocalPosition(middle + kForward * along);
  }
}

Goods goodsIn(WagonKind kind, int variant) {
  if (kind == WagonKind::Tank) return Goods::Barrels;
  return static_cast<Goods>(variant % kGoodsCount);
}

// A kind that comes back unchanged is one drawn the same with or without its load, and
// addUnloadedWagon takes that as the sign to set down pallets in place of two half loads.
WagonKind emptied(WagonKind kind) {
  if (kind == WagonKind::Coal) return WagonKind::Open;
  return kind == WagonKind::Timber || kind == WagonKind::Container ? WagonKind::Flat : kind;
}

void addHalfLoad(SceneObject& parent, Vec3 place, WagonKind kind, int variant) {
  if (kind == WagonKind::Timber) {
    addProp(parent.addChild("Logs", place), Prop::LogPile, Landscape::Forest, {}, variant);
    return;
  }
  MeshBuilder mesh;
  if (kind == WagonKind::Container) {
    drawYardContainer(mesh.rotate({0, 90, 0}), static_cast<std::uint32_t>(variant));
  } else {
    mesh.paint(rgb(0x232327), kSatin).lathe({{3.2f, 0}, {2.2f, 0.9f}, {0.8f, 1.9f}, {0, 2.1f}}, 9, 0);
  }
  parent.addChild("Load", place).add<MeshRenderer>(mesh.build());
}

}  // namespace

SceneObject& addLoadedWagon(SceneObject& parent, WagonKind kind, int variant) {
  SceneObject& loaded = parent.addChild("Loaded");
  addWagon(loaded, kind, variant);
  if (kind == WagonKind::Flat || kind == WagonKind::Open) {
    addPalletRow(loaded, kUp * kWagonDeckHeight, goodsIn(kind, variant));
  }
  return loaded;
}

SceneObject& addUnloadedWagon(SceneObject& parent, WagonKind kind, int variant, float outward) {
  SceneObject& unloaded = parent.addInactiveChild("Unloaded");
  addWagon(unloaded, emptied(kind), variant);
  const Vec3 beside = kRight * (outward * kLoadFromTrack);
  if (emptied(kind) == kind) {
    addPalletRow(unloaded, beside, goodsIn(kind, variant));
  } else {
    // The ends get variant + 1 and variant + 3, so the two halves can differ from each other.
    for (const int end : {-1, 1})
      addHalfLoad(unloaded, beside + Vec3(0, 0, end * kCarLength / 4), kind, variant + 2 + end);
  }
  return unloaded;
}

}  // namespace lumbreck
