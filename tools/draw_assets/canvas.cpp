/*
 * Allocates images in device pixels and maps painting to units through the pixel ratio.
 */
#include "canvas.h"

QImage MakeCanvas(QSize units, int scale, QImage::Format format) {
    QImage canvas(units * scale, format);
    canvas.setDevicePixelRatio(scale);
    return canvas;
}

QRect UnitRect(const QImage& canvas) {
    return QRect(QPoint(0, 0), canvas.deviceIndependentSize().toSize());
}
