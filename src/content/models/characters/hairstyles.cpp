// The hairstyles. Rows of locks are given as {root, half-way, tip} of the first and of the last.
#include <algorithm>

#include "content/models/characters/hair.h"
#include "content/models/characters/hairdresser.h"
#include "content/models/characters/skin_maps.h"

namespace lumbreck {
namespace {

constexpr Comb kNape{9,     {{{125, 18}, {118, 62}, {116, 106}}}, {{{235, 18}, {242, 62}, {244, 106}}}, 0.011f, 0.004f,
                     0.022f};
// Fills in under kNape, whose tips at 106 cover these roots at 70. The outer tips, at 124, end
// just inside the hairline, which is about 125 there.
constexpr Comb kLowNape{7, {{{130, 70}, {130, 98}, {134, 124}}}, {{{230, 70}, {230, 98}, {226, 124}}}, 0.006f, 0.002f};
constexpr Comb kTemple{4,     {{{48, 48}, {66, 68}, {76, 96}}}, {{{100, 30}, {102, 60}, {108, 90}}}, 0.008f, 0.003f,
                       0.018f};
// The first tip, at 74, hangs some 5 degrees over the hairline, which is about 69 at 52 degrees
// round.
constexpr Comb kFringe{8, {{{-80, 8}, {-52, 42}, {-52, 74}}}, {{{80, 8}, {52, 42}, {58, 74}}}, 0.019f, 0.008f, 0.02f};

void shortBackAndSides(Hairdresser& hair) { hair.cap(0.006f).comb(kLowNape).comb(kNape).combBothSides(kTemple); }

void sweptTop(Hairdresser& hair) {
  // The first lock passes in front of the crown and the last behind it, so they make two rows.
  hair.comb({4, {{{-36, 57}, {8, 52}, {56, 68}}}, {{{-66, 30}, {30, 14}, {88, 64}}}, 0.026f, 0.012f, 0.025f});
  hair.comb({3, {{{-90, 28}, {110, 8}, {100, 64}}}, {{{-140, 34}, {160, 26}, {124, 70}}}, 0.02f, 0.011f, 0.025f});
  // The short side of the parting: it starts near the roots of the first row above and runs the
  // other way, down the left.
  hair.comb({4, {{{-40, 55}, {-54, 62}, {-70, 80}}}, {{{-130, 34}, {-122, 55}, {-122, 80}}}, 0.014f, 0.009f});
}

void sidePart(Hairdresser& hair) {
  shortBackAndSides(hair);
  sweptTop(hair);
}

void fringe(Hairdresser& hair) {
  shortBackAndSides(hair);
  // Goes round the back from 70 to 290, which is the same place as -70, and so takes over where
  // the fringe ends.
  hair.comb(kFringe).comb(
      {9, {{{70, 6}, {70, 42}, {68, 80}}}, {{{290, 6}, {290, 42}, {292, 80}}}, 0.019f, 0.013f, 0.025f});
}

void quiff(Hairdresser& hair) {
  shortBackAndSides(hair);
  hair.comb({5, {{{-55, 36}, {-95, 30}, {-140, 48}}}, {{{-305, 36}, {-265, 30}, {-220, 48}}}, 0.02f, 0.014f, 0.022f});
  // Roots at the brow and tips nearer the crown comb the hair backward. Equal lifts at middle and
  // tip keep its height to the end.
  hair.comb({7, {{{-40, 60}, {-36, 46}, {-50, 22}}}, {{{40, 60}, {44, 46}, {75, 26}}}, 0.036f, 0.036f, 0.02f});
  // The last tip is written -230, not 130, so that the row's tips fan from -130 round the back.
  // With 130 the blend would carry them across the front.
  hair.comb({4, {{{-40, 32}, {-50, 16}, {-130, 20}}}, {{{40, 32}, {50, 16}, {-230, 20}}}, 0.028f, 0.022f, 0.022f});
}

void spikes(Hairdresser& hair) {
  shortBackAndSides(hair);
  // The path covers just 18 degrees, while the tip stands almost twice as far off as the middle,
  // so the lock points up and away from the head.
  hair.comb({7, {{{-46, 58}, {-46, 49}, {-46, 40}}}, {{{46, 58}, {46, 49}, {46, 40}}}, 0.022f, 0.04f, 0.021f});
  // Thirteen locks up to 332 are about 27.7 degrees apart, so the ring closes with an even gap
  // instead of doubling the lock at 0. The next ring does the same with six locks up to 300.
  hair.comb({13, {{{0, 44}, {0, 34}, {0, 26}}}, {{{332, 46}, {332, 36}, {332, 28}}}, 0.022f, 0.04f, 0.023f});
  hair.comb({6, {{{0, 24}, {0, 15}, {0, 9}}}, {{{300, 24}, {300, 15}, {300, 9}}}, 0.024f, 0.044f, 0.023f});
}

/// Drawn tight from all round the hairline to one place at the back.
void pulledBack(Hairdresser& hair, float polar) {
  hair.cap(0.005f);
  // The halfway angles follow `polar`, so the hair stays taut wherever it is gathered: for the
  // front lock 6.5 degrees from the crown at 62, and 12.5 at 40. Tips stop at 172 to 178, not 180,
  // so that the mirrored halves lie side by side at the knot.
  hair.combBothSides({5,
                      {{{5, 54}, {22, std::abs(57 - polar) / 2 + 4}, {175, polar}}},
                      {{{68, 80}, {112, 46 + polar / 3}, {172, polar}}},
                      0.011f,
                      0.008f,
                      0.021f,
                      false,
                      0.5f});
  hair.combBothSides({4,
                      {{{108, 92}, {138, 42 + polar / 2}, {174, polar}}},
                      {{{170, 130}, {172, 65 + polar / 2}, {178, polar}}},
                      0.007f,
                      0.007f,
                      0.021f,
                      false,
                      0.5f});
}

auto pulledTo(float polar) {
  return [polar](Hairdresser& hair) { pulledBack(hair, polar); };
}

void slickBack(Hairdresser& hair) {
  hair.cap(0.007f).comb(kLowNape);
  hair.combBothSides(
      {6, {{{5, 57}, {150, 22}, {176, 112}}}, {{{62, 78}, {100, 78}, {138, 108}}}, 0.017f, 0.007f, 0.021f});
  // As in the quiff, -240 stands for 120, which lets the tips fan round the back.
  hair.comb({5, {{{-34, 58}, {-45, 34}, {-120, 22}}}, {{{34, 58}, {45, 34}, {-240, 22}}}, 0.021f, 0.018f});
}

void mohawk(Hairdresser& hair) {
  for (const float lean : {-9.f, 0.f, 9.f}) {
    // The azimuth is multiplied by 4 near the crown because the same angle spans less there. A
    // lean of 9 at 56 degrees down lies 8.8 to the side on the flat chart, and 36 at 14 degrees
    // down lies 8.2, so the three rows stay roughly parallel. There is no cap, which leaves the
    // sides bare.
    hair.comb(
        {4, {{{lean, 56}, {lean, 50}, {lean, 42}}}, {{{4 * lean, 14}, {4 * lean, 8}, {0, 1}}}, 0.028f, 0.056f, 0.017f});
    hair.comb({7,
               {{{180 + 4 * lean, 4}, {180 + 2 * lean, 12}, {180, 22}}},
               {{{180 + lean, 100}, {180 + lean, 108}, {180, 117}}},
               0.026f,
               0.05f,
               0.017f});
  }
}

/// Falls from a middle parting. Lengths are in degrees: 160 is at the chin.
void falling(Hairdresser& hair, float side, float back, float bluntness, float wave = 0) {
  hair.cap(0.007f);
  // Straight hair gives up 0.012 of its lift by the tip, which lays the under row's ends at zero,
  // while waved hair keeps all but 0.004. Each row is drawn for one side and mirrored.
  const auto row = [&](int count, const Comb::Path& first, const Comb::Path& last, float lift) {
    hair.combBothSides({count, first, last, lift, lift - (wave > 0 ? 0.004f : 0.012f), 0.025f, true, bluntness, wave});
  };
  // The under row, with less lift and ends 8 degrees shorter, so that it stays hidden by the two
  // rows over it.
  row(5, {{{90, 40}, {88, 100}, {84, side - 8}}}, {{{172, 40}, {172, 100}, {172, back - 8}}}, 0.012f);
  // Roots start 4 degrees from the middle, and their mirror images at -4, which leaves the parting
  // between them. A `side` of 176 ends about 0.163 m below the widest part of the skull.
  row(4, {{{4, 46}, {66, 84}, {68, side}}}, {{{40, 4}, {106, 84}, {112, side}}}, 0.021f);
  row(4, {{{130, 4}, {122, back / 2}, {134, back - 10}}}, {{{175, 10}, {172, back / 2}, {174, back}}}, 0.021f);
}

void sideSweep(Hairdresser& hair) {
  // Three locks go right and two left from roots between -24 and -36, which sets the parting on
  // the left. They hang because their tips pass 90 degrees.
  hair.comb({3, {{{-24, 55}, {24, 60}, {66, 96}}}, {{{-34, 30}, {40, 38}, {80, 88}}}, 0.023f, 0.02f, 0.024f, true});
  hair.comb({2, {{{-26, 55}, {-50, 68}, {-68, 102}}}, {{{-36, 34}, {-62, 56}, {-78, 92}}}, 0.02f, 0.02f, 0.021f, true});
}

void bluntFringe(Hairdresser& hair) {
  // A bluntness of 0.55 keeps the tips broad and also cuts their random spread from 2.5 degrees to
  // about 1.1, so the edge comes out nearly level.
  hair.comb(
      {9, {{{-60, 10}, {-50, 45}, {-52, 79}}}, {{{60, 10}, {50, 45}, {52, 79}}}, 0.019f, 0.007f, 0.016f, false, 0.55f});
}

void ropes(Hairdresser& hair, float length) {
  hair.cap(0.005f);
  // A half width of 0.0075 equals the limit on a lock's thickness, so the section is as deep as it
  // is wide and the lock reads as a round cord. The row below has lower roots and less lift, and
  // fills in beneath this one.
  hair.combBothSides({15,
                      {{{3, 54}, {60, 80}, {68, length - 14}}},
                      {{{170, 12}, {174, length / 2}, {176, length}}},
                      0.02f,
                      0.022f,
                      0.0075f,
                      true,
                      0.7f});
  hair.combBothSides({14,
                      {{{30, 52}, {76, 92}, {78, length - 10}}},
                      {{{170, 55}, {170, 105}, {171, length + 4}}},
                      0.011f,
                      0.012f,
                      0.0075f,
                      true,
                      0.7f});
}

// The cap reaches almost as high as the curls' centres, so it closes the gaps between them.
void afro(Hairdresser& hair) { hair.cap(0.036f).curls(0.04f, 0.0165f); }

template <class... Steps>
HairDesign design(const char* name, Build build, Steps... steps) {
  // The steps are captured by value, so the model can run long after this call. Each run starts a
  // new Hairdresser with the same random start, which gives the same mesh again and shares nothing
  // between threads. The fold runs the steps from left to right, and later ones may rely on the
  // hair gathered by earlier ones.
  const auto model = [=] {
    Hairdresser hair(build);
    (steps(hair), ...);
    return hair.finish();
  };
  return {name, model, skin_maps::kScalp};
}

std::vector<HairDesign> maleStyles() {
  constexpr Build kBuild = Build::Male;
  return {design("Side Part", kBuild, sidePart),
          design("Fringe", kBuild, fringe),
          design("Quiff", kBuild, quiff),
          design("Spikes", kBuild, spikes),
          design("Buzz Cut", kBuild, [](Hairdresser& hair) { hair.cap(0.002f); }),
          design("Slick Back", kBuild, slickBack),
          design("Mohawk", kBuild, mohawk),
          design("Afro", kBuild, afro),
          design("Top Knot", kBuild, pulledTo(40),
                 [](Hairdresser& hair) {
                   // The bun has to sit where pulledTo gathers the hair, here 40 degrees down at
                   // the back; change both together.
                   hair.bun({180, 40}, 0.036f);
                 }),
          design("Locs", kBuild, [](Hairdresser& hair) { ropes(hair, 150); }),
          design("Short Curls", kBuild, [](Hairdresser& hair) { hair.cap(0.004f).curls(0.013f, 0.0105f, 70); }),
          {"Bald"}};
}

std::vector<HairDesign> femaleStyles() {
  constexpr Build kBuild = Build::Female;
  return {design(
              "Long Waves", kBuild, [](Hairdresser& hair) { falling(hair, 176, 236, 0.15f, 0.006f); }, sideSweep),
          design("Pixie", kBuild, shortBackAndSides, sweptTop, sideSweep),
          design(
              "Ponytail", kBuild, pulledTo(62),
              [](Hairdresser& hair) {
                hair.tail({180, 62}, 0.24f, 0.036f);
              },
              sideSweep),
          design("High Bun", kBuild, pulledTo(30),
                 [](Hairdresser& hair) {
                   hair.bun({180, 28}, 0.052f);
                 }),
          design("Pigtails", kBuild, pulledTo(90), bluntFringe,
                 [](Hairdresser& hair) {
                   hair.tail({112, 66}, 0.19f, 0.029f).tail({-112, 66}, 0.19f, 0.029f);
                 }),
          design(
              "Long Fringe", kBuild, [](Hairdresser& hair) { falling(hair, 178, 240, 0.5f); }, bluntFringe),
          design("Twin Buns", kBuild, pulledTo(60), sideSweep,
                 [](Hairdresser& hair) {
                   hair.bun({105, 44}, 0.04f).bun({-105, 44}, 0.04f);
                 }),
          design("Afro", kBuild, afro),
          design("Braids", kBuild, [](Hairdresser& hair) { ropes(hair, 196); }),
          design(
              "Wavy Bob", kBuild, [](Hairdresser& hair) { falling(hair, 156, 158, 0.15f, 0.008f); }, sideSweep),
          design(
              "Bob", kBuild, [](Hairdresser& hair) { falling(hair, 160, 160, 0.55f); }, bluntFringe),
          design("Curly Puff", kBuild, pulledTo(34), [](Hairdresser& hair) {
            hair.puff({180, 30}, 0.066f);
          })};
}

}  // namespace

float hairlineAt(float azimuth) {
  // Across the brow, down the temple to the sideburn, over the ear, and down to the nape.
  constexpr Vec2 kHairline[] = {{0, 58},  {36, 60},  {54, 70},   {66, 92},   {72, 106}, {79, 106},
                                {84, 93}, {102, 94}, {116, 116}, {145, 131}, {180, 134}};
  // The table must stay sorted by azimuth, which runs from 0 to 180, so callers pass the absolute
  // value. Leaving the first and last entries out of the search means that `next` has a neighbour
  // before it and is itself valid, even at 0 and 180. At 90 it finds 102, and the result is a
  // third of the way from 93 to 94.
  const auto next = std::ranges::upper_bound(std::begin(kHairline) + 1, std::end(kHairline) - 1, azimuth, {},
                                             [](Vec2 point) { return point.x; });
  return lerp((next - 1)->y, next->y, fractionBetween((next - 1)->x, next->x, azimuth));
}

std::vector<HairDesign> hairstylesOf(Build build) { return build == Build::Male ? maleStyles() : femaleStyles(); }

}  // namespace lumbreck
