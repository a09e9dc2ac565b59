/*
 * Holds the colours and hill heights of each landscape and picks one of three looks by seed. A
 * full palette describes the first look, and two short lists of changes describe the others. These
 * are merged at compile time into a table indexed by landscape and look, from which `paletteOf`
 * hands out references. Nothing here changes at run time, so the same landscape and seed always
 * give the same palette.
 */
#include "content/scenery/palette.h"

namespace lumbreck {
namespace {

// Fields must be named in the order in which Palette declares them, and those left out keep their
// defaults, here the ground's name and whether the line is electrified. The ground colours also
// serve one of the suburb's looks, so a change to them shows there too.
constexpr Palette kFarmland{
    .landscape = Landscape::Farmland,
    .ground = {rgb(0x64914a), rgb(0x87a456)},
    .soil = rgb(0x8b7552),
    .rock = rgb(0x8e8a70),
    .upland = rgb(0x5f8a4c),
    .summit = rgb(0x7d9560),
    .water = rgb(0x3d7f9c),
    .ballast = rgb(0x9c948a),
    .sleeper = rgb(0x59463a),
    .leaves = {rgb(0x5b9440), rgb(0x78a742), rgb(0x46823f), rgb(0x96ad42)},
    .needles = rgb(0x37704a),
    .walls = {rgb(0xf0e6cf), rgb(0xb96a4c), rgb(0xe8d2a0), rgb(0xf3efe6), rgb(0xc9b596), rgb(0xe5bfa5)},
    .roofs = {rgb(0xb4553a), rgb(0x5c6470), rgb(0x94472f), rgb(0x7a6250)},
    .masonry = rgb(0xb3a288),
    .railway = rgb(0x2f6b55),
    .hillHeight = 24,
    .mountainHeight = 150,
};

// The ground colours are shared with one of the port's looks. Electrification is not part of a
// Look, so all three looks of the city have it.
constexpr Palette kCity{
    .landscape = Landscape::City,
    .ground = {rgb(0x6f9450), rgb(0x879f5c)},
    .soil = rgb(0x857b6c),
    .rock = rgb(0x8a8880),
    .upland = rgb(0x64875a),
    .summit = rgb(0x728c68),
    .water = rgb(0x3f7088),
    .ballast = rgb(0x7a7674),
    .sleeper = rgb(0xa39c8e),
    .leaves = {rgb(0x5e9648), rgb(0x7ba84a), rgb(0x4c8548), rgb(0xb5a63e)},
    .needles = rgb(0x3c7050),
    .walls = {rgb(0xb0604a), rgb(0xe4d5b7), rgb(0xd9a566), rgb(0xa9b8bd), rgb(0xece6da), rgb(0x96574a)},
    .roofs = {rgb(0x555c68), rgb(0x6d7078), rgb(0x8f5442), rgb(0x5b8378)},
    .masonry = rgb(0xa86f58),
    .railway = rgb(0x2d5585),
    .hillHeight = 2,
    .mountainHeight = 90,
    .electrified = true,
};

constexpr Palette kSuburb{
    .landscape = Landscape::Suburb,
    .ground = {rgb(0x609350), rgb(0x80a65a)},
    .soil = rgb(0x8d7c5f),
    .rock = rgb(0x8c8c78),
    .upland = rgb(0x558551),
    .summit = rgb(0x6c9160),
    .water = rgb(0x4486a6),
    .ballast = rgb(0x99948f),
    .sleeper = rgb(0x6a5546),
    .leaves = {rgb(0x579845), rgb(0x7db04a), rgb(0x478744), rgb(0xe9a9bd)},
    .needles = rgb(0x3a7552),
    .walls = {rgb(0xf4eee0), rgb(0xf0d692), rgb(0xb5cfdc), rgb(0xc2775a), rgb(0xc4d6b4), rgb(0xecbfae)},
    .roofs = {rgb(0xb85c40), rgb(0x4f5868), rgb(0x7d4f42), rgb(0x6b7280)},
    .masonry = rgb(0xb5795e),
    .railway = rgb(0x9c3b35),
    .hillHeight = 7,
    .mountainHeight = 120,
    .electrified = true,
};

// The looks scale the hills to 36 × 1.15 = 41.4 and 36 × 0.85 = 30.6, while the mountains stay at
// 300.
constexpr Palette kForest{
    .landscape = Landscape::Forest,
    .ground = {rgb(0x5a8240), rgb(0x86984a)},
    .soil = rgb(0x75603f),
    .rock = rgb(0x858782),
    .upland = rgb(0x335c40),
    .summit = rgb(0x8b9090),
    .water = rgb(0x2f7580),
    .ballast = rgb(0x928c85),
    .sleeper = rgb(0x514034),
    .leaves = {rgb(0x6a9a3e), rgb(0xd9a635), rgb(0xcc6f2e), rgb(0x9aab3c)},
    .needles = rgb(0x32704a),
    .walls = {rgb(0x9a6a42), rgb(0xa5432f), rgb(0xe9dfc6), rgb(0x7f5638), rgb(0xd9b56a), rgb(0xb58555)},
    .roofs = {rgb(0x4d5a52), rgb(0x5d4a3e), rgb(0x85432f), rgb(0x50555e)},
    .masonry = rgb(0x9b988c),
    .railway = rgb(0x8f3b2c),
    .hillHeight = 36,
    .mountainHeight = 300,
};

// Both other looks keep these leaves and bring their own ground, as the shared seasonal grass
// would not pass for sand.
constexpr Palette kDesert{
    .landscape = Landscape::Desert,
    .groundName = "Sand",
    .ground = {rgb(0xd8ac6c), rgb(0xe6c58c)},
    .soil = rgb(0xbf9062),
    .rock = rgb(0xb8693f),
    .upland = rgb(0xcf9459),
    .summit = rgb(0xc47c4b),
    .water = rgb(0x2f9c9c),
    .ballast = rgb(0xae957c),
    .sleeper = rgb(0x67503f),
    .leaves = {rgb(0x8a9652), rgb(0xa29f5c), rgb(0x6f8f52), rgb(0xb09a5a)},
    .needles = rgb(0x54904c),
    .walls = {rgb(0xe8cfa2), rgb(0xf2e8d4), rgb(0xd49c6a), rgb(0xe0b584), rgb(0xf0dcb8), rgb(0xc9845c)},
    .roofs = {rgb(0xb85f3c), rgb(0x3f9296), rgb(0xa5714c), rgb(0xc47a48)},
    .masonry = rgb(0xd2a878),
    .railway = rgb(0x2b8088),
    .hillHeight = 15,
    .mountainHeight = 170,
};

// Ground and leaves are the same in every look; only masonry, railway and the height of the hills
// vary.
constexpr Palette kSnowfields{
    .landscape = Landscape::Snow,
    .groundName = "Snow",
    .ground = {rgb(0xd6e1ef), rgb(0xecf1f7)},
    .soil = rgb(0xc2c8d2),
    .rock = rgb(0x767e8c),
    .upland = rgb(0xc3d0df),
    .summit = rgb(0xf2f5fa),
    .water = rgb(0x5b93ad),
    .ballast = rgb(0xc2c6ce),
    .sleeper = rgb(0x54463f),
    .leaves = {rgb(0x4c6f58), rgb(0x6d7660), rgb(0x456856), rgb(0x82765c)},
    .needles = rgb(0x2b5c4c),
    .walls = {rgb(0xa83a2c), rgb(0x8d5f3c), rgb(0xe0b458), rgb(0xefe6d4), rgb(0x4f7492), rgb(0x744c34)},
    .roofs = {rgb(0x4b4540), rgb(0x4b515c), rgb(0x5f4034), rgb(0x434a48)},
    .masonry = rgb(0x8f9096),
    .railway = rgb(0xb0352b),
    .hillHeight = 32,
    .mountainHeight = 400,
    .electrified = true,
};

// Neither of the other looks sets a hilliness, so the hills stay at 1.5 in all three.
constexpr Palette kPort{
    .landscape = Landscape::Port,
    .ground = {rgb(0x84965a), rgb(0xa2a46e)},
    .soil = rgb(0x8c8272),
    .rock = rgb(0x85858a),
    .upland = rgb(0x6b8a5c),
    .summit = rgb(0x86927a),
    .water = rgb(0x2a6f94),
    .ballast = rgb(0x8b8682),
    .sleeper = rgb(0x504239),
    .leaves = {rgb(0x638f48), rgb(0x7f9f4c), rgb(0x527f48), rgb(0x94a050)},
    .needles = rgb(0x3c6c50),
    .walls = {rgb(0x6f93ad), rgb(0xa95c45), rgb(0xd8d5c8), rgb(0x6f9787), rgb(0xc9a765), rgb(0x98a0a6)},
    .roofs = {rgb(0x8b939a), rgb(0x5a626c), rgb(0x9a5a42), rgb(0xb4b8b8)},
    .masonry = rgb(0xa09c94),
    .railway = rgb(0x2f6490),
    .hillHeight = 1.5f,
    .mountainHeight = 150,
};

// The seasonal sets are shared between landscapes, so a change to one shows in several. This grass
// is always paired with the autumn leaves.
constexpr std::array<Color, 2> kAutumnGrass{rgb(0x879445), rgb(0xb0a555)};
constexpr std::array<Color, 2> kSpringGrass{rgb(0x5a9254), rgb(0x80aa62)};
constexpr std::array<Color, 4> kAutumnLeaves{rgb(0xc98a32), rgb(0xd9b03c), rgb(0x7f8f3c), rgb(0xb9552e)};
constexpr std::array<Color, 4> kSpringLeaves{rgb(0x74ad48), rgb(0x9cc24e), rgb(0x55994a), rgb(0xf0b2c6)};
// Goes with more than one ground: the forest has it over spring grass, the suburb over farmland's
// ground and the port over the city's.
constexpr std::array<Color, 4> kSummerLeaves{rgb(0x549040), rgb(0x74a544), rgb(0x42803f), rgb(0x8bab48)};

/// What a landscape's second or third look changes.
struct Look {
  // The entries of the table below are filled in by position, so the order of these fields must
  // match them.
  std::array<Color, 2> ground;
  std::array<Color, 4> leaves;
  Color masonry;
  Color railway;
  // A factor on the first look's hill height, not a height itself. Entries that leave it out keep
  // the hills as they are.
  float hilliness = 1;
};

struct Looks {
  Palette first;
  // Two changes and the first palette make the three looks that the table below has room for.
  Look others[2];
};

// Each landscape needs exactly one row. The order of the rows is free, since each is filed under
// the landscape named in its own palette, but a second row for the same landscape would replace
// the first.
constexpr Looks kLooks[] = {
    {kFarmland,
     {{kAutumnGrass, kAutumnLeaves, rgb(0xab7058), rgb(0x8a3a32), 1.3f},
      {kSpringGrass, kSpringLeaves, rgb(0xa6a498), rgb(0x33608c), 0.8f}}},
    {kCity,
     {{kAutumnGrass, kAutumnLeaves, rgb(0xb5a88e), rgb(0x2f6b55)},
      {kSpringGrass, kSpringLeaves, rgb(0x9a9a98), rgb(0xa33d33)}}},
    {kSuburb,
     {{kAutumnGrass, kAutumnLeaves, rgb(0xb8a888), rgb(0x2f5f8c), 1.6f},
      {kFarmland.ground, kSummerLeaves, rgb(0xa3a096), rgb(0x2f6b55)}}},
    {kForest,
     {{kSpringGrass, kSummerLeaves, rgb(0xa89478), rgb(0x35607f), 1.15f},
      {kAutumnGrass, kAutumnLeaves, rgb(0x8e8c88), rgb(0x2f6b55), 0.85f}}},
    {kDesert,
     {{{rgb(0xc98c5a), rgb(0xdba872)}, kDesert.leaves, rgb(0xc08a62), rgb(0x3b5f8a), 1.3f},
      {{rgb(0xd9c294), rgb(0xe8d9b2)}, kDesert.leaves, rgb(0xc7b494), rgb(0xa8482f), 1.6f}}},
    {kSnowfields,
     {{kSnowfields.ground, kSnowfields.leaves, rgb(0xa08e7c), rgb(0x2f5f8c), 1.2f},
      {kSnowfields.ground, kSnowfields.leaves, rgb(0x98786a), rgb(0x2f6b55), 0.7f}}},
    {kPort,
     {{kAutumnGrass, kAutumnLeaves, rgb(0xa86f58), rgb(0xb2542c)},
      {kCity.ground, kSummerLeaves, rgb(0xb0a690), rgb(0x2f6b55)}}},
};

// Works on its own copy, so the first look stays intact for the next call. Whatever is not set
// here, such as walls, roofs, water and mountains, carries over. Farmland's hills of 24 become
// 31.2 with a hilliness of 1.3.
constexpr Palette withLook(Palette palette, const Look& look) {
  palette.ground = look.ground;
  palette.leaves = look.leaves;
  palette.masonry = look.masonry;
  palette.railway = look.railway;
  palette.hillHeight *= look.hilliness;
  return palette;
}

// Evaluated by the compiler. The landscapes' numbers must run from 0 without gaps: one beyond the
// number of rows would index past the array, which stops the build.
constexpr auto kPalettes = [] {
  std::array<std::array<Palette, 3>, std::size(kLooks)> palettes;
  for (const auto& [first, others] : kLooks) {
    palettes[static_cast<int>(first.landscape)] = {first, withLook(first, others[0]), withLook(first, others[1])};
  }
  return palettes;
}();

}  // namespace

// The landscape must be one that has a row in the table. The reference points into static data and
// stays valid for as long as the program runs.
const Palette& paletteOf(Landscape landscape, std::uint32_t seed) {
  const auto& looks = kPalettes[static_cast<int>(landscape)];
  // Seed 1 gives the first look, 2 and 3 the others, and 4 starts again. Adding the size less one,
  // instead of subtracting one, keeps seed 0 from wrapping below zero: (0 + 2) % 3 = 2, the third
  // look.
  return looks[(seed + looks.size() - 1) % looks.size()];
}

}  // namespace lumbreck
