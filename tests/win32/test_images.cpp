// The program decodes its images itself: every image it carries, at both scales, must come out
// exactly as the system's own decoder (the Windows Imaging Component) reads the same PNG.
#include <gtest/gtest.h>
#include <objbase.h>
#include <wincodec.h>

#include <cstdint>
#include <vector>

#include "logic/png_decoder.h"
#include "win32/images.h"

namespace tfp::win32::testing {
namespace {

// Holds COM and a Windows Imaging Component factory for its lifetime. The destructor releases the
// factory and calls CoUninitialize only if CoInitializeEx succeeded, which includes S_FALSE, so
// every call is balanced.
struct SystemDecoder {
  SystemDecoder() {
    com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                       IID_IWICImagingFactory, reinterpret_cast<void**>(&factory));
  }
  ~SystemDecoder() {
    if (factory) factory->Release();
    if (SUCCEEDED(com)) ::CoUninitialize();
  }

  // The PNG as rows of blue, green, red and straight alpha; empty when it cannot be read.
  std::vector<std::uint8_t> decode(const void* data, DWORD size, UINT& width, UINT& height) {
    std::vector<std::uint8_t> pixels;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    // Each step needs the previous step's object, so the chain stops at the first failure. The
    // converter yields 32-bit BGRA with straight alpha, the layout decodePng is compared against.
    if (SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(
            stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)), size)) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnLoad,
                                                   &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA,
                                        WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&width, &height))) {
      // Width and height are multiplied as size_t so a large image cannot overflow UINT. Each row
      // is width * 4 bytes with no padding.
      pixels.resize(std::size_t{width} * height * 4);
      if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size()),
                                       pixels.data()))) {
        pixels.clear();
      }
    }
    // Objects are released in reverse order of creation. Null pointers are skipped, so a chain
    // that stopped early still cleans up what it made.
    for (IUnknown* object : {static_cast<IUnknown*>(converter), static_cast<IUnknown*>(frame),
                             static_cast<IUnknown*>(decoder), static_cast<IUnknown*>(stream)}) {
      if (object) object->Release();
    }
    return pixels;
  }

  // With E_FAIL as the default, the destructor only uninitializes COM after the constructor has
  // stored a real result.
  HRESULT com = E_FAIL;
  IWICImagingFactory* factory = nullptr;
};

TEST(ImagesTest, EveryImageDecodesExactlyAsTheSystemDecodesIt) {
  SystemDecoder system;
  // Without a factory, decode could not run at all, so the test stops here.
  ASSERT_NE(system.factory, nullptr);
  HMODULE module = ::GetModuleHandleW(nullptr);
  // Walks every enumerator from Banner to HandCursor by number, so the values between them must be
  // contiguous. Each image is checked at both 100 % and 200 %.
  for (int i = static_cast<int>(forms::Image::Banner);
       i <= static_cast<int>(forms::Image::HandCursor); ++i) {
    for (const int percent : {100, 200}) {
      const std::wstring name = imageResourceName(static_cast<forms::Image>(i), percent);
      SCOPED_TRACE(narrow(name));
      HRSRC found = ::FindResourceW(module, name.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
      ASSERT_NE(found, nullptr);
      // A resource's data stays mapped while the module is loaded, so nothing is unlocked or
      // freed.
      const void* data = ::LockResource(::LoadResource(module, found));
      const DWORD size = ::SizeofResource(module, found);
      UINT width = 0;
      UINT height = 0;
      const std::vector<std::uint8_t> expected = system.decode(data, size, width, height);
      ASSERT_FALSE(expected.empty());
      const auto ours = logic::decodePng(static_cast<const std::uint8_t*>(data), size);
      ASSERT_TRUE(ours);
      EXPECT_EQ(ours->width, static_cast<int>(width));
      EXPECT_EQ(ours->height, static_cast<int>(height));
      // The whole pixel buffer must match byte for byte. EXPECT_TRUE reports only the mismatch
      // rather than printing both vectors.
      EXPECT_TRUE(ours->bgra == expected);
    }
  }
}

}  // namespace
}  // namespace tfp::win32::testing
