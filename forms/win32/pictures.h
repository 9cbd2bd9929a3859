#pragma once

#include <windows.h>

#include <map>
#include <span>
#include <string>

struct IWICImagingFactory;

namespace forms::win32 {

// A resource of the program file, named by the file name of the picture in
// assets/ that it holds.
std::span<const BYTE> pictureResource(const char *file);

// A picture decoded by the platform, and the same picture for every control
// that holds it: each is decoded when it is first drawn.
class PictureCache
{
public:
    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache &) = delete;
    PictureCache &operator=(const PictureCache &) = delete;

    // nullptr when the program file holds no such picture or it cannot be read.
    HBITMAP bitmap(const char *file);

private:
    IWICImagingFactory *factory();

    std::map<std::string, HBITMAP> m_bitmaps;
    IWICImagingFactory *m_factory = nullptr;
};

// The window icon at this size, from the icon file held in the program file.
HICON loadIcon(const char *file, int size);
// A cursor resource with its hotspot.
HCURSOR loadCursor(const char *file);

} // namespace forms::win32
