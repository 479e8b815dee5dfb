// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

namespace {
const QString SansFamily = QStringLiteral("MS Sans Serif");
const QString SerifFamily = QStringLiteral("Times New Roman");
} // namespace

QString ProgramTitle()
{
    return QStringLiteral("Askwright v1.1");
}

QString RightsNotice()
{
    return QCoreApplication::translate("Look", "Copyright \u00a9 2026 the Askwright authors");
}

void InstallFontSubstitutes()
{
    // Liberation Serif is metric-compatible with Times New Roman; Liberation
    // Sans stands in for the small dialog sans serif.
    QFont::insertSubstitutions(SansFamily, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(SerifFamily, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

QFont SansFont(int pixelSize, bool bold)
{
    QFont font(SansFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont SerifFont(int pixelSize, bool bold, bool italic)
{
    QFont font(SerifFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

HintParts SplitHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}

void SetHint(QWidget *widget, const QString &hint)
{
    const HintParts parts = SplitHint(hint);
    widget->setToolTip(parts.tip);
    widget->setStatusTip(parts.status);
    // A screen reader reads the long part, which says what the control is for.
    widget->setAccessibleDescription(parts.status.trimmed());
}

void SetHint(QAction *action, const QString &hint)
{
    const HintParts parts = SplitHint(hint);
    action->setToolTip(parts.tip);
    action->setStatusTip(parts.status);
}

void KeepUnnamed(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->setObjectName(QString());
}

Qt::WindowFlags FixedDialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

bool WantsDoubleSizePictures(qreal devicePixelRatio)
{
    // Below 2 the normal picture, scaled up, looks no worse than the double
    // one scaled down without smoothing (as the panels draw their pictures).
    return devicePixelRatio >= 2;
}

QString DoubleSizeName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return fileName + QStringLiteral("@2x");
    return fileName.chopped(suffix.size() + 1) + QStringLiteral("@2x.") + suffix;
}

QString ImagePath(const QString &name)
{
    const QString path = QStringLiteral(":/images/") + name;
    // Qt's own lookup of "@2x" files (qt_findAtNxFile) is not public API.
    if (!qGuiApp || !WantsDoubleSizePictures(qGuiApp->devicePixelRatio()))
        return path;
    const QString doubleSize = DoubleSizeName(path);
    return QFileInfo::exists(doubleSize) ? doubleSize : path;
}

QString EscapeMnemonics(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
