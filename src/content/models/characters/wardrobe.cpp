#include "content/models/characters/wardrobe.h"

#include <mutex>
#include <tuple>
#include <utility>

#include "content/models/characters/body_shapes.h"
#include "content/models/characters/face.h"
#include "content/models/characters/garment_catalog.h"
#include "content/models/characters/hair.h"
#include "content/models/characters/skin_maps.h"
#include "content/models/characters/tailor.h"
#include "engine/core/jobs.h"
#include "engine/core/resources.h"
#include "engine/render/renderers/skinned_renderer.h"

namespace lumbreck {
namespace {

/// Puts `bone` under two new objects: one turned by `axes` that can be scaled along them, and one that turns back.
void insertScaler(SceneObject& bone, std::string_view name, Vec3 pivot, Quat axes) {
  SceneObject& scaler = bone.parent()->addChild(std::string(name), pivot, axes);
  SceneObject& upright = scaler.addChild(std::string(name) + "Upright", {}, inverted(axes));
  bone.setParent(upright, Keep::Local);
  bone.setLocalPosition(bone.localPosition() - pivot);
}

/// A worn thing's mesh at rest, and the same bound to the skeleton. Neither is kept for its own sake: the mesh at rest
/// is made again whenever a photograph or a first wearer asks for it and nothing holds it, and the bound one is shared
/// by all who wear it, so both go when the last lets go. Most of a wardrobe is only ever photographed, once.
class Fitting {
 public:
  using Model = std::function<Garment()>;

  Fitting(Build build, Model model) : build_(build), model_(std::move(model)) {}

  /// Makes it across the cores with the rest of the wardrobe, the first time to learn where it lies and what skin it
  /// hides, and keeps it until `letGo`, for the characters and looks of the scene that is being built.
  void keep(Texture* mask) {
    const std::scoped_lock lock(mutex_);
    if (kept_) return;
    if (std::shared_ptr<Mesh> mesh = rest_.lock()) {
      kept_ = std::move(mesh);
      return;
    }
    Garment garment = model_();
    legBlend_ = garment.legBlend;
    if (mask && mask->width() == 0) mask->edit() = std::move(garment.mask);
    // The whole wardrobe is in memory at once while a scene is built, so it keeps no spare room.
    garment.mesh.vertices.shrink_to_fit();
    garment.mesh.indices.shrink_to_fit();
    kept_ = std::make_shared<Mesh>(std::move(garment.mesh));
    bounds_ = kept_->bounds();
    rest_ = kept_;
  }
  void letGo() {
    const std::scoped_lock lock(mutex_);
    kept_.reset();
  }
  /// Of the mesh at rest, once it has been kept.
  const Bounds& bounds() const { return bounds_; }

  std::shared_ptr<Mesh> rest() {
    const std::scoped_lock lock(mutex_);
    return restLocked();
  }

  std::shared_ptr<Mesh> rigged() {
    const std::scoped_lock lock(mutex_);
    if (std::shared_ptr<Mesh> mesh = rigged_.lock()) return mesh;
    MeshData data = restLocked()->data();
    rigCharacterMesh(data, build_, legBlend_);
    auto mesh = std::make_shared<Mesh>(std::move(data));
    rigged_ = mesh;
    return mesh;
  }

 private:
  std::shared_ptr<Mesh> restLocked() {
    if (std::shared_ptr<Mesh> mesh = rest_.lock()) return mesh;
    auto mesh = std::make_shared<Mesh>(model_().mesh);
    rest_ = mesh;
    return mesh;
  }

  Build build_;
  Model model_;
  float legBlend_ = kDefaultLegBlend;
  Bounds bounds_;
  std::shared_ptr<Mesh> kept_;
  std::weak_ptr<Mesh> rest_;
  std::weak_ptr<Mesh> rigged_;
  std::mutex mutex_;
};

/// Keeps a wardrobe's meshes at rest while a scene that uses it is built, and lets them go at the start of the next
/// frame; a later scene has them made again, across the cores.
class RestKeeper : public std::enable_shared_from_this<RestKeeper> {
 public:
  RestKeeper(std::vector<std::shared_ptr<Fitting>> fittings, std::vector<std::shared_ptr<Texture>> masks)
      : fittings_(std::move(fittings)), masks_(std::move(masks)) {}

  /// Runs `alongside` on the same cores.
  void keep(const std::vector<std::function<void()>>& alongside = {}) {
    if (isKept_) return;
    isKept_ = true;
    Jobs::parallelFor(static_cast<int>(alongside.size() + fittings_.size()), [&](int job) {
      const auto fitting = static_cast<std::size_t>(job) - alongside.size();
      job < std::ssize(alongside) ? alongside[job]() : fittings_[fitting]->keep(masks_[fitting].get());
    });
    Dispatcher::post([keeper = weak_from_this()] {
      if (const std::shared_ptr<RestKeeper> kept = keeper.lock()) kept->letGo();
    });
  }

 private:
  void letGo() {
    for (const std::shared_ptr<Fitting>& fitting : fittings_) fitting->letGo();
    isKept_ = false;
  }

  std::vector<std::shared_ptr<Fitting>> fittings_;
  std::vector<std::shared_ptr<Texture>> masks_;
  bool isKept_ = false;
};

Template wornObject(std::string name, Build build, std::shared_ptr<Fitting> fitting,
                    std::shared_ptr<Material> material) {
  return
      [name = std::move(name), build, fitting = std::move(fitting), material = std::move(material)]() -> SceneObject& {
        SceneObject& worn = SceneObject::createInactive(name);
        SkinnedRenderer& renderer = worn.add<SkinnedRenderer>(fitting->rigged(), material);
        // The body under it casts nearly the same shadow.
        renderer.castsShadows = !material->hasKeyword("CLOTH");
        renderer.coarsening = kCharacterCoarsening;
        renderer.bones = addCharacterBones(worn, build);
        renderer.rootBone = worn.findChild(kBodyScaleBone);
        return worn;
      };
}

/// Lays out the tables around empty meshes, and then fills those all at once.
class WardrobeMaker {
 public:
  explicit WardrobeMaker(Build build) : build_(build) {}

  std::shared_ptr<Wardrobe> make() {
    wardrobe_.head = later([this] { return headMesh(build_); });
    wardrobe_.body = later([this] { return bodyMesh(build_); });
    wardrobe_.eyes = later([this] { return eyesMesh(build_); });
    for (const GarmentRack& rack : garmentRacks()) addRack(rack);
    addHairTable(hairstylesOf(build_), "_HairShadow");
    addHairTable(eyebrowsOf(build_), "_BrowShadow");
    if (build_ == Build::Male) addHairTable(beards(), "_BeardShadow");
    auto keeper = std::make_shared<RestKeeper>(std::move(fittings_), std::move(masks_));
    keeper->keep(jobs_);
    for (const auto& [table, item, fitting] : garmentFittings_) {
      wardrobe_.apparel[table].Items[item].RestBounds = fitting->bounds();
    }
    wardrobe_.keepAtRest = [keeper] { keeper->keep(); };
    return std::make_shared<Wardrobe>(std::move(wardrobe_));
  }

 private:
  std::shared_ptr<Mesh> later(std::function<MeshData()> model) {
    auto mesh = std::make_shared<Mesh>();
    jobs_.emplace_back([mesh, model = std::move(model)] { mesh->replace(model()); });
    return mesh;
  }

  std::shared_ptr<Fitting> fittingLater(Fitting::Model model, std::shared_ptr<Texture> mask = nullptr) {
    auto fitting = std::make_shared<Fitting>(build_, std::move(model));
    fittings_.push_back(fitting);
    masks_.push_back(std::move(mask));
    return fitting;
  }

  void addHairTable(const std::vector<HairDesign>& designs, const char* shadowProperty) {
    scrObj_Hair& table = wardrobe_.hair.emplace_back(scrObj_Hair{{}, shadowProperty, "_HairTint"});
    for (const HairDesign& design : designs) {
      Hairstyle& style =
          table.Hairstyles.emplace_back(Hairstyle{{}, design.name, Resources::load<Texture>(design.shadowMap)});
      if (!design.model) continue;
      const auto fitting = fittingLater([model = design.model] {
        Garment hair{.mesh = model()};
        for (Vertex& vertex : hair.mesh.vertices) vertex.position += kHeadCenter;
        return hair;
      });
      style.RestMesh = [fitting] { return fitting->rest(); };
      style.Mesh = wornObject(design.name, build_, fitting, characterMaterial("HAIR"));
    }
  }

  void addRack(const GarmentRack& rack) {
    scrObj_Apparel& table =
        wardrobe_.apparel.emplace_back(scrObj_Apparel{{}, rack.maskProperty, rack.label, rack.coveredBy});
    for (const GarmentDesign& design : rack.designs) {
      if (design.onlyFor && design.onlyFor != build_) continue;
      table.Items.push_back(itemOf(design));
      garmentFittings_.emplace_back(wardrobe_.apparel.size() - 1, table.Items.size() - 1, fittings_.back());
      if (!rack.isFootwear) continue;
      table.Items.back().FootOffset.HeightOffset = 0;
      table.Items.back().AddCopyPoseScript = true;
    }
  }

  Apparel itemOf(const GarmentDesign& design) {
    Apparel item{
        .Name = design.name, .DisplayName = design.displayName, .Cost = design.cost, .isUniform = design.isUniform};

    item.Mask = std::make_shared<Texture>(Bitmap());
    const auto fitting = fittingLater([build = build_, cut = design.cut] { return cut(build); }, item.Mask);
    item.RestMesh = [fitting] { return fitting->rest(); };
    item.Mesh = wornObject(design.name, build_, fitting, characterMaterial("CLOTH"));
    for (const Colourway& way : design.colourways) {
      const auto print = way.print ? printOf(*way.print) : nullptr;
      item.Materials.push_back(
          {way.label, {{rgb(way.main), rgb(way.trim), rgb(way.second), rgb(way.accent), print}}, design.cost});
    }
    return item;
  }

  std::shared_ptr<Texture> printOf(theme::Icon motif) {
    auto print = Resources::cached<Texture>("Characters/Print" + std::to_string(static_cast<int>(motif)), [motif] {
      return std::make_shared<Texture>(theme::icon(motif)->texture->pixels(), Sampling{.mipmaps = true});
    });
    print->name = "_Print";
    wardrobe_.prints.push_back(print);
    return print;
  }

  Build build_;
  Wardrobe wardrobe_;
  std::vector<std::function<void()>> jobs_;
  std::vector<std::shared_ptr<Fitting>> fittings_;
  /// What each fitting's garment hides, or null.
  std::vector<std::shared_ptr<Texture>> masks_;
  /// Table, item and fitting of each garment.
  std::vector<std::tuple<std::size_t, std::size_t, std::shared_ptr<Fitting>>> garmentFittings_;
};

}  // namespace

const Wardrobe& Wardrobe::of(Build build) {
  const Wardrobe& wardrobe = *Resources::cached<Wardrobe>(build == Build::Male ? "Male" : "Female",
                                                          [build] { return WardrobeMaker(build).make(); });
  wardrobe.keepAtRest();
  return wardrobe;
}

std::shared_ptr<Material> characterMaterial(std::string_view surface) {
  auto material = Material::make("Character");
  material->setKeyword(surface, true);
  material->setTexture("_Print", Resources::load<Texture>(skin_maps::kNoPrint));
  material->setTexture("_IrisMap", Resources::load<Texture>(skin_maps::kIrises.front()));
  return material;
}

std::vector<Ref<SceneObject>> addCharacterBones(SceneObject& parent, Build build) {
  std::vector<Ref<SceneObject>> bones = addBones(parent, humanSkeleton(build));
  // The body is scaled along a z that points up, and the head along an x that does.
  insertScaler(*bones[kHips], kBodyScaleBone, {}, axisAngle(kRight, -90));
  insertScaler(*bones[kHead], kHeadScaleBone, bones[kHead]->localPosition(), axisAngle(kForward, 90));
  return bones;
}

}  // namespace lumbreck
