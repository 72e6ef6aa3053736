// The toolkit-free geometry's places and points as the Win32 API's, and back.
#pragma once

#include "logic/form_geometry.h"
#include "win32/util.h"

namespace tfp::win32 {

inline RECT toRect(const logic::PixelRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

inline logic::PixelRect toPixelRect(const RECT& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
          static_cast<int>(r.bottom)};
}

inline logic::PixelPoint toPixelPoint(POINT p) {
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

}  // namespace tfp::win32
