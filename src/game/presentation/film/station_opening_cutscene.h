// The film that opens a level at its station. It knows nothing of trains or missions: it films a target, and tells its
// companions through events what is happening and how fast the train should go.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/presentation/film/camera_view.h"
#include "game/presentation/film/suspension.h"

namespace lumbreck {

namespace ui {
class Canvas;
}

class Animator;
class AudioSource;
class Renderer;
class RigOutput;
class RigViewpoint;

/// What a level may set. Durations are seconds, each after the blend into its shot; offsets are in the target's axes.
struct FilmSettings {
  /// Goes on to drive the train to its destination, in place of handing it over.
  bool fullJourney = false;
  float arrivalRadius = 6;
  float junctionRadius = 55;
  float departureSpeed = 4;
  float cruiseSpeed = 12;
  float brakingDistance = 40;
  float journeyTimeout = 600;

  float wideDuration = 3;
  float zoomDuration = 4;
  float boardingDuration = 8;
  float doorDuration = 2.5f;
  float redSignalDuration = 3;
  float signalDuration = 2;
  float sideDuration = 3;
  float followDuration = 4;
  float junctionDuration = 4;
  float montageShotDuration = 4;
  float exitDuration = 6;
  float pullbackDuration = 4;
  float transitionDuration = 2;
  float gameplayTransitionDuration = 2;

  float wideFieldOfView = 60;
  float zoomFieldOfView = 40;
  Vec3 wideOffset{28, 16, 34};
  Vec3 closeOffset{10, 5, 14};
  Vec3 boardingOffset{9, 3, -4};
  Vec3 signalOffset{7, 5, 12};
  Vec3 sideOffset{18, 5, 0};
  Vec3 followOffset{12, 8, -22};
};

class StationOpeningCutscene final : public Component, public FilmSettings {
 public:
  static constexpr std::string_view kFirstCaption = "Start at the station";
  static constexpr std::string_view kHandOffCaption = "Taking control";

  explicit StationOpeningCutscene(const FilmSettings& settings = {}) : FilmSettings(settings) {}

  /// What guides or interrupts the driver holds back while this is true.
  static bool isAnyPlaying() { return playingFilm_ && playingFilm_->playing; }

  void Play();
  /// End the film now, as completed and as cancelled.
  void Skip() { finish(true); }
  void Cancel() { finish(false); }

  bool IsPlaying() const { return playing; }
  bool DepartureStarted() const { return departing; }
  bool JourneyCompleted() const { return journeyCompleted_; }
  std::string_view CurrentShot() const { return caption_; }
  Ref<Camera> OutputCamera() const { return cinematic; }

  std::array<Event<>*, 3> endings() { return {&onCompleted, &onJourneyCompleted, &onCancelled}; }
  void unsubscribeAll(Component& listener);

  bool playOnStart = true;
  Ref<SceneObject> target;
  Ref<SceneObject> boardingFocus;
  Ref<SceneObject> destination;
  Ref<SceneObject> junction;
  /// The gameplay camera: the film's takes its settings, and blends into it at the end.
  Ref<Camera> sourceCamera;

  std::vector<Ref<Animator>> doorAnimators;
  std::string doorOpenParameter = "DoorOpen";
  std::string doorClosedParameter = "DoorClosed";

  /// Switched off while the film plays, all but its own `presentationCanvas`.
  std::vector<Ref<Component>> controlsToSuspend;
  std::vector<Ref<ui::Canvas>> gameplayCanvases;
  std::vector<Ref<Camera>> camerasToSuspend;
  Ref<ui::Canvas> presentationCanvas;

  /// The lens of the starting signal, and what the signal shots look at if not the lens itself.
  Ref<Renderer> signalRenderer;
  Ref<SceneObject> signalLookTarget;
  Color redEmissionColor{2, 0, 0, 2};
  Color greenEmissionColor{0, 2, 0, 2};
  Ref<AudioSource> signalAudioSource;
  AudioClipPtr greenSignalSound;
  float greenSignalVolume = 1.5f;

  // In the order they come; the junction and the arrival only on a full journey.
  Event<> onStarted;
  Event<> onBoarding;
  Event<> onDoorsClosed;
  Event<> onSignalGreen;
  Event<> onDeparture;
  Event<> onJunction;
  Event<> onArrival;
  // Exactly one of these ends a film.
  Event<> onCompleted;
  Event<> onJourneyCompleted;
  Event<> onCancelled;
  /// Every frame, with the speed that the train should have.
  Event<float> onSpeedChanged;

 private:
  static constexpr float kUsualFieldOfView = 50;

  struct Shot {
    Vec3 from;
    Vec3 to = from;
    float seconds = 0;
    /// The field of view at its start and its end.
    Vec2 lens{kUsualFieldOfView};
    /// What it is of, when that is not the target.
    Ref<SceneObject> focus;
    bool looksAtSignal = false;
  };

  void onStart() override;
  void onFrame() override;
  void onAfterFrame() override;
  void onDisable() override { Cancel(); }

  Sequence run();
  Sequence filmOpening();
  Sequence filmJourney();
  Sequence filmArrival();
  Sequence handOff();
  Sequence shoot(std::string_view caption, Shot shot);
  Sequence blend(float seconds);

  void buildRig();
  CameraView wantedView() const;
  float journeySpeed(float rampSpeed);
  void setDoors(bool open) const;
  void setSignal(Color emission) const;
  void finish(bool completed);

  static inline Ref<StationOpeningCutscene> playingFilm_;

  Ref<Camera> cinematic;
  Ref<RigOutput> brain;
  Ref<RigViewpoint> virtualCamera;
  Suspension cameras;
  Suspension canvases;
  Suspension controls;

  bool playing = false;
  bool departing = false;
  bool cruising = false;
  bool arrived = false;
  bool journeyCompleted_ = false;
  bool hasCameraPose = false;
  bool sourceActivatedForHandoff = false;
  float departureElapsed = 0;

  std::string_view caption_;
  Shot shot_;
  float shotProgress_ = 0;
  CameraView blendStart_;
  float blendProgress_ = 1;
};

}  // namespace lumbreck
