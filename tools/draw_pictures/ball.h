#pragma once

#include <QImage>

#include <optional>

// A ball picture: the sphere with a digit from 0 to 9 on it, or bare when
// there is no digit (the blank ball).
QImage drawBall(std::optional<int> digit);
