// Draws every picture of the program and writes them into the folder given on the command line
// (normally assets/). The output depends only on this code, Qt and the Liberation Sans font file,
// so running it again gives the same bytes.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <iostream>

#include "about_art.h"
#include "asset_names.h"
#include "backgrounds.h"
#include "draw_error.h"
#include "icon_art.h"
#include "numeral_font.h"
#include "pictures.h"
#include "tile_art.h"

namespace {

constexpr int kJpegQuality = 90;
// 96 dots per inch, written into every file rather than taken from whatever screen Qt assumes.
constexpr int kDotsPerMeter = 3780;

void Write(QImage image, const QDir& folder, const QString& name) {
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    const QString path = folder.filePath(name);
    QImageWriter writer(path);
    if (name.endsWith(QLatin1String(".jpg"))) {
        writer.setFormat("jpeg");
        writer.setQuality(kJpegQuality);
    } else {
        writer.setFormat("png");
    }
    if (!writer.write(image)) {
        throw DrawError(
            QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()).toStdString());
    }
}

void DrawAll(const QDir& folder) {
    const NumeralFont font;
    for (int tile = 1; tile <= kTileCount; ++tile) {
        for (const bool inPlace : {false, true}) {
            Write(DrawTilePicture(tile, inPlace, font), folder, TilePictureName(tile, inPlace));
        }
    }
    Write(DrawMenuBackground(), folder, kMenuPictureName);
    Write(DrawResultBackground(), folder, kResultPictureName);
    Write(DrawAboutPicture(font), folder, kAboutPictureName);
    for (const int side : kIconSizes) {
        Write(DrawIcon(side, font), folder, IconPictureName(side));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // The tool only paints into images and never opens a window, so it needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: draw_assets <output folder>\n";
        return 2;
    }
    const QDir folder(arguments[1]);
    try {
        if (!folder.mkpath(QStringLiteral("."))) {
            throw DrawError("cannot create " + folder.path().toStdString());
        }
        DrawAll(folder);
    } catch (const DrawError& error) {
        std::cerr << "draw_assets: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
