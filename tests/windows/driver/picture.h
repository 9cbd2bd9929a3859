#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A block of 24-bit pixels, from a picture file or from the screen.
struct Pixel
{
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Pixel &) const = default;
};

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    const Pixel &at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    Picture crop(int left, int top, int cropWidth, int cropHeight) const;
};

// Decodes a picture file with the platform's imaging component (WIC);
// scaled to the given size when one is given, with its area-averaging
// scaler.
std::optional<Picture> readPicture(const std::wstring &path, int width = 0, int height = 0);

// How far apart two pictures of the same size are: the mean of the absolute
// differences of all their channels, 0 for identical ones.
double meanDifference(const Picture &a, const Picture &b);
