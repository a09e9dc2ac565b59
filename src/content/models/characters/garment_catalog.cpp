/*
 * Lists the stock of the four clothing slots as plain data. Each design ties a lasting name to a
 * pattern function, a price and its colours; the functions are stored here, not called, so
 * building the catalogue cuts no cloth. `garmentRacks` gathers the four lists and adds what a rack
 * needs as a whole: its mask, whether it is footwear and what lies over it. Order carries meaning
 * throughout: racks are found by slot number, and the first design of a rack is the free one.
 */
#include "content/models/characters/garment_catalog.h"

#include "content/models/characters/garments.h"
#include "content/models/characters/wardrobe.h"

namespace lumbreck {
namespace {

using theme::Icon;

// Shared dyes, so that garments from different racks match; shades used for a single garment or
// two are written out in place.
constexpr std::uint32_t kChalk = 0xeeebe4, kAsh = 0xb4b7bd, kInk = 0x2a2b31, kNavy = 0x25365c, kRed = 0xcf3b32;
constexpr std::uint32_t kTeal = 0x1f9a94, kSky = 0x4f93d2, kGold = 0xedb83d, kOrange = 0xf0702a, kGreen = 0x3f7d4e;
constexpr std::uint32_t kPink = 0xe8869f, kWine = 0x7d2638, kSand = 0xc9ac7c, kTan = 0xa8683a, kBrown = 0x583622;

// The numbers after a colourway's label are main, trim, second and accent, then perhaps a printed
// icon. Those left out are zero, as `second` and `accent` are for the sweater, so a pattern that
// starts using another dye needs it added here. The T-shirt comes first and is thus free in Gray
// despite its price of 500. The closing `true` marks a uniform.
std::vector<GarmentDesign> tops() {
  return {
      {"TShirt_01",
       "T-Shirt",
       garments::tShirt,
       500,
       {{"Gray", kAsh, kNavy, kChalk, kNavy, Icon::Train},
        {"Black", kInk, kOrange, kChalk, kGold, Icon::Star},
        {"Teal", kTeal, kChalk, kNavy, kChalk, Icon::Globe}}},
      {"Sleeveless_01",
       "Tank Top",
       garments::sleeveless,
       500,
       {{"Gray", kAsh, kTeal, kChalk, kChalk},
        {"Black", kInk, kGold, kChalk, kPink},
        {"Pink", kPink, kChalk, kChalk, kWine, Icon::Star}}},
      {"Polo_01",
       "Polo",
       garments::polo,
       900,
       {{"Red", kRed, kChalk, kChalk, kChalk, Icon::Shield},
        {"Blue", kSky, kNavy, kChalk, kNavy, Icon::Shield},
        {"White", kChalk, kGreen, kGreen, kGreen, Icon::Shield}}},
      {"Hoodie_01",
       "Hoodie",
       garments::hoodie,
       1500,
       {{"Yellow", kGold, 0xd49c28, kChalk, kNavy, Icon::Train},
        {"Green", kGreen, 0x30603c, kChalk, kChalk, Icon::Flag},
        {"Purple", 0x7657ad, 0x5c428c, kChalk, kChalk, Icon::Music}}},
      {"Sweater_01",
       "Sweater",
       garments::sweater,
       1200,
       {{"White", kChalk, kNavy}, {"Red", kRed, kChalk}, {"Navy", kNavy, kGold}}},
      {"Jacket_01",
       "Jacket",
       garments::jacket,
       2000,
       {{"Brown", kTan, kBrown, kChalk, kBrown},
        {"Green", 0x5d6c40, 0x39422a, kInk, kOrange},
        {"Blue", 0x4672a8, kNavy, kChalk, kChalk}}},
      {"Driver_01",
       "Driver's Jacket",
       garments::driverJacket,
       3000,
       {{"Navy", kNavy, kRed, kChalk, kGold},
        {"Green", 0x24523f, kGold, kChalk, kGold},
        {"White", kChalk, kNavy, 0xb9d3ee, kGold}},
       true},
      {"Waistcoat_01",
       "Waistcoat",
       garments::waistcoat,
       2500,
       {{"Red", kWine, kInk, kChalk, kGold},
        {"Black", kInk, kRed, kChalk, kAsh},
        {"Blue", 0x2f5c9e, kGold, kChalk, kGold}},
       true},
      {"SafetyVest_01",
       "Safety Vest",
       garments::safetyVest,
       1500,
       {{"Orange", kOrange, kNavy, 0xdfe3e6}, {"Yellow", 0xd9e23a, kInk, 0xdfe3e6}, {"Red", kRed, 0x565c66, 0xdfe3e6}},
       true}};
}

// The jeans are written once and listed twice under the same name, one entry for each build. A
// name alone therefore does not pick out a single entry; the build has to be compared as well.
std::vector<GarmentDesign> bottoms() {
  const GarmentDesign jeans{"Jeans_Blue_01",
                            "Jeans",
                            garments::jeans,
                            800,
                            {{"Regular", 0x3b5c8c, 0x7f9cc2, kBrown, kAsh},
                             {"Faded", 0x7d9fc7, 0xb9cde4, kTan, kAsh},
                             {"Dark", 0x232d45, 0x4d5f86, kInk, kAsh}}};
  const GarmentDesign joggers{
      "Jogging_Pants_01",
      "Joggers",
      garments::joggers,
      700,
      {{"White", kChalk, kTeal, kAsh}, {"Black", kInk, kChalk, 0x44464f}, {"Red", kRed, kChalk, kWine}}};
  GarmentDesign mensJeans = jeans;
  GarmentDesign womensJeans = jeans;
  mensJeans.onlyFor = Build::Male;
  womensJeans.onlyFor = Build::Female;
  // Seen by build, the first entry a man can wear is the jeans, and the first a woman can wear is
  // the joggers. The skirt and the boxers spell out `false` because `onlyFor` comes after
  // `isUniform`. The boxers have no colourways at all, so whoever reads the list must allow for an
  // empty one.
  return {mensJeans,
          joggers,
          womensJeans,
          {"Chinos_01",
           "Trousers",
           garments::chinos,
           1000,
           {{"Navy", kNavy, kGold, kInk, kGold},
            {"Sand", kSand, 0xa88c5e, kBrown, kGold},
            {"Black", kInk, 0x44464f, kInk, kAsh}}},
          {"Shorts_01",
           "Shorts",
           garments::shorts,
           600,
           {{"Sand", kSand, 0xdcc59e, kBrown, kGold}, {"Green", 0x5d6c40, 0x7b8a5a, kBrown, kGold}}},
          {"Skirt_01",
           "Skirt",
           garments::skirt,
           1000,
           {{"Navy", kNavy, kChalk, kInk}, {"Red", kWine, kGold, kInk}, {"Yellow", kGold, kChalk, kBrown}},
           false,
           Build::Female},
          {"Underwear_01", "Boxers", garments::boxers, 0, {}, false, Build::Male}};
}

// Plain socks lead the rack. The knee socks reach highest, so they are the ones that show most
// under a skirt or shorts.
std::vector<GarmentDesign> socks() {
  return {
      {"Socks_01",
       "Socks",
       garments::socks,
       200,
       {{"White", kChalk, kRed}, {"Black", kInk, kAsh}, {"Blue", kSky, kChalk}}},
      {"AnkleSocks_01", "Ankle Socks", garments::ankleSocks, 200, {{"White", kChalk, kAsh}, {"Pink", kPink, kChalk}}},
      {"StripedSocks_01",
       "Striped Socks",
       garments::stripedSocks,
       300,
       {{"Red", kRed, kChalk}, {"Yellow", kGold, kNavy}}},
      {"KneeSocks_01", "Knee Socks", garments::kneeSocks, 400, {{"Navy", kNavy, kChalk}, {"Green", kGreen, kGold}}}};
}

// For shoes `second` colours the sole and, on all but the boots, the laces; the boots' laces take
// `accent`, which is why only they name a fourth colour.
std::vector<GarmentDesign> shoes() {
  return {{"Sneaker_01",
           "Sneakers",
           garments::sneakers,
           600,
           {{"Red", kRed, kChalk, kChalk}, {"White", kChalk, kTeal, 0xd8d4ca}, {"Blue", kSky, kGold, kChalk}}},
          {"HighTop_01",
           "High-Tops",
           garments::highTops,
           1000,
           {{"Black", kInk, kRed, kChalk}, {"Yellow", kGold, kNavy, kChalk}}},
          {"Boots_01",
           "Boots",
           garments::boots,
           1400,
           {{"Sand", 0xc8964e, kBrown, kBrown, kBrown}, {"Black", kInk, 0x44464f, 0x18181b, kGold}}},
          {"DressShoes_01",
           "Dress Shoes",
           garments::dressShoes,
           1200,
           {{"Black", 0x1f1f24, 0x1f1f24, 0x141416}, {"Brown", 0x7a4424, kBrown, 0x2a1a12}}}};
}

}  // namespace

// Builds every list afresh and returns it by value, so a caller that needs it often should keep
// the result. The slot constants in `coveredBy` are indices into this same vector: moving a rack
// without changing them would let the wrong garment cover another. Nothing covers tops or shoes.
std::vector<GarmentRack> garmentRacks() {
  // In the order of `ApparelSlot`. A top's hem lies over the waistband, and socks end inside trousers and shoes.
  return {{"Tops", "_TopMask", tops()},
          {"Bottoms", "_BottomMask", bottoms(), false, {kTopSlot}},
          {"Socks", "_SockMask", socks(), false, {kBottomSlot, kShoeSlot}},
          {"Shoes", "_ShoeMask", shoes(), true}};
}

}  // namespace lumbreck
