#include "content/models/characters/wardrobe.h"

#include <mutex>
#include <utility>

#include "content/models/characters/body_shapes.h"
#include "content/models/characters/face.h"
#include "content/models/characters/garment_catalog.h"
#include "content/models/characters/hair.h"
#include "content/models/characters/skin_maps.h"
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

/// A worn thing's mesh at rest, and the same bound to the skeleton, which is made when something first wears it and
/// kept while anything does. Most of a wardrobe is only ever photographed, and a rig takes more room than its mesh.
class Fitting {
 public:
  Fitting(Build build, float legBlend) : build_(build), legBlend_(legBlend) {}

  const std::shared_ptr<Mesh>& rest() const { return rest_; }
  void setLegBlend(float legBlend) { legBlend_ = legBlend; }
  /// A whole wardrobe stays in memory, so it keeps no spare room.
  void fill(MeshData data) {
    data.vertices.shrink_to_fit();
    data.indices.shrink_to_fit();
    rest_->replace(std::move(data));
  }

  std::shared_ptr<Mesh> rigged() {
    const std::scoped_lock lock(mutex_);
    if (std::shared_ptr<Mesh> mesh = rigged_.lock()) return mesh;
    MeshData data = rest_->data();
    rigCharacterMesh(data, build_, legBlend_);
    auto mesh = std::make_shared<Mesh>(std::move(data));
    rigged_ = mesh;
    return mesh;
  }

 private:
  Build build_;
  float legBlend_;
  std::shared_ptr<Mesh> rest_ = std::make_shared<Mesh>();
  std::weak_ptr<Mesh> rigged_;
  std::mutex mutex_;
};

Template wornObject(std::string name, Build build, std::shared_ptr<Fitting> fitting,
                    std::shared_ptr<Material> material) {
  return
      [name = std::move(name), build, fitting = std::move(fitting), material = std::move(material)]() -> SceneObject& {
        SceneObject& worn = SceneObject::createInactive(name);
        SkinnedRenderer& renderer = worn.add<SkinnedRenderer>(fitting->rigged(), material);
        // The body under it casts nearly the same shadow.
        renderer.castsShadows = !material->hasKeyword("CLOTH");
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
    Jobs::parallelFor(static_cast<int>(jobs_.size()), [this](int job) { jobs_[job](); });
    return std::make_shared<Wardrobe>(std::move(wardrobe_));
  }

 private:
  std::shared_ptr<Mesh> later(std::function<MeshData()> model) {
    auto mesh = std::make_shared<Mesh>();
    jobs_.emplace_back([mesh, model = std::move(model)] { mesh->replace(model()); });
    return mesh;
  }

  std::shared_ptr<Fitting> fittingLater(std::function<MeshData(Fitting&)> model) {
    auto fitting = std::make_shared<Fitting>(build_, kDefaultLegBlend);
    jobs_.emplace_back([fitting, model = std::move(model)] { fitting->fill(model(*fitting)); });
    return fitting;
  }

  void addHairTable(const std::vector<HairDesign>& designs, const char* shadowProperty) {
    scrObj_Hair& table = wardrobe_.hair.emplace_back(scrObj_Hair{{}, shadowProperty, "_HairTint"});
    for (const HairDesign& design : designs) {
      Hairstyle& style =
          table.Hairstyles.emplace_back(Hairstyle{{}, design.name, Resources::load<Texture>(design.shadowMap)});
      if (!design.model) continue;
      const auto fitting = fittingLater([model = design.model](Fitting&) {
        MeshData hair = model();
        for (Vertex& vertex : hair.vertices) vertex.position += kHeadCenter;
        return hair;
      });
      style.RestMesh = fitting->rest();
      style.Mesh = wornObject(design.name, build_, fitting, characterMaterial("HAIR"));
    }
  }

  void addRack(const GarmentRack& rack) {
    scrObj_Apparel& table = wardrobe_.apparel.emplace_back(scrObj_Apparel{{}, rack.maskProperty, rack.label});
    for (const GarmentDesign& design : rack.designs) {
      if (design.onlyFor && design.onlyFor != build_) continue;
      table.Items.push_back(itemOf(design));
      if (!rack.isFootwear) continue;
      table.Items.back().FootOffset.HeightOffset = 0;
      table.Items.back().AddCopyPoseScript = true;
    }
  }

  Apparel itemOf(const GarmentDesign& design) {
    Apparel item{
        .Name = design.name, .DisplayName = design.displayName, .Cost = design.cost, .isUniform = design.isUniform};

    item.Mask = std::make_shared<Texture>(Bitmap());
    const auto fitting = fittingLater([build = build_, cut = design.cut, mask = item.Mask](Fitting& fitting) {
      Garment garment = cut(build);
      mask->edit() = std::move(garment.mask);
      fitting.setLegBlend(garment.legBlend);
      return std::move(garment.mesh);
    });
    item.RestMesh = fitting->rest();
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
};

}  // namespace

const Wardrobe& Wardrobe::of(Build build) {
  return *Resources::cached<Wardrobe>(build == Build::Male ? "Male" : "Female",
                                      [build] { return WardrobeMaker(build).make(); });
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
