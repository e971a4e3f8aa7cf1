// Compares the pictures draw_assets has just drawn with the ones committed in assets/, by their
// decoded pixels within the tolerance of picture_difference.h. Prints one line per picture that
// differs, is missing or is left over, and exits with 1 when there is any.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <iostream>

#include "jpeg_decoder.h"
#include "picture_difference.h"

namespace {

// Both folders are listed through these two patterns, so a file of another type counts neither as
// drawn nor as left over.
const QStringList kPictureFiles{QStringLiteral("*.jpg"), QStringLiteral("*.png")};

// JPEG files through the program's own decoder, PNG files through Qt's.
QImage Decode(const QDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // The exception ends the work on this picture alone: main catches it, counts one failure
        // and goes on to the next name.
        throw PictureError(file.fileName().toStdString() + ": cannot be read");
    }
    const QByteArray data = file.readAll();
    if (name.endsWith(QLatin1String(".jpg"))) {
        return DecodeJpeg(data, file.fileName());
    }
    QImage image;
    if (!image.loadFromData(data, "PNG")) {
        throw PictureError(file.fileName().toStdString() + ": not a readable PNG file");
    }
    return image;
}

// An empty string when the two agree, else what is wrong.
QString Mismatch(const QDir& drawn, const QDir& committed, const QString& name) {
    const QImage expected = Decode(drawn, name);
    const QImage found = Decode(committed, name);
    // Sizes are settled first, so Compare gets two pictures of the same size. A 218×218 drawing
    // against a 109×109 file is reported by its dimensions, not by its pixels.
    if (expected.size() != found.size()) {
        return QStringLiteral("drawn %1×%2, committed %3×%4")
            .arg(expected.width())
            .arg(expected.height())
            .arg(found.width())
            .arg(found.height());
    }
    const PictureDifference difference = Compare(expected, found);
    return WithinTolerance(difference, expected) ? QString() : Describe(difference);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name is the first argument, so two folders make three. Wrong usage exits
    // with 2, which keeps it apart from the 1 for pictures that differ.
    if (arguments.size() != 3) {
        std::cerr << "usage: compare_drawn_pictures <drawn folder> <committed folder>\n";
        return 2;
    }
    const QDir drawn(arguments[1]);
    const QDir committed(arguments[2]);
    const QStringList drawnNames = drawn.entryList(kPictureFiles, QDir::Files, QDir::Name);
    const QStringList committedNames = committed.entryList(kPictureFiles, QDir::Files, QDir::Name);
    // A missing folder lists as empty too. Without this stop, two empty folders would pass as "all
    // 0 pictures match".
    if (drawnNames.isEmpty()) {
        std::cerr << "nothing drawn into " << drawn.path().toStdString() << '\n';
        return 1;
    }
    int failures = 0;
    const auto fail = [&failures](const QString& name, const QString& reason) {
        std::cerr << name.toStdString() << ": " << reason.toStdString() << '\n';
        ++failures;
    };
    // This pass looks only for leftovers. A name present in both folders is left to the next loop,
    // so no picture is reported twice.
    for (const QString& name : committedNames) {
        if (!drawnNames.contains(name)) {
            fail(name, QStringLiteral("committed, but draw_assets no longer draws it"));
        }
    }
    for (const QString& name : drawnNames) {
        if (!committedNames.contains(name)) {
            fail(name, QStringLiteral("drawn, but missing from the committed pictures"));
            // Going on to Mismatch would fail to open the committed file and count the same
            // picture a second time.
            continue;
        }
        try {
            const QString mismatch = Mismatch(drawn, committed, name);
            if (!mismatch.isEmpty()) {
                fail(name, mismatch);
            }
        } catch (const PictureError& error) {
            // The text begins with the full path Decode was reading, which tells which of the two
            // folders holds the unreadable file.
            fail(name, QString::fromStdString(error.what()));
        }
    }
    if (failures > 0) {
        std::cerr << "the committed pictures are not what draw_assets draws: redraw them with the "
                     "redraw_assets target and commit the result\n";
        return 1;
    }
    std::cout << "all " << drawnNames.size() << " pictures match\n";
    return 0;
}
