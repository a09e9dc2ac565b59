/*
 * Implements the scalar, angle, vector, rotation and box helpers on top of glm. Most rotation code
 * relies on `directionOf`, which gives zero for a vector too short to normalize, and tests for
 * that zero to choose a fallback instead of letting NaN spread. Quaternions are taken to be of
 * unit length.
 */
#include "engine/core/maths.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace lumbreck {
namespace {

constexpr float kShortestDirection = 1e-6f;

int toInt(double whole) {
  // Clamping would let NaN through, and converting it to int is undefined. Infinities and large
  // values stop at the int limits.
  if (std::isnan(whole)) return 0;
  return static_cast<int>(std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Vector>
Vector unitOrZero(Vector v) {
  const float size = length(v);
  return size > kShortestDirection ? v / size : Vector(0);
}

template <class Vector>
Vector stepTowards(Vector current, Vector target, float maxStep) {
  const float remaining = distance(current, target);
  // With a negative `maxStep` the second test fails even at the target; the first then prevents a
  // division by zero.
  if (remaining == 0 || remaining <= maxStep) return target;
  return current + (target - current) * (maxStep / remaining);
}

// The exact motion of a critically damped spring, so it is the same at every frame rate.
template <class Value>
Value dampedSpring(Value current, Value target, Value& velocity, float smoothSeconds, float deltaSeconds) {
  // The floor keeps a zero `smoothSeconds` from dividing by zero. From rest at 0 toward 10, with
  // both times 1, frequency is 2, decay 0.135 and drift −20, which gives a position of about 5.9
  // and a velocity of about 5.4.
  const float frequency = 2 / std::max(smoothSeconds, 1e-4f);
  const float decay = std::exp(-frequency * deltaSeconds);
  const Value offset = current - target;
  const Value drift = (velocity + offset * frequency) * deltaSeconds;
  velocity = (velocity - drift * frequency) * decay;
  return target + (offset + drift) * decay;
}

// The cross product vanishes for parallel vectors, so a nearly vertical `unit` is crossed with
// forward instead of up.
Vec3 anyPerpendicular(Vec3 unit) { return directionOf(cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit)); }

}  // namespace

int roundHalfToEven(double value) { return toInt(std::nearbyint(value)); }
int roundHalfAwayFromZero(double value) { return toInt(std::round(value)); }

bool nearlyEqual(float a, float b) {
  // The equality test covers equal infinities, whose difference is NaN. The 1e-3 keeps the
  // tolerance from shrinking to nothing near zero.
  return a == b || std::abs(a - b) < 1e-6f * std::max({std::abs(a), std::abs(b), 1e-3f});
}

float wrap(float value, float length) {
  // Rounding down handles negatives: −90 in 360 gives −90 + 360 = 270.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round up to `length` itself, which counts as 0; so does the NaN from
  // a zero `length`.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With a length of 3, a value of 4 lies 1 past the peak and gives 2.
float pingPong(float value, float length) { return length - std::abs(wrap(value, 2 * length) - length); }

float angleDelta(float from, float to) {
  const float turn = wrap(to - from, 360);
  // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes −20. A half
  // turn stays +180.
  return turn > 180 ? turn - 360 : turn;
}

// The result isn't wrapped: going from 350 to 10 ends at 370.
float lerpAngle(float from, float to, float t) { return from + angleDelta(from, to) * clamp01(t); }

float moveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) return target;
  return target > current ? current + maxStep : current - maxStep;
}

Vec2 moveTowards(Vec2 current, Vec2 target, float maxStep) { return stepTowards(current, target, maxStep); }
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) { return stepTowards(current, target, maxStep); }

float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
  return dampedSpring(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
  return dampedSpring(current, target, velocity, smoothSeconds, deltaSeconds);
}

Vec2 directionOf(Vec2 v) { return unitOrZero(v); }
Vec3 directionOf(Vec3 v) { return unitOrZero(v); }

// Works for vectors of any length, and stays accurate near 0 and 180, where an arc cosine loses
// precision.
float angleBetween(Vec3 a, Vec3 b) { return toDegrees(std::atan2(length(cross(a, b)), dot(a, b))); }

float signedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  const float angle = angleBetween(from, to);
  return dot(cross(from, to), axis) < 0 ? -angle : angle;
}

float headingOf(Vec3 direction) { return toDegrees(std::atan2(direction.x, direction.z)); }

Quat axisAngle(Vec3 axis, float degrees) {
  const Vec3 unit = directionOf(axis);
  return unit == Vec3(0) ? Quat{} : glm::angleAxis(toRadians(degrees), unit);
}

Quat euler(float pitch, float yaw, float roll) {
  // The rightmost factor acts first, so the order of this product is the order of the turns, and
  // `eulerOf` depends on it.
  return glm::angleAxis(toRadians(yaw), kUp) * glm::angleAxis(toRadians(pitch), kRight) *
         glm::angleAxis(toRadians(roll), kForward);
}

Vec3 eulerOf(Quat rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  const float level = length(flattened(forward));
  const float pitch = toDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn: give it all to yaw.
  if (level < 1e-4f) return {wrap(pitch, 360), wrap(toDegrees(std::atan2(-right.z, right.x)), 360), 0};
  // `right.y` and `up.y` are the sine and cosine of roll, both scaled by the cosine of pitch. The
  // scale cancels here, but near the vertical both vanish, hence the case above.
  return {wrap(pitch, 360), wrap(headingOf(forward), 360), wrap(toDegrees(std::atan2(right.y, up.y)), 360)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = directionOf(forward);
  if (z == Vec3(0)) return {};
  const Vec3 x = directionOf(cross(up, z));
  // `up` is zero or parallel to `forward`, so it can't settle the roll.
  if (x == Vec3(0)) return rotationBetween(kForward, z);
  return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
  const Vec3 a = directionOf(from);
  const Vec3 b = directionOf(to);
  // For opposite directions the sum below would be almost zero and have no axis, so a half turn
  // about any perpendicular serves.
  if (dot(a, b) < -0.999999f) return axisAngle(anyPerpendicular(a), 180);
  // Normalizing 1 + cosine and the cross product halves the angle, as a quaternion needs: for 90
  // degrees, w goes from 1 to 0.707, the cosine of 45.
  return glm::normalize(Quat(1 + dot(a, b), cross(a, b)));
}

// The conjugate is the inverse only at unit length.
Quat inverted(Quat rotation) { return glm::conjugate(rotation); }

Quat lerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, clamp01(t))); }

Quat rotateTowards(Quat current, Quat target, float maxDegrees) {
  const float remaining = angleBetween(current, target);
  return remaining <= maxDegrees ? target : lerp(current, target, maxDegrees / remaining);
}

float angleBetween(Quat a, Quat b) {
  const Quat turn = inverted(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, at most 180.
  return toDegrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 inverted(const Mat4& matrix) { return glm::inverse(matrix); }
// The w of 1 applies the translation, which the 0 in `transformVector` leaves out. There is no
// division by w, so projections don't fit here.
Vec3 transformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

bool isMirrored(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }
Vec3 transformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

Vec3 Pose::right() const { return rotation * kRight; }
Vec3 Pose::up() const { return rotation * kUp; }
Vec3 Pose::forward() const { return rotation * kForward; }
Vec3 Pose::at(Vec3 local) const { return position + rotation * local; }

bool Bounds::contains(Vec3 point) const { return !isEmpty() && closestPoint(point) == point; }

bool Bounds::overlaps(const Bounds& other) const {
  // Boxes that merely touch count as overlapping, unlike in `Rect`.
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Vec3 Bounds::closestPoint(Vec3 point) const { return glm::clamp(point, min, max); }

void Bounds::include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
  // The infinite corners of an empty box would turn into NaN below.
  if (isEmpty()) return {};
  const Vec3 half = size() * 0.5f;
  const Vec3 middle = transformPoint(matrix, center());
  // Absolute axes give the farthest extent without visiting eight corners: half sizes (2, 1, 1)
  // yawed by 90 degrees reach (1, 1, 2).
  const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
  return {middle - reach, middle + reach};
}

}  // namespace lumbreck
