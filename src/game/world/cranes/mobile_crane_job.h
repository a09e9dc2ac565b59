// A yard that the mobile crane works. It may lift only while it stands on its outriggers.
#pragma once

#include "game/world/cranes/crane_job.h"

namespace lumbreck {

class MobileCraneController;

class MobileCraneJob : public CraneJob {
 public:
  bool allows(CraneMove move) const override;
  std::string_view instruction() const override;
  /// For when an outrigger button is let go.
  void checkFooting();

  Ref<MobileCraneController> crane;
  /// How the crane waits for the train.
  float startTravel = 0;
  float startBoomDegrees = 45;
  float startReach = 0;
  bool startsOnFeet = false;

 private:
  void prepare() override;
  std::optional<CraneMove> nextMove() const override;
  CraneMove moveToReach(bool further) const;
  bool areFeetDown() const;

  bool isSteady_ = false;
};

}  // namespace lumbreck
