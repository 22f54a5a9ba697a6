#include "core/convert/IQFrameReader.h"

#include "core/CoreLogging.h"
#include "core/model/IQDocumentInfo.h"
#include "core/model/IQImageLimits.h"


bool IQFrameReader::open(const QString &path, const QByteArray &format)
{
    auto file = std::make_unique<IQRegularFile>(path);
    if (!file->open())
        return false;
    m_reader.setDevice(file.get());
    m_file = std::move(file);
    m_reader.setFormat(format.isEmpty() ? readerFormatFor(path) : format);
    m_reader.setAutoTransform(true);
    m_count = m_reader.imageCount();
    m_pixels = 0;
    m_overBudget = false;
    return true;
}

bool IQFrameReader::tooLarge() const
{
    const QSize claimed = m_reader.size();
    return claimed.isValid() && qint64(claimed.width()) * claimed.height() > IQImageLimits::maxFramePixels;
}

namespace {
qint64 pixelsOf(const QSize &size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}
} // namespace

void IQFrameReader::refuse(int k)
{
    if (!m_overBudget)
        qCWarning(lcCore) << "frames past the animation budget:" << m_reader.fileName() << "at frame" << k;
    m_overBudget = true;
}

QImage IQFrameReader::read(int k)
{
    if (m_overBudget)
        return QImage();
    if (k > 0)
        m_reader.jumpToImage(k);
    if (tooLarge())
        return QImage();
    // Counted before decoding where the header tells the size, and again by what was decoded.
    if (m_pixels + pixelsOf(m_reader.size()) > IQImageLimits::maxAnimationPixels) {
        refuse(k);
        return QImage();
    }
    const QImage frame = m_reader.read();
    m_pixels += pixelsOf(frame.size());
    if (m_pixels > IQImageLimits::maxAnimationPixels) {
        refuse(k);
        return QImage();
    }
    return frame;
}

bool IQFrameReader::withinAnimationBudget(const QSize &canvas, int count) const
{
    if (count <= 1)
        return true;
    const qint64 pixels = pixelsOf(canvas);
    if (pixels > IQImageLimits::maxAnimationPixels / count) {
        qCWarning(lcCore) << "too many frames of this size:" << m_reader.fileName() << canvas << count;
        return false;
    }
    // A second reader, so the frames still come in order from the first.
    IQImageFileReader headers(m_reader.fileName(), m_reader.format());
    qint64 total = pixels;
    for (int k = 1; k < count && headers.jumpToImage(k); ++k) {
        const QSize claimed = headers.size();
        total += pixelsOf(claimed.isValid() ? claimed : canvas);
        if (total > IQImageLimits::maxAnimationPixels) {
            qCWarning(lcCore) << "frames claim more than the animation budget:" << m_reader.fileName() << count;
            return false;
        }
    }
    return true;
}
