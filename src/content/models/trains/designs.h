// The drawings of each train's cars.
#pragma once

#include "content/models/trains/car_design.h"

namespace lumbreck {

/// The shell that a train's coaches have, and that its engine starts from.
Hull coachHull(TrainKind kind);
Paint doorPaint(TrainKind kind);
/// The windows of a whole coach.
WindowRow saloonWindows(TrainKind kind);

/// The last coach of a hauled train has tail lamps in place of its rear gangway.
CarDesign designCoach(TrainKind kind, bool isLast);
/// The end car of a multiple unit, facing +z.
CarDesign designDrivingCar(TrainKind kind, const Paint& lamps);
CarDesign designStreamlinedDiesel();
CarDesign designFreightDiesel();
CarDesign designSteamEngine();

}  // namespace lumbreck
