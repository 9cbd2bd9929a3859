#pragma once

#include "shown_pictures.h"

#include <QString>

// What is wrong with the window between two events, or an empty text: exactly
// one banner, the option and the button colour of the game, and at each ball
// position the last draw's digit (showingDraw) or the game's blank ball, with
// position 4 empty in Zelvor3.
inline QString windowFault(const Main &window, bool showingDraw)
{
    if (!qtWindow(window)->isVisible())
        return QStringLiteral("the window is gone");
    const int16_t game = window.gameMode();
    if (game != 0 && game != 1)
        return QStringLiteral("game %1").arg(game);
    const ShownPictures shown = shownPictures(window);
    if (shown.banner != QList<int>{game})
        return QStringLiteral("banner shows %1 in game %2").arg(shown.banner.size()).arg(game);
    if (!window.Opt3.Item(game)->value() || window.Opt3.Item(1 - game)->value())
        return QStringLiteral("the checked option is not game %1").arg(game);
    const forms::Color colour = game == 0 ? forms::RGB(255, 0, 0) : forms::RGB(19, 229, 19);
    if (window.CmdZelvor->backColor() != colour)
        return QStringLiteral("button colour does not match game %1").arg(game);
    const std::array<int16_t, 4> digits = window.drawnDigits();
    const int usedPositions = game == 0 ? 3 : 4;
    for (int position = 0; position < 4; ++position) {
        const QList<int> expected = position >= usedPositions ? QList<int>{}
                : showingDraw ? QList<int>{digits[static_cast<size_t>(position)]}
                              : QList<int>{10};
        if (shown.balls[static_cast<size_t>(position)] != expected)
            return QStringLiteral("position %1 shows %2 pictures, not the expected ones")
                    .arg(position + 1)
                    .arg(shown.balls[static_cast<size_t>(position)].size());
    }
    return {};
}
