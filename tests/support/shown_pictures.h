#pragma once

#include "qt_widgets.h"
#include "window/main_window.h"

#include <QList>

#include <array>

// The indexes of the items of a picture array that show in the window.
inline QList<int> shownItems(const forms::ControlArray<forms::Image> &array, const Main &window)
{
    QList<int> shown;
    for (int16_t index = 0; index <= array.upperBound(); ++index) {
        const forms::Image *item = array.find(index);
        if (item && qtWidget(item)->isVisibleTo(qtWindow(window)))
            shown.append(index);
    }
    return shown;
}

// What each ball position and the banner show, left to right.
struct ShownPictures
{
    std::array<QList<int>, 4> balls;
    QList<int> banner;
};

inline ShownPictures shownPictures(const Main &window)
{
    return {{shownItems(window.Img1, window), shownItems(window.Img2, window), shownItems(window.Img3, window),
             shownItems(window.Img4, window)},
            shownItems(window.Img5, window)};
}
