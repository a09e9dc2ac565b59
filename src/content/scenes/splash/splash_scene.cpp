/*
 * Builds the first scene and wires its script to the objects that it switches on in turn. The
 * version check runs first; when it lets the game proceed, the consent flow's object comes on. The
 * splash animation then changes the welcome lines and at last asks the script for the menu. Most
 * services start inactive and are handed to the script as references, so their order is decided
 * there and not by the order of creation.
 */
#include "content/scenes/splash/splash_scene.h"

#include "content/art/key_art.h"
#include "content/install.h"
#include "content/scenes/catalog.h"
#include "content/scenes/common/loading_panel.h"
#include "content/scenes/splash/service_objects.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/frontend/start_up/splash_script.h"
#include "game/services/custom_analytics.h"
#include "game/services/gadsme_script.h"
#include "game/services/start_up/app_update_checker.h"
#include "game/theme/motion.h"
#include "game/theme/widgets.h"
#include "kits/tween/color_tween.h"

namespace lumbreck {
namespace {

constexpr int kSplashId = 0;
constexpr float kFadeInSeconds = 0.7f;
// After the consent flow. The menu is asked for last, once the analytics object has come on.
constexpr float kSecondPanelSeconds = 0.1f;
constexpr float kThirdPanelSeconds = 0.9f;
// This is 0.7 s after the last change of line, which leaves that line time to be read.
constexpr float kMenuSeconds = 1.6f;
/// Long, so that the bar has hardly left its start when the scene loader's copy of it takes over from 0.
constexpr float kLoadingSeconds = 12;

// The three welcome lines are numbered backward: panel3 is the one that shows from the start. The
// emblem takes the left 200 units and the name begins at 210, which leaves it 970 of the 1180.
void addLogo(ui::Node canvas, logo_loading& panels) {
  const ui::Node logo = canvas.child("Logo").at(ui::kTop, {0, -44}, {1180, 200});
  logo.icon("Emblem", gameEmblem()).at(ui::kLeft, {}, {200, 200});
  const ui::Node name = logo.text("Name", "LUMBRECK", 172, theme::kText).bold().singleLine();
  name.stretch({0, 0}, {1, 1}, {210, 0}).shadow({0, -7}, rgb(0x120F24, 0.5f));
  // The game's name is the same in every language.
  name.object().get<ui::Text>()->translates = false;

  // All three lines get the same place under the logo and start hidden, so two that are on
  // together would overlap.
  const auto addLine = [&logo](std::string panel, std::string text) {
    const ui::Node line = logo.child(std::move(panel)).at(ui::kBottom, {0, -78}, {1000, 70}).hidden();
    theme::heading(line, "Text", std::move(text));
    return line.with<theme::PopIn>(0.92f);
  };
  panels.panel3 = addLine("Panel3", "Welcome to the railway");
  panels.panel2 = addLine("Panel2", "Mind the doors");
  panels.panel1 = addLine("Panel1", "All aboard!");
  panels.panel3->setActive(true);
}

// The animation is inactive, so its clock starts when the splash script switches it on and not
// when the scene is built. The callbacks hold their own copies of the references, since they run
// long after this function has returned.
SceneObject& addAnimation(Ref<SplashScript> splash, Ref<logo_loading> panels) {
  SceneObject& object = SceneObject::createInactive("SplashAnimation");
  object.add<Animator>(playing(AnimationClip("Splash")
                                   .at(kSecondPanelSeconds, [panels](SceneObject&) { panels->panel1_call(); })
                                   .at(kThirdPanelSeconds, [panels](SceneObject&) { panels->panel2_call(); })
                                   .at(kMenuSeconds, [splash](SceneObject&) { splash->loadmenuScene(); })));
  return object;
}

// The object is inactive before the service is added, so the service cannot start early. It
// returns the object and not the service, because the object is what the splash script switches
// on.
template <class Service>
SceneObject& addInactiveService(std::string name) {
  return SceneObject::createInactive(std::move(name)).add<Service>().object();
}

// The button belongs to the splash's canvas and not to the consent object, so it needs its own
// hiding: switching on the consent flow does not reveal it.
UmpManagerz& addConsentFlow(ui::Node canvas, SplashScript& splash) {
  auto& consent = SceneObject::createInactive("UmpManager").add<UmpManagerz>();
  consent.splashScript = splash;
  consent.ClickToContinueBtn = theme::button(canvas, "ClickToContinueBtn", "Continue", theme::Style::Primary)
                                   .at(ui::kBottom, {0, 70}, theme::kButtonSize)
                                   .onClick(consent, &UmpManagerz::ContinueBtnClicked)
                                   .hidden();
  return consent;
}

void buildSplash() {
  ui::addInputDispatcher();
  SceneObject& camera = SceneObject::create("Main Camera");
  camera.setTag(Camera::kMainTag);
  // A mask of 0 matches no layer, so the camera draws nothing but its background colour. What the
  // player sees is the canvas, hence no multisampling and no shadows.
  camera.add<Camera>(CameraSettings{
      .cullingMask = 0, .background = Background::Color, .allowsMultisampling = false, .drawsShadows = false});
  camera.add<CameraChangeGadsme>();

  const ui::Node canvas = ui::canvas("Canvas");
  canvas.image("Poster", keyArt()).get<ui::Image>().aspect = ui::Aspect::Cover;
  auto& panels = canvas.object().add<logo_loading>();
  addLogo(canvas, panels);
  // Added after the poster and the logo, so that it lies over both while it clears from black.
  canvas.panel("Fade", kBlack).with<ColorTween>(kBlack, kClear, TweenTiming{kFadeInSeconds, easeOutQuad});

  auto& splash = SceneObject::create("Splash").add<SplashScript>();
  splash.Loading = addLoadingPanel("Loading", kLoadingSeconds).object();
  splash.adcallerscript = addAdsObject();
  splash.animatobj = addAnimation(splash, panels);
  splash.firebasesript = addInactiveService<FirebaseInitial>("FirebaseInitial");
  splash.gadsmeScript = addInactiveService<GadsmeScript>("GadsmeScript");
  // Has to be set before the update checker is wired below, which reads the consent object from
  // this field.
  splash.UmpManagerz_ = addConsentFlow(canvas, splash);

  addStartUpServices();
  addActivityIndicator();
  // The consent flow waits for the version check, so that an offer to update is not swept away with the scene.
  addUpdateChecker(canvas).onProceedToGame.subscribe(splash.UmpManagerz_->object(), &SceneObject::setActive, true);
}

}  // namespace

void registerSplash() { catalog::addScene(kSplashId, kFirstSceneName, buildSplash); }

}  // namespace lumbreck
