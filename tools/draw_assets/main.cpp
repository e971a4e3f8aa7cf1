// Draws every picture of the program and writes them into the folder given on the command line
// (normally assets/): every window picture at 1 and at 2 device pixels per unit, each drawn from
// the same description at its own size, and the icon at every size a desktop asks for. The output
// depends only on this code, Qt and the Liberation Sans font.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <iostream>

#include "about_art.h"
#include "backgrounds.h"
#include "board.h"
#include "draw_error.h"
#include "icon_art.h"
#include "numeral_font.h"
#include "picture_files.h"
#include "tile_art.h"

namespace {

constexpr int kJpegQuality = 90;
// 96 dots per inch per unit of scale, written into every file rather than taken from whatever
// screen Qt assumes.
constexpr int kDotsPerMeter = 3780;

void Write(QImage image, const QDir& folder, const QString& name) {
    const int dotsPerMeter = static_cast<int>(kDotsPerMeter * image.devicePixelRatio());
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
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
    for (const int scale : kPictureScales) {
        for (int tile = 1; tile <= kTileCount; ++tile) {
            for (const bool inPlace : {false, true}) {
                Write(DrawTilePicture(tile, inPlace, scale, font), folder,
                      TilePictureName(tile, inPlace, scale));
            }
        }
        Write(DrawMenuBackground(scale), folder, AtScale(kMenuPictureName, scale));
        Write(DrawResultBackground(scale), folder, AtScale(kResultPictureName, scale));
        Write(DrawAboutPicture(scale, font), folder, AtScale(kAboutPictureName, scale));
    }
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
