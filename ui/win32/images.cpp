#include "win32/images.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>

#include "logic/png_decoder.h"
#include "logic/raw_image.h"

namespace tfp::win32 {
namespace {

// A decoded image: a top-down 32-bit DIB, its alpha premultiplied (for AlphaBlend) or straight
// (for pointers).
struct Decoded {
  HBITMAP bitmap = nullptr;
  int width = 0;
  int height = 0;
};

// The image as a DIB section, its alpha premultiplied or straight.
Decoded toBitmap(const logic::DecodedImage& image, bool premultiplied) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return {};
  auto* to = static_cast<std::uint8_t*>(bits);
  std::memcpy(to, image.bgra.data(), image.bgra.size());
  if (premultiplied) logic::premultiplyAlpha(to, image.bgra.size());
  return {bitmap, image.width, image.height};
}

// The resource's bytes, or false when the program does not carry it.
bool resourceBytes(const std::wstring& name, const void*& data, DWORD& size) {
  HMODULE module = ::GetModuleHandleW(nullptr);
  HRSRC found = ::FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!found) return false;
  HGLOBAL loaded = ::LoadResource(module, found);
  size = ::SizeofResource(module, found);
  data = loaded ? ::LockResource(loaded) : nullptr;
  return data && size > 0;
}

// The decoded image at a scale, made once; a missing one is remembered as missing.
const Decoded& decoded(forms::Image image, int percent, bool premultiplied) {
  static std::map<std::pair<std::pair<int, int>, bool>, Decoded> cache;
  const auto key = std::make_pair(std::make_pair(static_cast<int>(image), percent), premultiplied);
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  Decoded made;
  const void* data = nullptr;
  DWORD size = 0;
  if (image != forms::Image::None && resourceBytes(imageResourceName(image, percent), data, size)) {
    if (const auto pixels = logic::decodePng(static_cast<const std::uint8_t*>(data), size)) {
      made = toBitmap(*pixels, premultiplied);
    }
  }
  return cache.emplace(key, made).first->second;
}

// The best decoded image for `dpi`: the one drawn for the scale, else the other one.
const Decoded& forScale(forms::Image image, UINT dpi, bool premultiplied) {
  const int preferred = dpi * 2 > 96 * 3 ? 200 : 100;
  const Decoded& first = decoded(image, preferred, premultiplied);
  if (first.bitmap) return first;
  return decoded(image, preferred == 200 ? 100 : 200, premultiplied);
}

}  // namespace

std::wstring imageResourceName(forms::Image image, int percent) {
  std::string name(forms::imageInfo(image).stem);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return widen(name + "_" + std::to_string(percent));
}

bool hasImage(forms::Image image) {
  return forScale(image, 96, true).bitmap != nullptr;
}

void drawImage(HDC dc, forms::Image image, const RECT& target, UINT dpi) {
  if (image == forms::Image::None) return;
  const Decoded& d = forScale(image, dpi, true);
  if (!d.bitmap || target.right <= target.left || target.bottom <= target.top) return;
  HDC source = ::CreateCompatibleDC(dc);
  HGDIOBJ old = ::SelectObject(source, d.bitmap);
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ::GdiAlphaBlend(dc, target.left, target.top, target.right - target.left,
                  target.bottom - target.top, source, 0, 0, d.width, d.height, blend);
  ::SelectObject(source, old);
  ::DeleteDC(source);
}

HCURSOR imageCursor(forms::Image image, UINT dpi) {
  static std::map<std::pair<int, UINT>, HCURSOR> cursors;
  const auto key = std::make_pair(static_cast<int>(image), dpi);
  const auto found = cursors.find(key);
  if (found != cursors.end()) return found->second;
  HCURSOR cursor = nullptr;
  const Decoded& d = forScale(image, dpi, false);
  if (d.bitmap) {
    const forms::ImageInfo& info = forms::imageInfo(image);
    // The hot spot is given for the image's own size; the bitmap may be drawn for another scale.
    const int hotX = info.width > 0 ? info.hotX * d.width / info.width : 0;
    const int hotY = info.height > 0 ? info.hotY * d.height / info.height : 0;
    HBITMAP mask = ::CreateBitmap(d.width, d.height, 1, 1, nullptr);
    ICONINFO icon = {};
    icon.fIcon = FALSE;
    icon.xHotspot = static_cast<DWORD>(hotX);
    icon.yHotspot = static_cast<DWORD>(hotY);
    icon.hbmMask = mask;
    icon.hbmColor = d.bitmap;
    cursor = reinterpret_cast<HCURSOR>(::CreateIconIndirect(&icon));
    if (mask) ::DeleteObject(mask);
  }
  cursors.emplace(key, cursor);
  return cursor;
}

}  // namespace tfp::win32
