// SPDX-License-Identifier: GPL-3.0-or-later
#include "referencepictures.h"

#include "fixtures.h"
#include "language.h"
#include "testlanguage.h"

#include <QApplication>
#include <QCursor>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QTest>
#include <QWidget>

namespace {

// Left of and above every screen: the pointer rests on no window there.
const QPoint OffScreen(-10000, -10000);

// Compared in one format, whatever format each picture came in.
QImage comparable(const QImage &picture)
{
    return picture.convertToFormat(QImage::Format_ARGB32);
}

// An opaque window's picture is stored without an alpha channel: smaller
// files, the same pixels.
QImage storable(const QImage &picture)
{
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QRgb paled(QRgb pixel)
{
    const int grey = qGray(pixel);
    const int light = 255 - (255 - grey) / 3;
    return qRgb(light, light, light);
}

QString savePng(const QString &path, const QImage &picture)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    QImageWriter writer(&file, "png");
    writer.setQuality(0); // the strongest compression: the references live in the repository
    if (!writer.write(storable(picture)) || !file.commit())
        return QStringLiteral("%1 cannot be written: %2").arg(path, writer.errorString());
    return {};
}

} // namespace

PictureDifference ComparePictures(const QImage &taken, const QImage &reference)
{
    const QImage a = comparable(taken);
    const QImage b = comparable(reference);
    const QSize size = a.size().expandedTo(b.size());
    PictureDifference difference;
    difference.total = qsizetype(size.width()) * size.height();
    difference.marked = QImage(size, QImage::Format_RGB32);
    const QRect inA = a.rect();
    const QRect inB = b.rect();
    for (int y = 0; y < size.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(difference.marked.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QPoint at(x, y);
            const bool same = inA.contains(at) && inB.contains(at) && a.pixel(at) == b.pixel(at);
            if (!same)
                ++difference.differing;
            out[x] = same ? paled(a.pixel(at)) : qRgb(255, 0, 0);
        }
    }
    return difference;
}

namespace {

// English pictures lie in the references folder itself, each other
// language's in a folder of its own there.
QString languageFolder(const QString &folder)
{
    const QString language = TestLanguage();
    return language == EnglishLanguage ? folder : folder + QLatin1Char('/') + language;
}

} // namespace

ReferencePictures::ReferencePictures()
    : ReferencePictures(QDir(languageFolder(QStringLiteral(ASKWRIGHT_REFERENCE_DIR))),
                        QDir(QDir::cleanPath(languageFolder(QStringLiteral(ASKWRIGHT_GAME_DIR
                                                                           "/../test-artifacts/references")))),
                        updateRequested())
{
}

ReferencePictures::ReferencePictures(const QDir &references, const QDir &artifacts, bool updating)
    : m_references(references)
    , m_artifacts(artifacts)
    , m_updating(updating)
{
}

bool ReferencePictures::updateRequested()
{
    return qEnvironmentVariableIntValue("ASKWRIGHT_UPDATE_REFERENCES") == 1;
}

QString ReferencePictures::check(const QString &name, const QImage &picture) const
{
    if (picture.isNull())
        return name + QStringLiteral(": no picture was taken");
    const QString path = m_references.filePath(name + QStringLiteral(".png"));
    QImageReader reader(path);
    const QImage reference = reader.read();
    if (m_updating)
        return write(name, picture, reference);
    if (reference.isNull()) {
        return QStringLiteral("%1: no reference picture %2 (%3); the picture taken is %4. Run with "
                              "ASKWRIGHT_UPDATE_REFERENCES=1 to write it.")
            .arg(name, path, reader.errorString(), keep(name + QStringLiteral("-actual.png"), picture));
    }
    const PictureDifference difference = ComparePictures(picture, reference);
    if (difference.differing == 0)
        return {};
    QString sizes;
    if (picture.size() != reference.size()) {
        sizes = QStringLiteral(" (taken %1x%2, reference %3x%4)")
                    .arg(picture.width())
                    .arg(picture.height())
                    .arg(reference.width())
                    .arg(reference.height());
    }
    return QStringLiteral("%1: %2 of %3 pixels differ from the reference%4; taken: %5, difference: %6")
        .arg(name)
        .arg(difference.differing)
        .arg(difference.total)
        .arg(sizes, keep(name + QStringLiteral("-actual.png"), picture),
             keep(name + QStringLiteral("-difference.png"), difference.marked));
}

QString ReferencePictures::checkWindow(const QString &name, QWidget *window, qreal devicePixelRatio) const
{
    // A window counts as active for Qt's windows as soon as the window it
    // belongs to is; its widgets are drawn as active once it has the focus.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }))
            return name + QStringLiteral(": the window did not become active");
    }
    // What a window has just changed is laid out before anyone could look.
    QCoreApplication::sendPostedEvents();
    if (QWidget *pointed = QApplication::widgetAt(QCursor::pos()); pointed && pointed->window() == window)
        return name + QStringLiteral(": the pointer rests on the window, which shows hovered controls");
    const QImage picture = window->grab().toImage();
    if (picture.devicePixelRatio() != devicePixelRatio) {
        return QStringLiteral("%1: taken at a device pixel ratio of %2, not %3")
            .arg(name)
            .arg(picture.devicePixelRatio())
            .arg(devicePixelRatio);
    }
    return check(name, picture);
}

bool MovePointerAway()
{
    QCursor::setPos(OffScreen);
    return QCursor::pos() == OffScreen;
}

// A reference is written only when its pixels changed, so the repository
// sees no new file for the same picture.
QString ReferencePictures::write(const QString &name, const QImage &picture, const QImage &reference) const
{
    if (!reference.isNull() && ComparePictures(picture, reference).differing == 0)
        return {};
    if (!m_references.mkpath(QStringLiteral(".")))
        return QStringLiteral("%1 cannot be made").arg(m_references.path());
    const QString error = savePng(m_references.filePath(name + QStringLiteral(".png")), picture);
    if (error.isEmpty())
        qInfo("wrote the reference picture %s", qPrintable(m_references.filePath(name + QStringLiteral(".png"))));
    return error;
}

QString ReferencePictures::keep(const QString &fileName, const QImage &picture) const
{
    if (!m_artifacts.mkpath(QStringLiteral(".")))
        return QStringLiteral("(%1 cannot be made)").arg(m_artifacts.path());
    const QString path = m_artifacts.filePath(fileName);
    const QString error = savePng(path, picture);
    return error.isEmpty() ? path : QStringLiteral("(%1)").arg(error);
}

QList<QuestionRecord> ReferenceQuestions(const QString &table)
{
    QList<QuestionRecord> records = MarkedQuestions(10, table);
    for (QuestionRecord &record : records)
        record.question += QStringLiteral(": which of the four answers below is the right one?");
    return records;
}
