/*
 * Keeps consent on the device: the player's answer is one integer in the preferences, and the
 * questions about consent are answered from it. While there is no answer the form comes up, and
 * its buttons store the choice and then report back. An update reports later through answerAfter,
 * whereas the form calls report from the click, or at once when they open nothing.
 */
#include "kits/consent/local_consent_kit.h"

#include "engine/platform/device.h"
#include "engine/storage/prefs.h"
#include "kits/service_look.h"

namespace lumbreck {
namespace {

namespace look = service_look;
using Answer = LocalConsentKit::Answer;

constexpr const char* kExplanation =
    "May we show you advertisements? They are our own cards with driving tips, and some of them earn you coins. "
    "You can change your mind in the menu at any time.";

SceneObject& showForm(const ConsentKit::Done& closed) {
  const ui::Node canvas = look::lastingCanvas("ConsentForm", look::kConsentOrder);
  canvas.panel("Dim", look::kDim).touchable();
  const ui::Node card = canvas.panel("Card", look::kCard, look::kCardRadius).at(ui::kBottom, {0, 44}, {980, 430});
  card.outline(3, look::kRim);
  card.text("Title", "Before you set off", 54, look::kInk).bold().edge(ui::kTop, 70, 36, 60);
  card.text("Explanation", kExplanation, 33, look::kSoftInk).shrinkToFit(22).edge(ui::kTop, 140, 116, 56);

  const auto addAnswer = [&](const std::string& caption, Answer answer, Color color, float x) {
    SceneObject& form = canvas.object();
    const ui::Node button = look::button(card, caption + "Btn", caption, color).at(ui::kBottom, {x, 44}, {390, 104});
    button.onClick(form, [&form, answer, closed] {
      // A second press can arrive while the form is on its way out; it must not store or report
      // another answer.
      if (form.isDestroying()) return;
      form.destroy();
      // Stored before the report, so a callback that checks canRequestAds sees the new answer.
      LocalConsentKit::remember(answer);
      closed(std::nullopt);
    });
  };
  addAnswer("Decline", Answer::Declined, look::kQuiet, -210);
  addAnswer("Accept", Answer::Accepted, look::kAccent, 210);
  return canvas.object();
}

}  // namespace

std::shared_ptr<ConsentKit> ConsentKit::makeLocal() { return std::make_shared<LocalConsentKit>(); }

Answer LocalConsentKit::answer() { return static_cast<Answer>(Prefs::getInt(kAnswerKey)); }

void LocalConsentKit::remember(Answer answer) {
  Prefs::setInt(kAnswerKey, static_cast<int>(answer));
  Prefs::flush();
}

void LocalConsentKit::update(const ConsentRequest& /*request*/, Done done) {
  // Being online is judged now, not when the answer goes out.
  const Error error = Device::isOnline() ? Error() : Error("the device is offline");
  answerAfter(updateSeconds, [done = std::move(done), error] { done(error); });
}

void LocalConsentKit::showFormIfRequired(Done closed) {
  if (answer() == Answer::None) return showPrivacyOptionsForm(std::move(closed));
  closed(std::nullopt);
}

void LocalConsentKit::showPrivacyOptionsForm(Done closed) {
  // The reference empties once the form is destroyed, which lets a later call open a new one.
  if (form_) return closed("a form is already open");
  form_ = showForm(closed);
}

}  // namespace lumbreck
