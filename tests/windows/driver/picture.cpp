/*
 * Reads picture files into plain rows of pixels and measures how far apart two pictures are. A
 * file passes through a decoder, its first frame, a converter to 24-bit colour and, when a size is
 * given, a scaler. Only the last CopyPixels call fetches the bytes, and any failed step gives an
 * empty result.
 */
#include "picture.h"

#include <windows.h>
#include <wincodec.h>

#include <cstdlib>

namespace {

// Holds one COM pointer and releases it at the end of the scope, which covers the early returns of
// readPicture. It must not be copied, as both copies would release the same object.
template <typename T>
struct Released
{
    T *pointer = nullptr;
    ~Released()
    {
        if (pointer)
            pointer->Release();
    }
    // Gives the address of the held pointer, so the holder can be passed as an output parameter.
    // It must still be empty then, since an earlier pointer is not released.
    T **operator&() { return &pointer; }
    T *operator->() const { return pointer; }
};

} // namespace

// The rectangle must lie inside the picture, as at() checks no bounds.
Picture Picture::crop(int left, int top, int cropWidth, int cropHeight) const
{
    Picture part{cropWidth, cropHeight, {}};
    part.pixels.reserve(static_cast<size_t>(cropWidth * cropHeight));
    for (int y = top; y < top + cropHeight; ++y)
        for (int x = left; x < left + cropWidth; ++x)
            part.pixels.push_back(at(x, y));
    return part;
}

std::optional<Picture> readPicture(const std::wstring &path, int width, int height)
{
    Released<IWICImagingFactory> factory;
    Released<IWICBitmapDecoder> decoder;
    Released<IWICBitmapFrameDecode> frame;
    Released<IWICFormatConverter> converter;
    Released<IWICBitmapScaler> scaler;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))
        || FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, &decoder))
        || FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter))
        || FAILED(converter->Initialize(frame.pointer, GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone,
                                        nullptr, 0, WICBitmapPaletteTypeCustom)))
        return std::nullopt;

    IWICBitmapSource *source = converter.pointer;
    // Both sizes must be positive; otherwise the picture keeps its own size.
    if (width > 0 && height > 0) {
        if (FAILED(factory->CreateBitmapScaler(&scaler))
            || FAILED(scaler->Initialize(converter.pointer, static_cast<UINT>(width), static_cast<UINT>(height),
                                         WICBitmapInterpolationModeFant)))
            return std::nullopt;
        source = scaler.pointer;
    }

    UINT sourceWidth = 0, sourceHeight = 0;
    source->GetSize(&sourceWidth, &sourceHeight);
    // Rows are packed without padding: 5 pixels take 15 bytes, so the loop below can step through
    // the buffer in threes.
    const UINT stride = sourceWidth * 3;
    std::vector<BYTE> bgr(static_cast<size_t>(stride) * sourceHeight);
    if (FAILED(source->CopyPixels(nullptr, stride, static_cast<UINT>(bgr.size()), bgr.data())))
        return std::nullopt;

    Picture picture{static_cast<int>(sourceWidth), static_cast<int>(sourceHeight), {}};
    picture.pixels.reserve(static_cast<size_t>(sourceWidth) * sourceHeight);
    // The bytes come as blue, green, red and are turned round here.
    for (size_t at = 0; at < bgr.size(); at += 3)
        picture.pixels.push_back({bgr[at + 2], bgr[at + 1], bgr[at]});
    return picture;
}

double meanDifference(const Picture &a, const Picture &b)
{
    // 255 is the largest difference possible, so pictures that cannot be compared count as
    // entirely different.
    if (a.width != b.width || a.height != b.height || a.pixels.empty())
        return 255;
    long long sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(a.pixels[i].red - b.pixels[i].red) + std::abs(a.pixels[i].green - b.pixels[i].green)
               + std::abs(a.pixels[i].blue - b.pixels[i].blue);
    // For single pixels (255, 0, 0) and (19, 229, 19) the sum is 236 + 229 + 19 = 484, and the
    // mean 484 / 3, about 161.3.
    return static_cast<double>(sum) / (3.0 * static_cast<double>(a.pixels.size()));
}
