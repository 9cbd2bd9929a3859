#pragma once

#include "forms/font.h"

#include <windows.h>

#include <vector>

namespace forms::win32 {

// The fonts of one window, made from their stored records; records that are
// alike share one font. They live as long as the window.
class FontSet
{
public:
    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet &) = delete;
    FontSet &operator=(const FontSet &) = delete;

    HFONT font(const FontRecord &record);

private:
    struct Entry
    {
        FontRecord record;
        HFONT font;
    };
    std::vector<Entry> m_fonts;
};

// The face name as stored, with its character set, size, weight and italic,
// left to the platform's font mapper.
HFONT createFont(const FontRecord &record);

} // namespace forms::win32
