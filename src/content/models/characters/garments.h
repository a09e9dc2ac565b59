// The patterns of all garments. Each is safe on any thread.
#pragma once

#include "content/models/characters/tailor.h"

namespace lumbreck::garments {

// The catalogue stores pointers to these functions, so all of them must keep the signature of
// `GarmentDesign::cut`: a build in, a garment out by value.
Garment tShirt(Build build);
Garment sleeveless(Build build);
Garment polo(Build build);
Garment hoodie(Build build);
Garment sweater(Build build);
Garment jacket(Build build);
Garment driverJacket(Build build);
Garment waistcoat(Build build);
Garment safetyVest(Build build);

Garment jeans(Build build);
Garment joggers(Build build);
Garment chinos(Build build);
Garment shorts(Build build);
Garment boxers(Build build);
Garment skirt(Build build);

// Socks reach over the foot, so their patterns and those of the shoes share the foot's position.
Garment socks(Build build);
Garment ankleSocks(Build build);
Garment stripedSocks(Build build);
Garment kneeSocks(Build build);

Garment sneakers(Build build);
Garment highTops(Build build);
Garment boots(Build build);
Garment dressShoes(Build build);

}  // namespace lumbreck::garments
