/*
 * Finds pictures, icons and cursors in the program's resources and turns them into GDI handles. A
 * picture goes from its resource bytes through a WIC decoder into a 32-bit bitmap, which the cache
 * keeps under its file name and owns. Icons are picked out of the raw icon file by hand, and
 * cursors are left to LoadImageW; the caller owns both. Failures come back as nullptr or an empty
 * span.
 */
#include "pictures.h"

#include "application.h"
#include "com.h"
#include "text.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <cstdlib>

using Microsoft::WRL::ComPtr;

namespace forms::win32 {
namespace {

// The span points into the loaded program module, so it stays valid while the program runs and is
// not freed. A null name and a missing resource both give an empty span.
std::span<const BYTE> resourceBytes(const char *file, LPCWSTR type)
{
    if (!file)
        return {};
    const HINSTANCE instance = programInstance();
    const std::wstring name = toWide(file);
    HRSRC found = FindResourceW(instance, name.c_str(), type);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(instance, found);
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return {};
    return {static_cast<const BYTE *>(bytes), SizeofResource(instance, found)};
}

// Takes the first frame only. The chain of calls stops at the first failure, and the ComPtrs
// release what was made until then. The caller owns the bitmap.
HBITMAP decode(IWICImagingFactory *factory, std::span<const BYTE> bytes)
{
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    // The stream only reads the resource, whatever its signature says.
    if (FAILED(factory->CreateStream(&stream))
        || FAILED(stream->InitializeFromMemory(const_cast<BYTE *>(bytes.data()), static_cast<DWORD>(bytes.size())))
        || FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                   &decoder))
        || FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter))
        || FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr,
                                        0.0, WICBitmapPaletteTypeCustom)))
        return nullptr;

    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0)
        return nullptr;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height); // top-down, as WIC copies
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap)
        return nullptr;
    // Rows of a bitmap are padded to four bytes; at four bytes a pixel no padding arises, so a
    // width of 33 gives 132 bytes in WIC and in the bitmap alike.
    const UINT stride = width * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE *>(pixels)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

// Does no range check: offset + count must lie within the bytes, and count may be at most 4. The
// bytes 34 12 (hex) give 0x1234.
uint32_t readLittleEndian(std::span<const BYTE> bytes, std::size_t offset, std::size_t count)
{
    uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

} // namespace

std::span<const BYTE> pictureResource(const char *file)
{
    return resourceBytes(file, MAKEINTRESOURCEW(10)); // RT_RCDATA
}

PictureCache::~PictureCache()
{
    for (const auto &[file, bitmap] : m_bitmaps) {
        if (bitmap)
            DeleteObject(bitmap);
    }
    // The factory must go before COM ends; run() leaves the form's scope before it calls endCom.
    if (m_factory)
        m_factory->Release();
}

IWICImagingFactory *PictureCache::factory()
{
    if (!m_factory)
        createComObject(CLSID_WICImagingFactory, IID_PPV_ARGS(&m_factory));
    return m_factory;
}

HBITMAP PictureCache::bitmap(const char *file)
{
    if (!file)
        return nullptr;
    auto found = m_bitmaps.find(file);
    if (found != m_bitmaps.end())
        return found->second;
    HBITMAP decoded = nullptr;
    const std::span<const BYTE> bytes = pictureResource(file);
    if (!bytes.empty()) {
        if (IWICImagingFactory *wic = factory())
            decoded = decode(wic, bytes);
    }
    // A failure is stored as nullptr too, so a missing or unreadable picture is not tried again at
    // each paint.
    m_bitmaps.emplace(file, decoded);
    return decoded;
}

HICON loadIcon(const char *file, int size)
{
    // An icon file: a six-byte header (0, type 1, count), then one sixteen-byte
    // entry per image, whose last two double words give the image's length and
    // its place in the file. The image nearest the size asked for is taken.
    const std::span<const BYTE> bytes = pictureResource(file);
    constexpr std::size_t headerSize = 6;
    constexpr std::size_t entrySize = 16;
    if (bytes.size() < headerSize + entrySize || readLittleEndian(bytes, 2, 2) != 1)
        return nullptr;
    const std::size_t count = readLittleEndian(bytes, 4, 2);
    std::size_t best = 0;
    int bestDistance = 0;
    // Stops at the count or at the last entry that lies whole in the file. With widths 16, 32 and
    // 48 and a size of 40, the distances are 24, 8 and 8; the strict comparison keeps the earlier,
    // 32.
    for (std::size_t i = 0; i < count && headerSize + (i + 1) * entrySize <= bytes.size(); ++i) {
        const std::size_t entry = headerSize + i * entrySize;
        // One byte cannot hold 256, so the format writes it as 0.
        const int width = bytes[entry] == 0 ? 256 : bytes[entry];
        const int distance = std::abs(width - size);
        if (i == 0 || distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    const uint32_t length = readLittleEndian(bytes, best + 8, 4);
    const uint32_t offset = readLittleEndian(bytes, best + 12, 4);
    // Subtracting after the offset is checked avoids a 32-bit sum that could wrap. In a file of
    // 1000 bytes, offset 900 leaves 100, so a length of 200 is refused.
    if (offset > bytes.size() || length > bytes.size() - offset)
        return nullptr;
    return CreateIconFromResourceEx(const_cast<BYTE *>(bytes.data() + offset), length, TRUE, 0x00030000, size, size,
                                    LR_DEFAULTCOLOR);
}

HCURSOR loadCursor(const char *file)
{
    if (!file)
        return nullptr;
    const std::wstring name = toWide(file);
    // Loaded without LR_SHARED, so the cursor is the caller's to destroy.
    return static_cast<HCURSOR>(LoadImageW(programInstance(), name.c_str(), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
}

} // namespace forms::win32
