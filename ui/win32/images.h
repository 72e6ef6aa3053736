// The windows' images: PNG resources named after the image's stem in upper case with the scale
// they were drawn for ("BANNER_100", "BANNER_200"), decoded once and drawn with their alpha.
#pragma once

#include "win32/util.h"

namespace tfp::win32 {

// Draws the image into `target`, scaled to fill it: the 200 % image above one and a half times
// 96 dpi, the 100 % one below. An image the program does not carry draws nothing.
void drawImage(HDC dc, forms::Image image, const RECT& target, UINT dpi);

// Whether the program carries the image at either scale.
bool hasImage(forms::Image image);

// The image as a pointer with its hot spot, at the scale of `dpi`; nullptr when the program does
// not carry it. Made once per scale.
HCURSOR imageCursor(forms::Image image, UINT dpi);

// The resource name of an image at a scale (100 or 200).
std::wstring imageResourceName(forms::Image image, int percent);

}  // namespace tfp::win32
