#include "core/convert/IQFrameReader.h"

#include "core/CoreLogging.h"
#include "core/model/IQImageLimits.h"

#include <QFileInfo>

bool IQFrameReader::open(const QString &path, const QByteArray &format)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    m_reader.setFileName(path);
    m_reader.setFormat(format);
    m_reader.setAutoTransform(true);
    m_count = m_reader.imageCount();
    return true;
}

bool IQFrameReader::tooLarge() const
{
    const QSize claimed = m_reader.size();
    return claimed.isValid() && qint64(claimed.width()) * claimed.height() > IQImageLimits::maxFramePixels;
}

QImage IQFrameReader::read(int k)
{
    if (k > 0)
        m_reader.jumpToImage(k);
    if (tooLarge())
        return QImage();
    return m_reader.read();
}

bool IQFrameReader::withinAnimationBudget(const QSize &canvas, int count) const
{
    if (count <= 1)
        return true;
    const qint64 pixels = qint64(qMax(0, canvas.width())) * qMax(0, canvas.height());
    if (pixels <= IQImageLimits::maxAnimationPixels / count)
        return true;
    qCWarning(lcCore) << "too many frames of this size:" << m_reader.fileName() << canvas << count;
    return false;
}
