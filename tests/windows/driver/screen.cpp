/*
 * Copies a rectangle of the screen into a Picture through a GDI bitmap in memory, and works out
 * the client rectangle to copy.
 */
#include "screen.h"

Picture screenPicture(const RECT &area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    Picture picture{width, height, {}};

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so that row 0 in memory is the top row.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // GDI may batch the copy, so it is flushed before the bits are read directly.
    GdiFlush();

    const auto *bgrx = static_cast<const BYTE *>(bits);
    picture.pixels.reserve(static_cast<size_t>(width * height));
    // Each pixel takes 4 bytes in the order blue, green, red, unused, so rows follow each other
    // without padding.
    for (int i = 0; i < width * height; ++i)
        picture.pixels.push_back({bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]});

    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

RECT clientRectOnScreen(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
}
