// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionsource.h"

#include <QDir>
#include <QImage>
#include <QList>
#include <QString>

class QWidget;

// Pictures of the game's windows compared pixel for pixel with reference
// pictures kept in the repository (tests/references/NAME.png), so a change
// meant to leave the look alone proves it did.
//
// With ASKWRIGHT_UPDATE_REFERENCES=1 in the environment the pictures taken
// are written as the new references instead of being compared.

// Two pictures compared pixel for pixel. Pictures of different sizes are
// laid on each other at the top left; every pixel that lies on one picture
// only counts as differing.
struct PictureDifference
{
    qsizetype differing = 0;
    qsizetype total = 0;
    // The picture taken, paled, with every differing pixel in pure red.
    QImage marked;
};
PictureDifference ComparePictures(const QImage &taken, const QImage &reference);

class ReferencePictures
{
public:
    // The repository's references and the build's artifacts folder.
    ReferencePictures();
    ReferencePictures(const QDir &references, const QDir &artifacts, bool updating);

    static bool updateRequested();
    bool updating() const { return m_updating; }

    // Compares `picture` with the reference NAME.png (or writes it, when
    // updating). Returns what went wrong, or an empty string. A difference
    // leaves NAME-actual.png and NAME-difference.png in the artifacts folder.
    QString check(const QString &name, const QImage &picture) const;
    // Takes the window's picture once it is the active window, as a player
    // sees it, and checks it as above; the picture must come at
    // `devicePixelRatio`.
    QString checkWindow(const QString &name, QWidget *window, qreal devicePixelRatio = 1) const;

    QDir references() const { return m_references; }
    QDir artifacts() const { return m_artifacts; }

private:
    QString write(const QString &name, const QImage &picture, const QImage &reference) const;
    QString keep(const QString &fileName, const QImage &picture) const;

    QDir m_references;
    QDir m_artifacts;
    bool m_updating = false;
};

// Moves the pointer off every window, where no control shows it hovered:
// the headless platform starts it at a point that a window may cover.
// Returns whether it is there.
bool MovePointerAway();

// The questions of the reference pictures' tables, the same in every
// picture: long enough to wrap onto a second line, with answers that tell
// the right one ("Right n") from the wrong ones ("Wrong A n", ...).
QList<QuestionRecord> ReferenceQuestions(const QString &table);
