#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

// The shared picture: the window's bottom rectangle, as wide as the window
// and 1.33 times as tall as wide, saved as an 8-bit RGB PNG.
namespace SharePicture {

// width × 1.33 rounded to the nearest whole number, a half to the even one,
// reckoned in integers (1050 gives 1396, 750 gives 998).
int heightFor(int width);

// The captured rectangle of a window of `window` device pixels: its bottom
// rows, from its left edge. A window too short for the full width (landscape
// or square) gives the widest picture of the same rule that fits its height,
// still at the bottom-left corner.
QRect rectIn(QSize window);

// The rectangle of a window frame as PNG bytes, without alpha; empty when
// the frame holds no picture.
QByteArray png(const QImage& frame);

} // namespace SharePicture
