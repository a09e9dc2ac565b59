// The colours a train can wear. A livery is a tiny palette texture, so repainting a train is swapping one texture.
#pragma once

#include <memory>
#include <optional>

#include "content/modelling/paint.h"
#include "content/models/trains/train_kind.h"

namespace lumbreck {

class MeshBuilder;
class Texture;
struct Material;

inline constexpr int kLiveryCount = 6;

struct Livery {
  Color body;
  Color band;
  Color stripe;
  Color roof;
};

const Livery& liveryOf(TrainKind kind, int livery);
std::shared_ptr<Texture> liveryTexture(TrainKind kind, int livery);

/// Without a livery, the player's own material for that train, engine and coaches alike: it starts in the colour last
/// chosen, and the garage repaints every such train by setting its "_MainTex".
std::shared_ptr<Material> trainMaterial(TrainKind kind, std::optional<int> livery = {});

/// For any train, in colours of the caller's own.
std::shared_ptr<Material> trainMaterial(const Livery& colors);

/// The parts of a livery, for modelling.
enum class Coat { Body = 1, Band, Stripe, Roof };

/// Paint that takes its colour from the livery, darkened by `shade`. Finish the mesh with `buildLiveried`, whose
/// vertices only the GPU keeps once it has drawn them.
Paint coat(Coat part, Finish finish = kGlossy, float shade = 1);
std::shared_ptr<Mesh> buildLiveried(MeshBuilder& mesh);

}  // namespace lumbreck
