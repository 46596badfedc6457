#pragma once

namespace grid {

// Designs and sheets are measured in twips: 1440 to the inch, 15 to a pixel
// at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

// A length in twips as whole pixels on the screen, to the nearest pixel.
constexpr int pixelsFromTwips(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

// Whole pixels as twips.
constexpr int twipsFromPixels(int pixels) { return pixels * TwipsPerPixel; }

}  // namespace grid
