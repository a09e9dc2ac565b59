/*
 * Shrinks screenshots, lays them out in a grid and puts a caption on top. contactStrip makes one
 * row out of thumbnails, and contactSheet arranges finished strips with the same tiled helper.
 * Rows of pixels count from the bottom, which is why captions and first rows get the highest
 * offsets. The last two functions turn a bitmap into a string and back, and must agree on its
 * layout.
 */
#include "playtest/contact_sheet.h"

#include <algorithm>
#include <cstring>

#include "engine/ui/paint/painter.h"

namespace lumbreck {
namespace {

constexpr int kThumbnailHeight = 180;
constexpr int kCaptionHeight = 22;
constexpr int kGap = 4;
constexpr Color kPaper = rgb(0x16181d);
constexpr Color kFailureColor = rgb(0xff6b5e);

/// The mean of a block of pixels.
Color32 averageOf(const Bitmap& picture, int left, int bottom, int side) {
  Color sum = kClear;
  for (int y = bottom; y < bottom + side; ++y) {
    for (int x = left; x < left + side; ++x) sum = sum + unpack(picture.at(x, y));
  }
  // Dividing by the area also scales alpha, so it is set to opaque afterwards.
  return pack((sum * (1 / square(static_cast<float>(side)))).withAlpha(1));
}

Bitmap thumbnailOf(const Bitmap& shot) {
  // A whole factor lets each thumbnail pixel cover a square block: 1080 rows give 6 and a height
  // of 180, while 500 rows give 2 and a height of 250. Pixels left over at the right and top are
  // dropped.
  const int factor = std::max(1, shot.height() / kThumbnailHeight);
  Bitmap small(shot.width() / factor, shot.height() / factor);
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) small.at(x, y) = averageOf(shot, x * factor, y * factor, factor);
  }
  return small;
}

// Does not clip, so the picture must fit on the page at that place.
void paste(Bitmap& page, const Bitmap& picture, int left, int bottom) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) page.at(left + x, bottom + y) = picture.at(x, y);
  }
}

/// Equal cells, filled from the top left.
Bitmap tiled(std::span<const Bitmap> pictures, int columns, int gap) {
  int cellWidth = 1;
  int cellHeight = 1;
  for (const Bitmap& picture : pictures) {
    cellWidth = std::max(cellWidth, picture.width() + gap);
    cellHeight = std::max(cellHeight, picture.height() + gap);
  }
  const int count = static_cast<int>(pictures.size());
  // Rounds up, so 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows. Columns must be at least 1.
  const int rows = (count + columns - 1) / columns;
  Bitmap page(columns * cellWidth, rows * cellHeight, kPaper);
  for (int index = 0; index < count; ++index) {
    // Flips the rows to begin at the top: with 3 columns and 3 rows, picture 4 goes to column 1
    // and row 3 - 1 - 1 = 1 from the bottom.
    paste(page, pictures[index], index % columns * cellWidth, (rows - 1 - index / columns) * cellHeight);
  }
  return page;
}

}  // namespace

Bitmap contactStrip(std::span<const Bitmap> shots, std::string_view caption, bool passed) {
  std::vector<Bitmap> thumbnails;
  for (const Bitmap& shot : shots) thumbnails.push_back(thumbnailOf(shot));
  const Bitmap row = tiled(thumbnails, std::max(1, static_cast<int>(shots.size())), 1);

  ui::Painter label(Vec2(row.width(), kCaptionHeight));
  label.fill(kPaper).text(caption, {{}, label.size()}, {.size = 15, .bold = true}, passed ? kWhite : kFailureColor);
  Bitmap strip(row.width(), row.height() + kCaptionHeight);
  paste(strip, row, 0, 0);
  paste(strip, label.bitmap(), 0, row.height());
  return strip;
}

Bitmap contactSheet(std::span<const Bitmap> strips) {
  const Bitmap& first = strips.front();
  // Setting columns * width equal to strips / columns * height gives this root. For 100 strips of
  // 963 by 203 it is about 4.6, hence 5 columns. There must be at least one strip, and the first
  // stands for the size of the rest.
  const double columns = std::sqrt(static_cast<double>(strips.size()) * first.height() / first.width());
  return tiled(strips, static_cast<int>(std::ceil(columns)), kGap);
}

std::string bytesOf(const Bitmap& picture) {
  const int size[] = {picture.width(), picture.height()};
  // Width and height come first as raw ints, then the pixels, so both processes must share the
  // same int size, byte order and Color32 layout.
  std::string bytes(reinterpret_cast<const char*>(size), sizeof size);
  return bytes.append(reinterpret_cast<const char*>(picture.data()), sizeof(Color32) * size[0] * size[1]);
}

Bitmap bitmapOf(std::string_view bytes) {
  int size[2];
  // Copied out because the characters of a string need not be aligned for an int. The input must
  // be a whole string from bytesOf, as its length decides how many pixels are copied.
  std::memcpy(size, bytes.data(), sizeof size);
  Bitmap picture(size[0], size[1]);
  std::memcpy(picture.data(), bytes.data() + sizeof size, bytes.size() - sizeof size);
  return picture;
}

}  // namespace lumbreck
