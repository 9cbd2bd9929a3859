#pragma once

#include "forms/color.h"

#include <windows.h>

namespace forms::win32 {

// A system colour is read from the platform each time, so it follows the
// user's scheme.
COLORREF toColorRef(Color color);

// A solid brush in a stored colour: the platform's own brush for a system
// colour, one of our own for a fixed colour.
class SolidBrush
{
public:
    SolidBrush() = default;
    explicit SolidBrush(Color color);
    ~SolidBrush();
    SolidBrush(const SolidBrush &) = delete;
    SolidBrush &operator=(const SolidBrush &) = delete;

    void setColor(Color color);
    HBRUSH handle() const { return m_brush; }

private:
    void release();

    HBRUSH m_brush = nullptr;
    bool m_owned = false;
};

} // namespace forms::win32
