// For what the translation tables cannot serve: a text or a whole object with one version for each language.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lumbreck {

/// Looks at the language twice a second, from its second second on.
class LanguageFollower : public Component {
 public:
  void onStart() override;
  /// A scene may call it to start in the right language.
  void checkrepeat();

 private:
  virtual void show(bool chinese) = 0;
};

/// Sets the text on its object.
class LanguageLabel final : public LanguageFollower {
 public:
  std::string EnglishText;
  std::string ChineseText;

 private:
  void show(bool chinese) override;
};

class LanguageObjects final : public LanguageFollower {
 public:
  Ref<SceneObject> English_Object;
  Ref<SceneObject> Chinese_Object;

 private:
  void show(bool chinese) override;
};

}  // namespace lumbreck
