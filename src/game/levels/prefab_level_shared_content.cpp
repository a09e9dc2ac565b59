/*
 * Builds the shared scenery into a level, once, under the parents named by its mounts.
 */
#include "game/levels/prefab_level_shared_content.h"

#include <algorithm>
#include <stdexcept>

namespace lumbreck {

void PrefabLevelSharedContent::Prepare() {
  if (prepared) return;
  // All mounts are checked before the first piece is built, so a bad one leaves the level
  // untouched.
  for (const Mount& mount : mounts) {
    if (!mount.prefab || !mount.parent || !mount.parent->isWithin(object())) {
      throw std::logic_error("Missing shared scenery or parent in level " + object().name());
    }
  }
  std::vector<Mount> ordered = mounts;
  // Lower sibling indices go first: with 2, 0, 1 the piece for 2 comes last, when 0 and 1 are in
  // place.
  std::ranges::stable_sort(ordered, {}, &Mount::siblingIndex);
  for (const Mount& mount : ordered) {
    SceneObject& piece = mount.prefab();
    piece.setParent(mount.parent, Keep::Local);
    ApplyMountTransform(piece, mount);
    piece.setActive(true);
  }
  prepared = true;
}

void PrefabLevelSharedContent::ApplyMountTransform(SceneObject& piece, const Mount& mount) {
  if (!mount.objectName.empty()) piece.setName(mount.objectName);
  piece.setLocalPosition(mount.localPosition);
  piece.setLocalRotation(mount.localRotation);
  piece.setLocalScale(mount.localScale);
  piece.setSiblingIndex(mount.siblingIndex);
}

}  // namespace lumbreck
