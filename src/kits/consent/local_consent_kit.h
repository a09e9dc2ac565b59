// Consent with no server behind it: a form that is shown once, and an answer kept among the preferences.
#pragma once

#include <string_view>

#include "kits/consent/consent_kit.h"

namespace lumbreck {

class LocalConsentKit : public ConsentKit {
 public:
  enum class Answer { None, Accepted, Declined };
  static constexpr std::string_view kAnswerKey = "ConsentAnswer";

  static Answer answer();
  static void remember(Answer answer);

  /// Fails on a device that is offline.
  void update(const ConsentRequest& request, Done done) override;
  void reset() override { remember(Answer::None); }
  void showFormIfRequired(Done closed) override;
  void showPrivacyOptionsForm(Done closed) override;

  bool canRequestAds() const override { return answer() == Answer::Accepted; }
  bool isPrivacyOptionsRequired() const override { return answer() != Answer::None; }

  /// How long an update takes.
  float updateSeconds = 0.2f;

 private:
  Ref<Object> form_;
};

}  // namespace lumbreck
