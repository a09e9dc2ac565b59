#include "content/install.h"

#include "content/sounds/sounds.h"
#include "game/theme/texts.h"

namespace lumbreck {

void installContent() {
  theme::installTexts();
  sounds::registerAll();
}

}  // namespace lumbreck
