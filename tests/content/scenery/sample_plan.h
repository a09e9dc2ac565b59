// A plan with one of everything, on a line that curves and climbs.
#pragma once

#include "content/scenery/scenery_plan.h"
#include "content/scenery/site/course.h"

namespace lumbreck {

// The places of stations and works are fixed and reach 2270, so a shorter length would leave some
// of them beyond the end of the line.
inline SceneryPlan samplePlan(Landscape landscape, std::uint32_t seed, float length = 2400) {
  constexpr float kStep = 4;
  TrackPlan line{.points = {{0, 0, 0}}, .runsOnBefore = true, .runsOnAfter = true};
  float heading = 0;
  for (float along = 0; along < length; along += kStep) {
    // The changes add up to a swing between 0 and about 45 degrees, so the line weaves without
    // turning back on itself.
    if (along > 300) heading += 0.7f * std::sin((along - 300) / 130);
    // 1.5 percent over 400 m, a rise of about 6 m.
    const float climb = along > 900 && along < 1300 ? 0.015f : 0;
    line.points.push_back(line.points.back() + axisAngle(kUp, heading) * Vec3(0, climb, 1) * kStep);
  }
  const Course course(line.points);
  // Runs 5 m to the left up to 400, then closes in on the line and meets it at 460.
  TrackPlan siding;
  for (const float along : stepsAlong(20, 460, kStep))
    siding.points.push_back(course.beside(along, -5 * smoothStep(460, 400, along)));
  // The offset grows with the square of the distance: nothing at 1960, 100 m to the right at 2260.
  TrackPlan branch;
  for (const float along : stepsAlong(1960, 2260, kStep))
    branch.points.push_back(course.beside(along, square(along - 1960) / 900));
  // The line must stay first among the tracks, since tests measure the works along tracks[0].
  return {
      .landscape = landscape,
      .seed = seed,
      .tracks = {line, siding, branch},
      .stations = {{"Millbrook", {0, 90, 210}, TrackSide::Right}, {"Harrow Cross", {0, 2150, 2270}, TrackSide::Left}},
      .crossings = {{0, 560}},
      .overbridges = {{0, 1200}},
      .bridges = {{0, 760, 870}},
      .tunnels = {{0, 1500, 1680}},
      .clearAreas = {{{course.beside(1900, 32, -kGroundBelowRail), course.poseAt(1900).rotation},
                      {40, 60},
                      ClearArea::Ground::Paved}}};
}

}  // namespace lumbreck
