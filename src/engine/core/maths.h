// Numbers, vectors and rotations. Space is left-handed (x right, y up, z forward) and angles are in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <limits>

namespace lumbreck {

// Vectors start as zero, rotations and matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2 * kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }
inline float sinDegrees(float degrees) { return std::sin(toRadians(degrees)); }
inline float cosDegrees(float degrees) { return std::cos(toRadians(degrees)); }

constexpr float square(float value) { return value * value; }
constexpr float clamp01(float value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }

/// Blends numbers, vectors or colours; `t` may leave 0..1.
template <class T>
constexpr T lerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
/// Blends numbers, vectors or colours; `t` is held to 0..1.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
  return lerpUnclamped(from, to, clamp01(t));
}
/// Where `value` lies between `from` and `to`, held to 0..1; 0 when the two are equal.
constexpr float fractionBetween(float from, float to, float value) {
  return from == to ? 0 : clamp01((value - from) / (to - from));
}
/// The S-curve 3t² − 2t³ of `t` held to 0..1.
constexpr float smoothStep(float t) { return square(clamp01(t)) * (3 - 2 * clamp01(t)); }
constexpr float smoothStep(float from, float to, float value) { return smoothStep(fractionBetween(from, to, value)); }

int roundHalfToEven(double value);
int roundHalfAwayFromZero(double value);
/// Equal but for the rounding error of a few float operations.
bool nearlyEqual(float a, float b);

/// `value` brought into 0..length, also when it is negative.
float wrap(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float pingPong(float value, float length);
/// The shortest turn from one angle to another, in −180..180.
float angleDelta(float from, float to);
float lerpAngle(float from, float to, float t);

/// Steps toward `target` by at most `maxStep`, never past it.
float moveTowards(float current, float target, float maxStep);
Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);

/// A critically damped spring that nears `target` in about `smoothSeconds`; the caller keeps `velocity`.
float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds);

// glm's dot, cross, length and distance apply as they are.
inline float lengthSquared(Vec2 v) { return dot(v, v); }
inline float lengthSquared(Vec3 v) { return dot(v, v); }
/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 directionOf(Vec2 v);
Vec3 directionOf(Vec3 v);
/// `v` without its height.
constexpr Vec3 flattened(Vec3 v) { return {v.x, 0, v.z}; }
float angleBetween(Vec3 a, Vec3 b);
/// Positive when the turn from `from` to `to` is clockwise seen from the tip of `axis`.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The turn about the vertical that faces `direction`: 0 is +z, 90 is +x.
float headingOf(Vec3 direction);

Quat axisAngle(Vec3 axis, float degrees);
/// Rolls about z, then pitches about x (positive is nose down), then yaws about y (positive is to the right).
Quat euler(float pitch, float yaw, float roll);
inline Quat euler(Vec3 angles) { return euler(angles.x, angles.y, angles.z); }
/// The inverse of `euler`, each angle in 0..360.
Vec3 eulerOf(Quat rotation);
/// Turns +z to `forward` with +y as near `up` as it can be; identity for a zero `forward`.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into another.
Quat rotationBetween(Vec3 from, Vec3 to);
Quat inverted(Quat rotation);
/// Blends along the shorter arc; `t` is held to 0..1.
Quat lerp(Quat from, Quat to, float t);
Quat rotateTowards(Quat current, Quat target, float maxDegrees);
float angleBetween(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 composeMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));
Mat4 inverted(const Mat4& matrix);
Vec3 transformPoint(const Mat4& matrix, Vec3 point);
Vec3 transformVector(const Mat4& matrix, Vec3 vector);
/// Whether the matrix turns space inside out, so that the triangles it places wind the other way.
bool isMirrored(const Mat4& matrix);

/// A place and the way it faces.
struct Pose {
  Vec3 position;
  Quat rotation;

  Vec3 right() const;
  Vec3 up() const;
  Vec3 forward() const;
  /// The point at `local` as seen from this pose.
  Vec3 at(Vec3 local) const;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A rectangle given by its corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool isEmpty() const { return min.x > max.x; }
  Vec3 size() const { return max - min; }
  Vec3 center() const { return (min + max) * 0.5f; }
  bool contains(Vec3 point) const;
  bool overlaps(const Bounds& other) const;
  Vec3 closestPoint(Vec3 point) const;
  void include(Vec3 point);
  void include(const Bounds& other);
  /// The box around this one after `matrix` has moved it.
  Bounds transformed(const Mat4& matrix) const;
};

}  // namespace lumbreck
