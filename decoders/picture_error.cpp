/*
 * Words the picture errors; the size reasons serve as the second half of MakePictureError's
 * message.
 */
#include "picture_error.h"

PictureError MakePictureError(const QString& name, const QString& reason) {
    // Both places are filled in one call, so a %1 within the name stays as it is.
    return PictureError(QStringLiteral("%1: %2").arg(name, reason).toStdString());
}

QString WrongSizeReason(QSize expected, QSize found) {
    return QStringLiteral("expected %1×%2, found %3×%4")
        .arg(expected.width())
        .arg(expected.height())
        .arg(found.width())
        .arg(found.height());
}

QString TooLargeReason(QSize found) {
    return QStringLiteral("%1×%2 is too large to hold in memory")
        .arg(found.width())
        .arg(found.height());
}
