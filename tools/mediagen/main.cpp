// SPDX-License-Identifier: GPL-3.0-or-later
//
// askwright-mediagen draws every picture and synthesizes every sound cue of
// Askwright, the family desktop trivia game, and writes them into the
// repository folder given as the only argument:
//
//   ui/images/  window background tiles, the quiz board's start picture,
//               the program icon, the button glyphs and the message-box
//               icons (PNG, compiled in)
//   data/       the category pictures, Leaves.bmp and success.bmp (BMP) and
//               the five sound cues (16-bit mono PCM WAV), read at run time
//
// Every picture also comes at twice its size, named "<name>@2x" beside it,
// for the game zoomed (--zoom 2) or on a screen of twice the pixel density.
//
// The output is deterministic: every random choice comes from a fixed seed,
// nothing depends on the clock.
//
// One file per kind of thing made: tiles.cpp, pictures.cpp (with the
// category motifs in motifs.cpp), icons.cpp and sounds.cpp, sharing the
// helpers of drawing.cpp; writer.cpp writes the files.

#include "icons.h"
#include "pictures.h"
#include "sounds.h"
#include "tiles.h"
#include "writer.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace mediagen {
namespace {

// The file name suffix of a picture drawn at `scale` times its size: Qt
// looks for "<name>@2x.png" beside a picture for a device pixel ratio of 2.
QString suffix(int scale)
{
    return scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
}

// A unit-square glyph at its normal size and twice that size; a disabled
// variant of each beside it when asked.
void writeGlyph(Writer &out, const QString &name, int size, UnitDrawing draw, bool withDisabled = false)
{
    for (int scale : {1, 2}) {
        const QImage glyph = renderUnit(size * scale, draw);
        out.png(QStringLiteral("ui/images/%1%2.png").arg(name, suffix(scale)), glyph);
        if (withDisabled)
            out.png(QStringLiteral("ui/images/%1-disabled%2.png").arg(name, suffix(scale)), disabledVersion(glyph));
    }
}

void writeTiles(Writer &out, int scale)
{
    const struct
    {
        const char *name;
        QImage (*draw)(int scale);
    } tiles[] = {
        {"splash-tile", splashTile},         {"gametype-tile", gameTypeTile}, {"categories-tile", categoriesTile},
        {"playername-tile", playerNameTile}, {"board-tile", boardTile},       {"stats-tile", statsTile},
    };
    for (const auto &tile : tiles)
        out.png(QStringLiteral("ui/images/%1%2.png").arg(QLatin1String(tile.name), suffix(scale)), tile.draw(scale));
}

void writeStartPicture(Writer &out, int scale)
{
    out.png(QStringLiteral("ui/images/category-start%1.png").arg(suffix(scale)), categoryStartPicture(scale));
}

void writeProgramIcons(Writer &out, int scale)
{
    for (int size : {16, 32, 48, 64, 128, 256})
        out.png(QStringLiteral("ui/images/askwright-%1%2.png").arg(size).arg(suffix(scale)), iconImage(size * scale));
}

void writeButtonGlyphs(Writer &out)
{
    writeGlyph(out, QStringLiteral("new-game"), 18, drawNewGameGlyph);
    writeGlyph(out, QStringLiteral("help"), 18, drawHelpGlyph, true);
    writeGlyph(out, QStringLiteral("about"), 18, drawAboutGlyph, true);
    writeGlyph(out, QStringLiteral("exit"), 18, drawExitGlyph, true);
    writeGlyph(out, QStringLiteral("play"), 16, drawPlayGlyph);
    writeGlyph(out, QStringLiteral("ok"), 16, drawOkGlyph);
}

void writeMessageIcons(Writer &out)
{
    writeGlyph(out, QStringLiteral("message-warning"), 32, drawWarningIcon);
    writeGlyph(out, QStringLiteral("message-information"), 32, drawInformationIcon);
    writeGlyph(out, QStringLiteral("message-question"), 32, drawQuestionIcon);
    writeGlyph(out, QStringLiteral("message-error"), 32, drawErrorIcon);
}

void writeBoardPictures(Writer &out, int scale)
{
    for (const Category &c : categories())
        out.bmp(QStringLiteral("data/%1%2.bmp").arg(QLatin1String(c.stem), suffix(scale)), categoryPicture(c, scale));
    out.bmp(QStringLiteral("data/Leaves%1.bmp").arg(suffix(scale)), leavesPicture(scale));
    out.bmp(QStringLiteral("data/success%1.bmp").arg(suffix(scale)), successPicture(scale));
}

// The pictures with words on them again, in each other language, into the
// language's folder.
void writeLanguagePictures(Writer &out, int scale)
{
    for (const PictureWords &words : pictureWords()) {
        const QString folder = QStringLiteral("data/%1/").arg(QLatin1String(words.language));
        for (std::size_t index = 0; index < categories().size(); ++index) {
            const Category &c = categories().at(index);
            out.bmp(folder + QStringLiteral("%1%2.bmp").arg(QLatin1String(c.stem), suffix(scale)),
                    categoryPicture(c, scale, QString::fromUtf8(words.labels.at(index))));
        }
        out.bmp(folder + QStringLiteral("success%1.bmp").arg(suffix(scale)),
                successPicture(scale, QString::fromUtf8(words.praise)));
    }
}

// Text outlines carry a little state of Qt's font engine from one drawing to
// the next, so drawing in another order moves a few edge pixels. The
// pictures of normal size are therefore made in the order they have always
// been made (glyphs with their doubles), and everything newer after them.
void writePictures(Writer &out)
{
    writeTiles(out, 1);
    writeStartPicture(out, 1);
    writeProgramIcons(out, 1);
    writeButtonGlyphs(out);
    writeBoardPictures(out, 1);

    writeTiles(out, 2);
    writeStartPicture(out, 2);
    writeProgramIcons(out, 2);
    writeMessageIcons(out);
    writeBoardPictures(out, 2);

    writeLanguagePictures(out, 1);
    writeLanguagePictures(out, 2);
}

void writeSounds(Writer &out)
{
    out.wav(QStringLiteral("data/intro.wav"), introCue());
    out.wav(QStringLiteral("data/about.wav"), aboutCue());
    out.wav(QStringLiteral("data/correct.wav"), correctCue());
    out.wav(QStringLiteral("data/wrong.wav"), wrongCue());
    out.wav(QStringLiteral("data/finish.wav"), finishCue());
}

} // namespace
} // namespace mediagen

int main(int argc, char *argv[])
{
    // Headless: the offscreen platform still gives fonts and text outlines.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: askwright-mediagen <repository root>\n");
        return 2;
    }
    const QString root = args.at(1);
    if (!QDir(root).exists()) {
        std::fprintf(stderr, "askwright-mediagen: no such folder: %s\n", qPrintable(root));
        return 2;
    }

    mediagen::Writer out(root);
    mediagen::writePictures(out);
    mediagen::writeSounds(out);
    return out.failed() ? 1 : 0;
}
