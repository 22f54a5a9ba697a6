#pragma once
// Animated PNGs written chunk by chunk for the tests: each frame is saved by Qt's PNG writer and
// its image data moved into the animation's chunks. The chunk list is open, so that a test can
// damage, reorder or drop chunks before joining them into a file.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

#include <zlib.h>

namespace tqtest {

struct PngChunk {
    QByteArray type;
    QByteArray data;
};

struct ApngFrame {
    QImage image;  // every frame of one file in one format (and one colour table), so they share a header
    QPoint offset;
    quint16 delayNum = 1;
    quint16 delayDen = 10;
    quint8 dispose = 0;  // 0 none, 1 background, 2 previous
    quint8 blend = 0;    // 0 source, 1 over
};

struct ApngOptions {
    QSize canvas;                // the first frame's size when empty
    QImage defaultImage;         // when set, the default image, outside the animation
    quint32 plays = 0;           // 0 for ever
    qint64 claimedFrames = -1;   // the acTL's frame count; the frames given when negative
};

inline quint32 readBe32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | u[3];
}

inline QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    out[0] = char(v >> 24);
    out[1] = char(v >> 16);
    out[2] = char(v >> 8);
    out[3] = char(v);
    return out;
}

inline QByteArray be16(quint16 v)
{
    return be32(v).right(2);
}

// The chunks of a PNG file, or none when it is not one.
inline QList<PngChunk> splitPng(const QByteArray &png)
{
    QList<PngChunk> chunks;
    if (!png.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return chunks;
    qsizetype pos = 8;
    while (pos + 12 <= png.size()) {
        const quint32 length = readBe32(png.constData() + pos);
        if (qsizetype(length) > png.size() - pos - 12)
            break;
        chunks.append({png.mid(pos + 4, 4), png.mid(pos + 8, qsizetype(length))});
        pos += 12 + qsizetype(length);
    }
    return chunks;
}

inline QByteArray chunkBytes(const PngChunk &chunk)
{
    const QByteArray body = chunk.type + chunk.data;
    return be32(quint32(chunk.data.size())) + body
         + be32(quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
}

inline QByteArray joinPng(const QList<PngChunk> &chunks)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    for (const PngChunk &chunk : chunks)
        out += chunkBytes(chunk);
    return out;
}

inline QList<PngChunk> savedPng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return splitPng(bytes);
}

// The chunks of an animation: the first frame's header and shared chunks, acTL, then an fcTL per
// frame with its data, the first frame's as IDAT unless a default image stands outside.
inline QList<PngChunk> apngChunks(const QList<ApngFrame> &frames, const ApngOptions &options = {})
{
    QList<PngChunk> out;
    if (frames.isEmpty())
        return out;
    const QSize canvas = options.canvas.isEmpty() ? frames.first().image.size() : options.canvas;
    const QImage &headerSource = options.defaultImage.isNull() ? frames.first().image : options.defaultImage;
    const QList<PngChunk> head = savedPng(headerSource);
    if (head.isEmpty())
        return out;
    PngChunk ihdr = head.first();
    ihdr.data.replace(0, 8, be32(quint32(canvas.width())) + be32(quint32(canvas.height())));
    out.append(ihdr);
    const qint64 count = options.claimedFrames < 0 ? frames.size() : options.claimedFrames;
    out.append({"acTL", be32(quint32(count)) + be32(options.plays)});
    for (const PngChunk &c : head) {
        if (c.type != "IHDR" && c.type != "IDAT" && c.type != "IEND")
            out.append(c);
    }
    quint32 sequence = 0;
    const auto dataOf = [](const QImage &image) {
        QList<QByteArray> parts;
        for (const PngChunk &c : savedPng(image)) {
            if (c.type == "IDAT")
                parts.append(c.data);
        }
        return parts;
    };
    if (!options.defaultImage.isNull()) {
        for (const QByteArray &part : dataOf(options.defaultImage))
            out.append({"IDAT", part});
    }
    for (int k = 0; k < frames.size(); ++k) {
        const ApngFrame &f = frames.at(k);
        out.append({"fcTL", be32(sequence++) + be32(quint32(f.image.width())) + be32(quint32(f.image.height()))
                                + be32(quint32(f.offset.x())) + be32(quint32(f.offset.y())) + be16(f.delayNum)
                                + be16(f.delayDen) + QByteArray(1, char(f.dispose)) + QByteArray(1, char(f.blend))});
        for (const QByteArray &part : dataOf(f.image)) {
            if (k == 0 && options.defaultImage.isNull())
                out.append({"IDAT", part});
            else
                out.append({"fdAT", be32(sequence++) + part});
        }
    }
    out.append({"IEND", QByteArray()});
    return out;
}

inline QByteArray writeApng(const QList<ApngFrame> &frames, const ApngOptions &options = {})
{
    return joinPng(apngChunks(frames, options));
}

} // namespace tqtest
