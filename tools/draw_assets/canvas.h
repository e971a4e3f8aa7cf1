#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// A picture laid out in the windows' units and drawn at `scale` device pixels per unit. Painting on
// it is in units, so one vector description gives the 1× and the 2× files alike.
QImage MakeCanvas(QSize units, int scale, QImage::Format format);

// The canvas's area in units, whatever its scale.
QRect UnitRect(const QImage& canvas);
