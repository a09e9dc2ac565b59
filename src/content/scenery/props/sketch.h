// What the function that draws a prop is given, and the parts that buildings share.
#pragma once

#include "content/modelling/mesh_builder.h"
#include "content/scenery/palette.h"
#include "engine/core/random.h"

namespace lumbreck {

/// `Distant` is `Far` with whatever else can be spared.
enum class Detail { Near, Middle, Far, Distant };

/// A prop is drawn once for each detail, from the same seed: draw what decides its shape before anything that depends
/// on the detail.
struct Sketch : MeshBuilder {
  Sketch(const Palette& palette, int variant, Detail detail, std::uint64_t seed)
      : palette(palette), variant(variant), detail(detail), random(seed) {}

  const Palette& palette;
  const int variant;
  const Detail detail;
  Random random;

  bool isNear() const { return detail == Detail::Near; }
  bool isFar() const { return detail >= Detail::Far; }
  bool isDistant() const { return detail == Detail::Distant; }
  int byDetail(int near, int middle, int far) const { return isNear() ? near : (isFar() ? far : middle); }
  template <class Choices>
  auto byVariant(const Choices& choices) const {
    return choices[variant % std::size(choices)];
  }

  /// Walls of `size` on `base`, darker toward the foot; on the ground they go on down, for sloping plots.
  void walls(Vec3 base, Vec3 size, Color color);
  /// A pitched roof with eaves over walls of `plan` (x by z), its ridge along x, and the gables under it.
  void gableRoof(Vec3 base, Vec2 plan, float rise, Color roof, Color gable, float eaves = 0.45f);
  void hippedRoof(Vec3 base, Vec2 plan, float rise, Color roof, float eaves = 0.45f);
  /// A flat roof behind a parapet.
  void flatRoof(Vec3 base, Vec2 plan, Color parapet);
  void chimney(Vec3 base, float height, Color color);
  /// Runs `draw(width, side)` on each wall of `plan`, where z = 0 is the wall's face and +z is outward. Side 0 is the
  /// front, 2 the back.
  void onEachWall(Vec3 base, Vec2 plan, const std::function<void(float width, int side)>& draw);
  /// These lie on the plane z = 0. About half of all windows light up at night.
  void window(Vec2 center, Vec2 size, Color frame = kOffWhite, Color shutters = kClear);
  void windowRow(float width, float height, float spacing, Vec2 size, Color frame = kOffWhite, Color shutters = kClear);
  void door(float x, Vec2 size, Color color, float sill = 0);

 private:
  int windowCount_ = 0;
};

/// Whitens what faces the sky.
void coverWithSnow(MeshBuilder& mesh, std::uint32_t firstVertex = 0);

// plants.cpp
void drawOak(Sketch& sketch);
void drawPoplar(Sketch& sketch);
void drawBirch(Sketch& sketch);
void drawSpruce(Sketch& sketch);
void drawPine(Sketch& sketch);
void drawBareTree(Sketch& sketch);
void drawPalm(Sketch& sketch);
void drawCactus(Sketch& sketch);
void drawBush(Sketch& sketch);
void drawTuft(Sketch& sketch);
void drawFlowers(Sketch& sketch);
void drawBoulder(Sketch& sketch);
void drawButte(Sketch& sketch);
void drawHedge(Sketch& sketch);
void drawCropRow(Sketch& sketch);

// village.cpp
void drawHouse(Sketch& sketch);
void drawChalet(Sketch& sketch);
void drawAdobe(Sketch& sketch);
void drawBarn(Sketch& sketch);
void drawSilo(Sketch& sketch);
void drawChurch(Sketch& sketch);
void drawWindmill(Sketch& sketch);
void drawWaterTower(Sketch& sketch);
void drawSignalBox(Sketch& sketch);
void drawStationHouse(Sketch& sketch);

// town.cpp
void drawTenement(Sketch& sketch);
void drawFlats(Sketch& sketch);
void drawTower(Sketch& sketch);
void drawWarehouse(Sketch& sketch);
void drawFactory(Sketch& sketch);
void drawTank(Sketch& sketch);
void drawContainers(Sketch& sketch);
void drawQuayCrane(Sketch& sketch);
void drawShip(Sketch& sketch);
void drawLighthouse(Sketch& sketch);

// oddments.cpp
void drawFence(Sketch& sketch);
void drawPicketFence(Sketch& sketch);
void drawWall(Sketch& sketch);
void drawHayBale(Sketch& sketch);
void drawSheep(Sketch& sketch);
void drawBoat(Sketch& sketch);
void drawPylon(Sketch& sketch);
void drawLogPile(Sketch& sketch);
void drawCrates(Sketch& sketch);
void drawParkedCar(Sketch& sketch);
void drawStreetLamp(Sketch& sketch);
void drawBench(Sketch& sketch);
void drawCabinet(Sketch& sketch);
void drawWindTurbine(Sketch& sketch);

}  // namespace lumbreck
