/*
 * Holds the colours of each train and turns them into small palette textures and the materials
 * that carry them. While a mesh is modelled, coat marks a part by a small number in the vertex
 * alpha; buildLiveried then trades that number for a texture coordinate. One mesh can so be drawn
 * in any livery, since only the texture differs. Numbered liveries and the player's own material
 * come from the resource cache by name, while a caller's own colours get a fresh material each
 * time.
 */
#include "content/models/trains/livery.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/modelling/mesh_builder.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/storage/prefs.h"

namespace lumbreck {
namespace {

// Texel 0 is white, for everything that keeps its own colour; the coats follow in their order.
constexpr int kPaletteWidth = 8;

constexpr Livery scheme(std::uint32_t body, std::uint32_t band, std::uint32_t stripe, std::uint32_t roof) {
  return {rgb(body), rgb(band), rgb(stripe), rgb(roof)};
}

// Rows follow the numeric order of TrainKind, and columns are the livery numbers that are saved as
// the player's choice, so moving an entry changes what is already chosen. A row left out would
// still compile, with default colours.
constexpr Livery kLiveries[kTrainKinds.size()][kLiveryCount] = {
    {scheme(0xd8372c, 0x2a2f38, 0xf6f1e4, 0x9aa1a8), scheme(0x2472c8, 0x1d2b45, 0xffc933, 0xa5adb5),
     scheme(0x2f9e5c, 0x1f3329, 0xf3efdc, 0x9ba49e), scheme(0xf4b724, 0x30333a, 0xd8372c, 0x8d9298),
     scheme(0xe9ecef, 0x2a2f38, 0xf07f1e, 0x7e868e), scheme(0x7446a8, 0x292238, 0x5fe0cf, 0xa3a0ad)},
    {scheme(0x1f4f8f, 0xf1e6c8, 0xf2b52b, 0x6f767e), scheme(0xa82a2a, 0xf0dfb8, 0x2b2b30, 0x5f646b),
     scheme(0x23614a, 0xe9c64a, 0xf4efe0, 0x666d6b), scheme(0xe2761f, 0x3b2c26, 0xf7e6bd, 0x54504d),
     scheme(0xc3c8cd, 0xc3302b, 0xf4c233, 0x8b9198), scheme(0x25282e, 0xe8e2d2, 0xd0402f, 0x70757c)},
    {scheme(0x1f6b45, 0xefe0b9, 0xe0ad3f, 0x4c5055), scheme(0x8c1f28, 0xefdfbb, 0xe0ad3f, 0x4c4a4d),
     scheme(0x23508f, 0xe9e4d2, 0xd8d2bd, 0x50565e), scheme(0x26282c, 0x9c2b27, 0xd8a53c, 0x5d6066),
     scheme(0x6b4226, 0xf0dcae, 0xe2b04a, 0xb9b4a8), scheme(0xd59a2b, 0x5a3320, 0x8c1f28, 0x4c4a48)},
    {scheme(0xcfd5db, 0x1c3f7a, 0xe8452f, 0x7d858e), scheme(0xf07a1e, 0x32363d, 0xf5f2ea, 0x74797f),
     scheme(0xc4202f, 0x24262b, 0xd5d9dd, 0x6f747a), scheme(0xf1f3f4, 0x14233d, 0xf6c62d, 0x9aa2aa),
     scheme(0x1b8f9c, 0x14313a, 0xeaf5f2, 0x81909a), scheme(0x2b2e35, 0x15171b, 0xd9ae4e, 0x54585f)},
    {scheme(0xf0b51f, 0x3a3f46, 0xc9302a, 0x666b71), scheme(0xe3641c, 0x1f4034, 0xf6cf3c, 0x4d524f),
     scheme(0x1f4e9c, 0xf3c431, 0xf2f2ee, 0x585f68), scheme(0xbb2a26, 0x26282c, 0xf2f0ea, 0x4f5257),
     scheme(0x2c7a48, 0x23262a, 0xf3efe2, 0x565c59), scheme(0xb9bec4, 0x1f3566, 0xe07a22, 0x70767d)},
    {scheme(0xf3f5f6, 0xf3f5f6, 0x1c5cc0, 0xd3d8dc), scheme(0xf2f4f2, 0x14a386, 0xf0609a, 0x14a386),
     scheme(0xf4f2f0, 0xcf2533, 0xaeb4ba, 0xcf2533), scheme(0xf7d12c, 0xf7d12c, 0x1c4fa6, 0xe3be25),
     scheme(0xc5ccd4, 0x34507e, 0x22262d, 0x5f7db0), scheme(0x23262c, 0x23262c, 0xff7a26, 0x3a3e46)},
};

// Falls back to the first livery, so that a number such as −1 or 6 cannot read outside the table.
int validLivery(int livery) { return livery >= 0 && livery < kLiveryCount ? livery : 0; }

std::shared_ptr<Texture> paletteTexture(const Livery& colors) {
  Bitmap palette(kPaletteWidth, 1, kWhite);
  // Starts at texel 1 and leaves texel 0 white. The list below must keep the order of Coat: body
  // 1, band 2, stripe 3, roof 4.
  int texel = static_cast<int>(Coat::Body);
  for (const Color& color : {colors.body, colors.band, colors.stripe, colors.roof})
    palette.at(texel++, 0) = pack(color);
  // Without smoothing, a texel does not blend with its neighbours' colours.
  return std::make_shared<Texture>(std::move(palette), Sampling{.smooth = false});
}

}  // namespace

const Livery& liveryOf(TrainKind kind, int livery) { return kLiveries[static_cast<int>(kind)][validLivery(livery)]; }

std::shared_ptr<Texture> liveryTexture(TrainKind kind, int livery) {
  return Resources::cached<Texture>(fmt::format("Trains/{}/Livery{}", static_cast<int>(kind), livery),
                                    [&] { return paletteTexture(liveryOf(kind, livery)); });
}

std::shared_ptr<Material> trainMaterial(const Livery& colors) {
  // A copy, because setting the texture on the standard material itself would recolour everything
  // else that uses it.
  auto material = std::make_shared<Material>(*Material::standard());
  material->setTexture("_MainTex", paletteTexture(colors));
  return material;
}

std::shared_ptr<Material> trainMaterial(TrainKind kind, std::optional<int> livery) {
  const int train = static_cast<int>(kind);
  // "Player" can never clash with a livery's number, so the material that the garage repaints
  // stays apart from the fixed ones. Its starting colour is fixed when the cache first builds it;
  // later changes must go through its texture.
  const std::string path = fmt::format("Trains/{}/{}", train, livery ? std::to_string(*livery) : "Player");
  return Resources::cached<Material>(path, [&] {
    auto material = std::make_shared<Material>(*Material::standard());
    const int worn = livery.value_or(Prefs::getInt(fmt::format("latestselectcolor{}", train)));
    material->setTexture("_MainTex", liveryTexture(kind, worn));
    return material;
  });
}

// Until the mesh is built, the alpha of a vertex says which coat it wears.
Paint coat(Coat part, Finish finish, float shade) {
  // Division by 255 makes the alpha land on the coat's number once it is stored as a byte: the
  // stripe's 3 / 255 is stored as 3.
  return {kWhite.shaded(shade).withAlpha(static_cast<float>(part) / 255), finish};
}

std::shared_ptr<Mesh> buildLiveried(MeshBuilder& mesh) {
  mesh.edit([](Vertex& vertex) {
    // Ordinary opaque paint has an alpha of 255, which is past the palette and so takes white
    // texel 0. The half aims at the middle of a texel: the stripe's u is 3.5 / 8 = 0.4375. As the
    // alpha is then reset to 255, a second run over the same vertices would turn the coats white.
    const int texel = vertex.color.a < kPaletteWidth ? vertex.color.a : 0;
    vertex.uv = {(texel + 0.5f) / kPaletteWidth, 0.5f};
    vertex.color.a = 255;
  });
  // No collider reads a car's shape, and a new livery is a new texture, so only the GPU needs the vertices.
  std::shared_ptr<Mesh> built = mesh.build();
  built->letGoOnceUploaded();
  return built;
}

}  // namespace lumbreck
