// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a wallpaper panel's bitmap (.bmp), and after a line
// "@2x@" as its twice-as-large drawing (Name@2x.bmp), loaded the way the
// board loads its category pictures on a screen of pixel ratio 2: the
// picture is either refused with the one warning, and the panel keeps the
// picture it had, or accepted with all its pixel rows in its file and
// painted, the double drawing only when it is exactly twice the size. A
// picture whose pixels name colours its table does not hold is refused too:
// Qt reads past the table when it draws one.

#include "fuzzsupport.h"

#include "look.h"
#include "media.h"
#include "wallpaper.h"

#include <QApplication>
#include <QPixmap>
#include <QtEndian>

namespace {

const QByteArray DoubleMarker = "@2x@";

class SilentCues : public CuePlayer
{
public:
    void play(const QString &) override {}
};

// The bytes an uncompressed bitmap of `image`'s size needs at least, by the
// file's own header: its pixel data offset and rows of 32-bit multiples.
// Zero for run-length encoded bitmaps, whose size the header does not tell.
qint64 neededBytes(const QByteArray &file, const QImage &image)
{
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    const bool core = file.size() >= 18 && qFromLittleEndian<quint32>(bytes + 14) == 12;
    if (file.size() < (core ? 26 : 34))
        return file.size() + 1; // too short for its header: no picture at all
    const quint32 compression = core ? 0 : qFromLittleEndian<quint32>(bytes + 30);
    if (compression == 1 || compression == 2)
        return 0;
    const qint64 offset = qFromLittleEndian<quint32>(bytes + 10);
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(bytes + (core ? 24 : 28));
    const qint64 rowBytes = (image.width() * bitsPerPixel + 31) / 32 * 4;
    return offset + rowBytes * image.height();
}

// The colour table's index of every pixel that has one is within it. The
// loader checks the same; it is written out again here, not called, so that
// a fault in the loader's check cannot pass its own test.
bool colourIndexesInTable(const QImage &image)
{
    if (image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono
        && image.format() != QImage::Format_MonoLSB)
        return true;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelIndex(x, y) >= image.colorCount())
                return false;
        }
    }
    return true;
}

void checkWhole(const QByteArray &file, const QImage &image, const char *which)
{
    FUZZ_CHECK(!image.isNull() && image.width() > 0 && image.height() > 0,
               QStringLiteral("accepted a %1 picture of %2 x %3").arg(which).arg(image.width()).arg(image.height()));
    FUZZ_CHECK(file.size() >= neededBytes(file, image),
               QStringLiteral("accepted a %1 picture of %2 x %3 from %4 bytes; its rows need %5")
                   .arg(which)
                   .arg(image.width())
                   .arg(image.height())
                   .arg(file.size())
                   .arg(neededBytes(file, image)));
    FUZZ_CHECK(colourIndexesInTable(image),
               QStringLiteral("accepted a %1 picture whose pixels name colours beyond its table of %2")
                   .arg(which)
                   .arg(image.colorCount()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    EmptyFuzzFolder();
    const QByteArray bytes = Bytes(data, size);
    const qsizetype marker = bytes.indexOf(DoubleMarker);
    const QByteArray normal = marker < 0 ? bytes : bytes.left(marker);
    const QByteArray twice = marker < 0 ? QByteArray() : bytes.mid(marker + DoubleMarker.size());
    WriteBytes(FuzzFolder().filePath(QStringLiteral("Leaves.bmp")), normal);
    if (marker >= 0)
        WriteBytes(FuzzFolder().filePath(DoubleSizeName(QStringLiteral("Leaves.bmp"))), twice);
    SilentCues cues;
    QStringList warnings;
    Media media(FuzzFolder(), cues, [&warnings](const QString &text, int) { warnings.append(text); });
    Wallpaper panel;
    panel.resize(96, 64);
    FUZZ_CHECK(WantsDoubleSizePictures(panel.devicePixelRatio()), QString::number(panel.devicePixelRatio()));
    QImage before(3, 2, QImage::Format_RGB32);
    before.fill(Qt::darkGreen);
    panel.setWallpaper(before);

    media.LoadPanelPicture(&panel, QStringLiteral("leaves.bmp"), QStringLiteral("no leaves"), 0);
    const QImage after = panel.wallpaper();
    if (!warnings.isEmpty()) {
        FUZZ_CHECK(warnings == QStringList{QStringLiteral("no leaves")}, warnings.join(QLatin1Char('\n')));
        FUZZ_CHECK(after == before, QStringLiteral("a refused picture replaced the panel's"));
        return 0;
    }
    if (after.devicePixelRatio() == 2) {
        checkWhole(twice, after, "double");
        const QImage reference = QImage::fromData(normal, "BMP");
        FUZZ_CHECK(after.size() == reference.size() * 2,
                   QStringLiteral("a double picture of %1 x %2 for one of %3 x %4")
                       .arg(after.width())
                       .arg(after.height())
                       .arg(reference.width())
                       .arg(reference.height()));
    } else {
        FUZZ_CHECK(after.devicePixelRatio() == 1, QString::number(after.devicePixelRatio()));
        checkWhole(normal, after, "normal");
    }
    const QPixmap painted = panel.grab();
    FUZZ_CHECK(!painted.isNull(), QStringLiteral("the panel did not paint"));
    return 0;
}
