// SPDX-License-Identifier: GPL-3.0-or-later
#include "writer.h"

#include "sounds.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cstdio>

namespace mediagen {

void Writer::png(const QString &relative, const QImage &image)
{
    save(relative, [&](QIODevice &file) { return image.save(&file, "PNG"); });
}

void Writer::bmp(const QString &relative, const QImage &image)
{
    save(relative, [&](QIODevice &file) {
        return image.convertToFormat(QImage::Format_RGB888).save(&file, "BMP");
    });
}

// The header is written by hand: Qt has no writer for WAVE files.
void Writer::wav(const QString &relative, const std::vector<qint16> &samples)
{
    save(relative, [&](QIODevice &file) {
        QByteArray data;
        auto u32 = [&](quint32 v) {
            char b[4];
            qToLittleEndian(v, b);
            data.append(b, 4);
        };
        auto u16 = [&](quint16 v) {
            char b[2];
            qToLittleEndian(v, b);
            data.append(b, 2);
        };
        const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
        data.append("RIFF", 4);
        u32(36 + dataBytes);
        data.append("WAVE", 4);
        data.append("fmt ", 4);
        u32(16);                  // size of the format chunk
        u16(1);                   // PCM
        u16(1);                   // mono
        u32(kSampleRate);         // samples per second
        u32(kSampleRate * 2);     // bytes per second
        u16(2);                   // bytes per sample frame
        u16(16);                  // bits per sample
        data.append("data", 4);
        u32(dataBytes);
        for (qint16 s : samples)
            u16(static_cast<quint16>(s));
        return file.write(data) == data.size();
    });
}

void Writer::save(const QString &relative, const std::function<bool(QIODevice &)> &write)
{
    const QString path = QDir(root_).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && write(file) && file.commit()) {
        std::printf("wrote %s\n", qPrintable(relative));
    } else {
        std::fprintf(stderr, "askwright-mediagen: cannot write %s\n", qPrintable(path));
        failed_ = true;
    }
}

} // namespace mediagen
