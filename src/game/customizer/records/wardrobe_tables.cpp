/*
 * Copies one colour definition onto a material's shader properties, putting a clear texture where
 * there is no print so that an earlier print does not remain.
 */
#include "game/customizer/records/wardrobe_tables.h"

#include "engine/core/resources.h"
#include "engine/render/material.h"

namespace lumbreck {

void CC_Apparel_Material_Definition::applyTo(Material& material) const {
  material.setColor("_Tint", MainTint);
  material.setColor("_Tint_R", TintR);
  material.setColor("_Tint_G", TintG);
  material.setColor("_Tint_B", TintB);
  material.setTexture("_Print", Print ? Print : Resources::load<Texture>("T_Transparent"));
}

}  // namespace lumbreck
