#pragma once
// Transparent animations, and the check that a converted animation kept
// every frame and its alpha: the batch and export tests share them.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "core/codecs/gif/gifski.h"
#include "tests/common/ApngWriter.h"
#include "tests/common/PeerTools.h"

namespace tqtest {

// A GIF of `frames` transparent 16 x 16 frames, each with one red pixel of its own.
inline bool writeTransparentGif(const QString &path, int frames)
{
    GifskiSettings s{};
    s.width = 16;
    s.height = 16;
    s.quality = 90;
    gifski *g = gifski_new(&s);
    if (!g || gifski_set_file_output(g, QFile::encodeName(path).constData()) != GIFSKI_OK)
        return false;
    for (int i = 0; i < frames; ++i) {
        QImage img(16, 16, QImage::Format_RGBA8888);
        img.fill(Qt::transparent);
        img.setPixelColor(i % 16, 3, Qt::red);
        if (gifski_add_frame_rgba_stride(g, uint32_t(i), 16, 16, uint32_t(img.bytesPerLine()), img.constBits(),
                                         i * 0.1)
            != GIFSKI_OK)
            return false;
    }
    return gifski_finish(g) == GIFSKI_OK;
}

// An animated WebP of `frames` 48 x 32 frames: a half-transparent disc moving over a clear
// background, through img2webp (Qt writes only still WebP).
inline bool writeTransparentWebp(const QString &path, int frames)
{
    QTemporaryDir dir;
    QStringList args{"-loop", "0", "-lossless", "-d", "80"};
    for (int i = 0; i < frames; ++i) {
        QImage img(48, 32, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 120 + i * 4, 230, 90 + i * 5));
        p.drawEllipse(QPoint(8 + i, 16), 7, 7);
        p.end();
        const QString frame = QDir(dir.path()).filePath(QStringLiteral("f%1.png").arg(i));
        if (!img.save(frame))
            return false;
        args << frame;
    }
    args << "-o" << path;
    return runPeerTool("img2webp", args);
}

// An animated PNG of `frames` 16 x 16 frames: a clear canvas with one red pixel, then
// half-transparent squares blended over it at moving offsets, each cleared or put back after it.
inline bool writeTransparentApng(const QString &path, int frames)
{
    QList<ApngFrame> list;
    QImage first(16, 16, QImage::Format_ARGB32);
    first.fill(Qt::transparent);
    first.setPixelColor(0, 3, Qt::red);
    list.append({first, {0, 0}, 1, 10, 0, 0});
    for (int i = 1; i < frames; ++i) {
        QImage square(4, 4, QImage::Format_ARGB32);
        square.fill(QColor(20, 10 * i % 256, 230, 60 + 10 * i % 190));
        list.append({square, {i % 12, 6 + i % 5}, 1, 10, quint8(i % 2 ? 2 : 1), 1});
    }
    QFile f(path);
    const QByteArray bytes = writeApng(list);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QList<QImage> readFrames(const QString &path)
{
    QImageReader reader(path);
    QList<QImage> frames;
    const int count = reader.imageCount();
    for (int k = 0; k < count; ++k) {
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        frames << frame.convertToFormat(QImage::Format_ARGB32);
    }
    return frames;
}

// Empty when `converted` holds every frame of `source` with the same alpha, value for value;
// otherwise what differs.
inline QString alphaDifference(const QString &source, const QString &converted)
{
    const QList<QImage> want = readFrames(source);
    const QList<QImage> got = readFrames(converted);
    if (want.isEmpty() || got.size() != want.size())
        return QStringLiteral("%1 frames, %2 wanted").arg(got.size()).arg(want.size());
    for (int k = 0; k < want.size(); ++k) {
        if (got[k].size() != want[k].size())
            return QStringLiteral("frame %1 is %2 x %3").arg(k).arg(got[k].width()).arg(got[k].height());
        for (int y = 0; y < want[k].height(); ++y)
            for (int x = 0; x < want[k].width(); ++x)
                if (qAlpha(got[k].pixel(x, y)) != qAlpha(want[k].pixel(x, y)))
                    return QStringLiteral("frame %1 alpha at %2,%3: %4, %5 wanted")
                        .arg(k).arg(x).arg(y).arg(qAlpha(got[k].pixel(x, y))).arg(qAlpha(want[k].pixel(x, y)));
    }
    return QString();
}

} // namespace tqtest
