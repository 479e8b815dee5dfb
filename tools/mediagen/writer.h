// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QIODevice;

namespace mediagen {

// Writes the generated files into the repository, each one whole or not at
// all (a failed run leaves the committed file as it was), and reports every
// file on standard output and every failure on standard error.
class Writer
{
public:
    explicit Writer(const QString &root) : root_(root) {}

    void png(const QString &relative, const QImage &image);
    // A 24-bit Windows bitmap, as the game reads its pictures.
    void bmp(const QString &relative, const QImage &image);
    // RIFF WAVE, 16-bit signed PCM, mono, at the cues' sample rate.
    void wav(const QString &relative, const std::vector<qint16> &samples);

    bool failed() const { return failed_; }

private:
    void save(const QString &relative, const std::function<bool(QIODevice &)> &write);

    QString root_;
    bool failed_ = false;
};

} // namespace mediagen
