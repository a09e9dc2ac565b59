// A yard that a gantry crane works. Its hook comes down only over its aim, and it travels only with the hook raised,
// so that nothing is dragged through the train.
#pragma once

#include "game/world/cranes/crane_job.h"

namespace lumbreck {

class CraneCroller;

class GantryJob : public CraneJob {
 public:
  bool allows(CraneMove move) const override;
  std::string_view instruction() const override;

  void onFrame() override;

  Ref<CraneCroller> gantry;
  /// The top of the highest thing that the crane must pass over, in the world.
  float obstacleHeight = 0;

 private:
  void prepare() override;
  std::optional<CraneMove> nextMove() const override;
  void settle(const Lift& lift) override;
  /// The lowest that the hook may travel.
  float clearHeight() const;
  bool isClear() const;
};

}  // namespace lumbreck
