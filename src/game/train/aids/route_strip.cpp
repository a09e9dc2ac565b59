/*
 * Builds the ribbon mesh over a route that the caller has already walked. The height above the
 * spline is measured once, in the constructor, against the track pieces in the scene, and is then
 * used for every spline. samplesOf turns a spline into pairs of edge points and caches them, so
 * along only has to pick the pairs that the route covers and join them into triangles.
 */
#include "game/train/aids/route_strip.h"

#include <algorithm>
#include <optional>

#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "kits/spline/spline.h"

namespace lumbreck {
namespace {

constexpr float kDefaultHeight = -0.42f;
constexpr float kLowestHeight = -1.5f;
constexpr float kGreatestHeight = 0.5f;
constexpr float kClearance = 0.05f;
constexpr float kTallestTrackPiece = 3;
constexpr float kFarthestTrackTop = 2;
constexpr int kProbeIntervals = 24;
constexpr std::size_t kFewestProbeHits = 3;

bool isTrackPiece(const MeshRenderer& renderer) {
  const std::string name = lowerCase(renderer.object().name());
  const std::string material = renderer.material ? lowerCase(renderer.material->name) : std::string();
  const bool named = containsAny(name, {"track", "rail"}) || name.starts_with("tr_") ||
                     containsAny(material, {"rail", "ballast", "track"});
  return named && renderer.bounds().size().y <= kTallestTrackPiece;
}

/// How far the nearest top of a piece lies above `point`.
std::optional<float> trackTopAbove(Vec3 point, std::span<const Bounds> pieces) {
  std::optional<float> nearest;
  for (const Bounds& piece : pieces) {
    const float rise = piece.max.y - point.y;
    if (!piece.contains({point.x, piece.max.y, point.z})) continue;
    // Until a piece is found, the limit of 2 stands in for the nearest, so tops farther off than
    // that are ignored.
    if (std::abs(rise) < std::abs(nearest.value_or(kFarthestTrackTop))) nearest = rise;
  }
  return nearest;
}

float calibratedHeight(const Spline& track) {
  std::vector<Bounds> pieces;
  for (const Ref<MeshRenderer>& renderer : Scenes::findAll<MeshRenderer>()) {
    if (isTrackPiece(*renderer)) pieces.push_back(renderer->bounds());
  }
  std::vector<float> rises;
  for (int probe = 0; probe <= kProbeIntervals; ++probe) {
    const Vec3 point = track.position(static_cast<float>(probe) / kProbeIntervals);
    if (const std::optional<float> rise = trackTopAbove(point, pieces)) rises.push_back(*rise);
  }
  if (rises.size() < kFewestProbeHits) return kDefaultHeight;
  std::ranges::sort(rises);
  // The median keeps a few odd pieces from shifting the ribbon: rises of -0.5, -0.4 and 1.9 give
  // -0.4 + 0.05 = -0.35.
  return std::clamp(rises[rises.size() / 2] + kClearance, kLowestHeight, kGreatestHeight);
}

void addRung(MeshData& mesh, Vec3 left, Vec3 right, float metres) {
  const auto next = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({.position = left, .uv = {0, metres}});
  mesh.vertices.push_back({.position = right, .uv = {1, metres}});
  // The first rung has nothing to join. The second, with next at 2, adds the triangles 0 2 1 and 1
  // 2 3.
  if (next > 0) mesh.indices.insert(mesh.indices.end(), {next - 2, next, next - 1, next - 1, next, next + 1});
}

}  // namespace

RouteStrip::RouteStrip(const Spline& track) : heightOffset(calibratedHeight(track)) {}

MeshData RouteStrip::along(std::span<const RouteSegment> route, float skip, float length) {
  MeshData mesh;
  mesh.vertices.reserve(2 * MaxPoints);
  mesh.indices.reserve(6 * MaxPoints);
  // Starting below zero drops the skipped part: with skip 1 and a forward start at 10.2, the
  // sample at 11.0 has metres -0.2 and is left out, and the one at 11.5 has 0.3 and becomes the
  // first rung.
  float walked = -skip;
  for (const auto& [from, to] : route) {
    const std::span<const Sample> samples = samplesOf(from.spline);
    const bool forward = from.dir == Direction::Forward;
    const int first = std::max(static_cast<int>(std::ceil(std::min(from.pos, to) / Step)), 0);
    // A spline without samples makes last -1, so nothing is drawn for it, but its length still
    // counts towards walked.
    const int last = std::min(static_cast<int>(std::max(from.pos, to) / Step), static_cast<int>(samples.size()) - 1);
    for (int rank = 0; rank <= last - first; ++rank) {
      const int index = forward ? first + rank : last - rank;
      const float metres = walked + from.distanceTo(static_cast<float>(index) * Step);
      if (metres > length || mesh.vertices.size() >= 2 * MaxPoints) return mesh;
      // Samples are stored as seen along the spline. Run backward, the edges change places, which
      // keeps the winding and the texture the same way round.
      const auto& [left, right] = samples[index];
      if (metres >= 0) addRung(mesh, forward ? left : right, forward ? right : left, metres);
    }
    walked += from.distanceTo(to);
  }
  return mesh;
}

std::span<const RouteStrip::Sample> RouteStrip::samplesOf(Ref<Spline> spline) {
  for (const auto& [known, samples] : cache) {
    if (known == spline) return samples;
  }
  // Nothing is cached here, so a spline that is not ready yet is tried again on the next call.
  if (!spline->isInitialized() || spline->length() <= 0) return {};

  std::vector<Sample>& samples = cache.emplace_back(spline, std::vector<Sample>()).second;
  const int steps = static_cast<int>(std::ceil(spline->length() / Step));
  for (int step = 0; step <= steps; ++step) {
    const float parameter = spline->parameterAt(std::min(static_cast<float>(step) * Step, spline->length()));
    const Pose middle{spline->position(parameter) + kUp * heightOffset,
                      lookRotation(flattened(spline->tangent(parameter)))};
    samples.push_back({middle.at(kRight * (-Width / 2)), middle.at(kRight * (Width / 2))});
  }
  return samples;
}

}  // namespace lumbreck
