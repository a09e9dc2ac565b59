/*
 * Builds what the puzzle's scenes have in common and returns the handles they build on. buildStage
 * makes the camera and backdrop, the sounds, the input, the GameManager and the canvas, in that
 * order, and addTitleBar then adds the bar to the stage's screen. The manager comes before the
 * canvas because the dialog buttons are bound to it. Scenes add their own content to `screen` and
 * their own dialogs to `dialogs`.
 */
#include "content/scenes/tiles/tile_stage.h"

#include <algorithm>

#include "content/scenes/tiles/tile_art.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/modes/tiles/dialogs.h"
#include "game/modes/tiles/sound_manager.h"
#include "game/theme/widgets.h"

namespace lumbreck::tiles {
namespace {

using theme::Icon;
using theme::Style;

// Taken off the top of the safe area, above the title bar.
constexpr float kBannerRoom = 170;

// Keeps the whole board in view on an upright screen of any shape.
class BoardFraming final : public Component {
  void onAfterFrame() override {
    constexpr float kHalfHeight = 6.6f;
    constexpr float kHalfWidth = 3.72f;
    Camera& camera = *object().get<Camera>();
    // The orthographic size is half the height of the view, and half the width is that times the
    // aspect. At an aspect of 0.5 the width decides: 3.72 / 0.5 = 7.44. At 0.6 it would need just
    // 6.2, so the height's 6.6 wins. The board itself reaches 3.2 to each side, which leaves a
    // margin of 0.52.
    camera.orthographicSize = std::max(kHalfHeight, kHalfWidth / camera.aspect());
  }
};

// The clear colour and the backdrop come from the same pack, so the view keeps to one season even
// where the picture does not reach.
void addView(int pack) {
  SceneObject& eye = SceneObject::create("Main Camera");
  eye.setTag(Camera::kMainTag);
  eye.setPosition({0, 0, -10});
  eye.add<Camera>(CameraSettings{.orthographic = true,
                                 .background = Background::Color,
                                 .backgroundColor = groundColor(pack),
                                 .allowsMultisampling = false,
                                 .drawsShadows = false,
                                 .drawsFog = false});
  eye.add<BoardFraming>();
  eye.add<AudioListener>();
  SceneObject::create("Backdrop").add<SpriteRenderer>(backdropSprite(pack), kBackdropOrder);
}

// Every scene brings one, so that any of them can be the first; the oldest stays.
void addSoundHolder() {
  SceneObject& holder = SceneObject::create("PuzzleSound");
  holder.add<Des2dObjjj>();
  holder.add<GameConfig>();
  auto& sound = holder.add<SoundManager>();
  sound.moveTileSound = sounds::addSource(holder, sounds::kTileMove);
  sound.star1Sound = sounds::addSource(holder, sounds::kResultStars[0]);
  sound.star2Sound = sounds::addSource(holder, sounds::kResultStars[1]);
  sound.star3Sound = sounds::addSource(holder, sounds::kResultStars[2]);
  sound.pathCompletedSound = sounds::addSource(holder, sounds::kPathCompleted);
  sound.hintSound = sounds::addSource(holder, sounds::kHint);
  sound.scoreSound = sounds::addSource(holder, sounds::kStarPickup);
  sound.goalSound = sounds::addSource(holder, sounds::kGoal);
  // The music is the one source that is given a volume here; the effects use the default of
  // addSource.
  sound.music = sounds::addSource(holder, sounds::kPuzzleMusic, sounds::kMusicVolume);
}

struct Question {
  const char* name;
  const char* title;
  const char* text;
  /// Without an action the dialog only tells something.
  void (GameManager::*action)() = nullptr;
  const char* actionCaption = "";
  Icon actionIcon = Icon::Check;
};

constexpr Question kQuestions[] = {
    {"ExitDialog", "Quit the game?", "Your progress is saved.", &GameManager::Exit, "Quit", Icon::Power},
    {"EarnHintsDialog", "Out of hints", "Watch a short video for two more.", &GameManager::ShowRewardedVideo, "Watch",
     Icon::Video},
    {"RewardLimitMetDialog", "That is all for now", "Come back later for more hints."},
    {"VideoUnavailableDialog", "No video", "There is no video to watch right now."},
    {"InternetErrorDialog", "No connection", "Connect to the internet and try again."},
    {"CongratsDialog", "Congratulations!", "You have earned two hints."},
};

// Puts all the questions into one hidden box. The manager keeps the box, and each dialog in it
// carries GenericDialog's tag and its own name, by which they can be told apart.
void addDialogBox(ui::Node parent, GameManager& manager) {
  const ui::Node box = parent.child("GenericDialog").hidden().with<GenericDialog>();
  manager.genericDialog = box;
  for (const Question& question : kQuestions) {
    const theme::Dialog dialog = theme::dialog(box, question.name, question.title, {880, 470});
    dialog.root.object().setTag(GenericDialog::kTag);
    theme::label(dialog.body, "Note", question.text, theme::kHeadingSize, theme::kMutedText).edge(ui::kTop, 160);
    const ui::Node buttons = dialog.body.row("Buttons", 28).edge(ui::kBottom, theme::kButtonSize.y);
    // Both captions lead to CancelDialog. A question without an action gets this button alone,
    // since the loop moves on before the second one.
    theme::button(buttons, "CancelBtn", question.action ? "Cancel" : "OK").onClick(manager, &GameManager::CancelDialog);
    if (!question.action) continue;
    // The look and name follow from the entry: the video offer becomes a "ConfirmBtn" in the
    // reward style, and quitting a "ConfirmQuit" in the primary style.
    const Style style = question.actionIcon == Icon::Video ? Style::Reward : Style::Primary;
    const char* name = question.action == &GameManager::Exit ? "ConfirmQuit" : "ConfirmBtn";
    theme::button(buttons, name, question.actionCaption, style, question.actionIcon).onClick(manager, question.action);
  }
}

}  // namespace

Stage buildStage(int pack) {
  Screen::setOrientation(Orientation::Portrait);
  addView(pack);
  addSoundHolder();
  ui::addInputDispatcher();

  SceneObject& controller = SceneObject::create("GameManager");
  auto& manager = controller.add<GameManager>();
  manager.audioSource = controller.add<AudioSource>();
  manager.coinTickSound = sounds::clip(sounds::kCoinTick);

  const ui::Node canvas = ui::canvas("Canvas", 0, {.reference = ui::kPortraitReference});
  const ui::Node screen =
      canvas.child("SafeArea")
          .with<ui::SafeArea>()
          .child("Screen")
          .stretch(ui::kBottomLeft, ui::kTopRight, Vec2(theme::kMargin), {-theme::kMargin, -kBannerRoom});
  // A child of the canvas and not of the safe area, so that it also covers the parts that `screen`
  // leaves free.
  const ui::Node dialogs = canvas.child("Dialogs");
  // Added to the canvas after "Dialogs", so a question lies over a dialog that a scene has put
  // there.
  addDialogBox(canvas, manager);
  return {manager, screen, dialogs};
}

TitleBar addTitleBar(const Stage& stage) {
  constexpr Vec2 kButton{120};
  const ui::Node bar = stage.screen.child("TitleBar").edge(ui::kTop, kTitleBarHeight);
  const ui::Node sound = theme::iconButton(bar, "SoundBtn", Icon::Sound).at(ui::kRight, {}, kButton);
  // The toggle sits on the button's "Icon" child, while the click is bound to the button around
  // it. The child is dereferenced at once, so theme::iconButton must go on making one of that
  // name.
  auto& toggle = sound.object().findChild("Icon")->add<SoundButton>();
  toggle.soundButtonEnabled = theme::icon(Icon::Sound);
  toggle.soundButtonDisabled = theme::icon(Icon::Muted);
  sound.onClick(toggle, &SoundButton::ToggleSoundButton);
  // The back button has no click yet; the scene binds it, since each leads somewhere else. The
  // title is inset by 120 + 28 = 148 on both sides, which clears the two buttons.
  return {theme::iconButton(bar, "BackBtn", Icon::Back).at(ui::kLeft, {}, kButton),
          theme::card(bar, "Title").inset({kButton.x + 28, 0})};
}

}  // namespace lumbreck::tiles
