// A car on the drawing board, and the fittings that the trains have in common.
#pragma once

#include <vector>

#include "content/models/trains/hull.h"
#include "content/models/trains/livery.h"

namespace lumbreck {

inline constexpr Paint kUnderframe{rgb(0x2b2d31), kSatin};
inline constexpr Paint kRubber{rgb(0x17181b)};
inline constexpr Paint kSteel{rgb(0x9aa0a6), kMetal};
inline constexpr Paint kEquipment{rgb(0x555a61), kSatin};
inline constexpr Paint kSaloonGlass{rgb(0x35506a), kLitWindow};
inline constexpr Paint kCabGlass{rgb(0x2c4860), kGlass};
inline constexpr Paint kHeadlamp{rgb(0xfff4d2), kGlowing};
inline constexpr Paint kTailLamp{rgb(0xff2a1c), kGlowing};
inline constexpr Paint kSafetyYellow{rgb(0xf2c230), kSatin};

inline constexpr float kWheelRadius = 0.46f;
/// From the centre line to the middle of a rail.
inline constexpr float kWheelX = 0.78f;
inline constexpr float kCarEnd = kCarLength / 2;

struct CarDesign {
  /// What shows from any distance.
  MeshBuilder body;
  /// What shows only from near by.
  MeshBuilder details;
  MeshBuilder shadow;
  /// The door leaves that slide toward the front, and those that slide toward the back.
  MeshBuilder foreLeaves;
  MeshBuilder aftLeaves;
  /// Where along the car its ordinary axles are.
  std::vector<float> axles;
  /// And its passenger doors.
  std::vector<float> doors;
  Vec3 headlamp{0, 1.6f, kCarEnd};

  void addHull(const Hull& hull);
  /// Turns the whole car to face backward.
  void reverse();
};

/// A rectangle between two corners, with its corners rounded off.
Outline roundedRect(Vec2 min, Vec2 max, float radius = 0.12f);

/// Evenly spread windows on both sides.
struct WindowRow {
  float fromZ = -4.9f;
  float toZ = 4.9f;
  int count = 6;
  float width = 1.35f;
  float bottom = 2.f;
  float top = 2.9f;
};

void addWindows(CarDesign& car, const Hull& hull, const WindowRow& row);
/// A pair of sliding leaves on both sides, over a lit doorway.
void addDoors(CarDesign& car, const Hull& hull, float z, const Paint& paint);
/// A louvred panel on both sides, between two corners of the side view.
void addGrille(CarDesign& car, const Hull& hull, Vec2 min, Vec2 max);
/// A round lamp in a metal rim, shining along +z.
void addLamp(MeshBuilder& mesh, Vec3 position, float radius, const Paint& light);
void addRoofFan(CarDesign& car, Vec3 position, float radius);
void addAirConditioner(CarDesign& car, float roofY, float z);
void addPantograph(CarDesign& car, float roofY, float z);
/// A lumpy load, such as coal, standing on `base` in the current paint.
void addHeap(MeshBuilder& mesh, Vec3 base, Vec3 size);

void addBogie(CarDesign& car, float z, int axles = 2);
/// Both of a car's bogies.
void addBogies(CarDesign& car, int axles = 2);
void addUnderfloorEquipment(CarDesign& car);
// `end` is 1 for the front of the car and −1 for the back.
void addGangway(CarDesign& car, float end);
void addCoupler(CarDesign& car, float end);
void addBuffers(CarDesign& car, float end);

}  // namespace lumbreck
