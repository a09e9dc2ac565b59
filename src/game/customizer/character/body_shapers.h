// The small components that help the customizer shape a character.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace lumbreck {

class SkinnedRenderer;
class Texture;
struct FootOffset;

/// Sets the blend shapes of the skinned mesh on its object by name.
class BlendshapeManager final : public Component {
 public:
  std::vector<std::string> blendshapeNames;
  Ref<SkinnedRenderer> mesh;

  void parseBlendshapes();
  /// `value` is in 0..1; a name that the mesh lacks is ignored.
  void setBlendshape(std::string_view name, float value);
};

/// Scales a bone by the character's height and width. The bone's z axis must be the one that points up the body, or
/// its x axis for `CounterScale`, which undoes the scaling above it in part.
class ScaleCharacter final : public Component {
 public:
  enum class mode { Scale, CounterScale };

  explicit ScaleCharacter(mode kind = mode::Scale) : Mode(kind) {}

  Vec3 TargetScale{1};
  float Height = 1;
  float Width = 1;
  float CounterScaleLerp = 0.5f;
  mode Mode;

  void SetHeight(float height);
  void SetWidth(float width);
  void onAfterFrame() override;
};

/// Makes the bones of a worn object follow the bones of the same names in the character that is its parent.
class CopyPose final : public Component {
 public:
  /// After the bones have been scaled.
  static constexpr int kExecutionOrder = ScaleCharacter::kExecutionOrder + 1;

  Ref<SceneObject> sourceRoot;
  Ref<SceneObject> targetRoot;
  std::vector<Ref<SceneObject>> sourceBones;
  std::vector<Ref<SceneObject>> targetBones;

  void onStart() override;
  void onAfterFrame() override;
};

/// Keeps, on a foot bone, the offset that the footwear asks of it.
class TransformBone final : public Component {
 public:
  enum class axis { X, Y, Z };
  enum class mode { Height, FootRotation, BallRotation };

  TransformBone(axis along, mode kind) : Axis(along), Mode(kind) {}

  Vec3 offset;
  axis Axis;
  mode Mode;

  void SetOffset(const FootOffset& footOffset);
};

/// Sharpens or softens textures from the first frame on. OpenGL ES has a mipmap bias only in shaders, so each is
/// offered to them as a float named after the texture, with "Bias" added.
class MipBiasAdjust final : public Component {
 public:
  std::vector<std::shared_ptr<Texture>> Textures;
  std::vector<float> MipBias;

  void onStart() override;
};

/// Names the plain clothes that a character wears until a look has been applied.
class DefaultCloth final : public Component {
 public:
  Ref<SceneObject> DefaultCloths;
};

/// `parentObj` itself or its first descendant of that name; empty when there is none.
Ref<SceneObject> FindChildByName(std::string_view name, SceneObject& parentObj);

}  // namespace lumbreck
