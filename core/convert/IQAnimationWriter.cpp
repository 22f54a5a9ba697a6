#include "core/convert/IQAnimationWriter.h"

#include <QColorSpace>
#include <QFileInfo>

#include "core/CoreLogging.h"
#include "core/codecs/avif/QAVIFEncoder.h"
#include "core/convert/IQAvifsSavingHelper.h"
#include "core/convert/IQFitRules.h"
#include "core/convert/IQFrameReader.h"
#include "core/convert/IQGifSkiSavingHelper.h"

namespace {

// The one form of every frame of an AVIF sequence.
struct StreamForm {
    bool alpha = false;
    bool deep = false;
    bool grey = false;
    QColorSpace space;

    QImage::Format pixelFormat() const
    {
        if (grey)
            return deep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8;
        if (alpha)
            return deep ? QImage::Format_RGBA64 : QImage::Format_RGBA8888;
        return deep ? QImage::Format_RGBX64 : QImage::Format_RGB888;
    }
};

StreamForm streamForm(const QImage &first, const IQFrameReader::FrameForms &headers, int count)
{
    StreamForm form;
    form.alpha = first.hasAlphaChannel() || headers.alpha;
    form.deep = QAVIFEncoder::isDeep(first) || headers.deep;
    // Grey only when no frame can be colour: a reader that tells no headers may hold colour
    // frames after a grey first one.
    form.grey = QAVIFEncoder::isGrey(first) && !form.alpha && (count <= 1 || (headers.told && headers.grey));
    form.space = first.colorSpace();
    return form;
}

QImage toForm(const QImage &image, const StreamForm &form)
{
    QImage frame = image.format() == form.pixelFormat() ? image : image.convertToFormat(form.pixelFormat());
    if (frame.isNull())
        return frame;
    const QColorSpace own = frame.colorSpace();
    if (form.grey || own == form.space)
        return frame;
    // The colour description is the stream's too: pixels are converted into the first frame's
    // space; a frame that names none is taken to be in it.
    if (form.space.isValid() && own.isValid()) {
        frame.convertToColorSpace(form.space);
    } else if (form.space.isValid()) {
        frame.setColorSpace(form.space);
    } else {
        frame.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
        frame.setColorSpace(QColorSpace());
    }
    return frame;
}

bool occupied(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

IQAnimationWriter::Outcome IQAnimationWriter::write(IQFrameReader &reader, const QImage &first, int count,
                                                    const QString &path)
{
    m_stopped = false;
    m_error.clear();
    if (first.isNull())
        return Failed;
    const QSize canvas = first.size();
    IQGifSkiSavingHelper gif;
    IQAvifsSavingHelper avifs;
    StreamForm form;
    if (format == Gif) {
        if (!gif.open(canvas.width(), canvas.height(), path, quality)) {
            qCWarning(lcCore) << "the GIF writer refused:" << path << canvas;
            m_error = gif.error;
            return Failed;
        }
    } else {
        form = streamForm(first, reader.frameForms(), count);
        if (!avifs.open(path, quality)) {
            qCWarning(lcCore) << "the AVIF sequence writer refused:" << path;
            m_error = avifs.error;
            return Failed;
        }
    }
    // Helpers dropped unfinished write nothing: every failure below leaves the path as it was.
    // The GIF writer fits its frames itself, after it has brought them to sRGB.
    auto add = [&](const QImage &frame) {
        return format == Gif ? gif.addFrame(frame, delay)
                             : avifs.addFrame(toForm(fitToCanvas(frame, canvas), form), delay, quality);
    };
    if (!add(first)) {
        qCWarning(lcCore) << "the encoder refused the first frame:" << path;
        return Failed;
    }
    if (added)
        added(1);
    bool partial = false;
    for (int k = 1; k < count; ++k) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            m_stopped = true;
            partial = true;
            break;
        }
        const QImage read = reader.read(k);
        // Past the budget the file fails whole.
        if (reader.overBudget())
            return Failed;
        const QImage frame = read.isNull() || !convert ? read : convert(read);
        if (frame.isNull()) {
            partial = true;
            if (missing == EndBefore) {
                qCWarning(lcCore) << "frame" << k + 1 << "of" << count
                                  << "does not decode, the animation ends before it:" << reader.fileName();
                break;
            }
            qCWarning(lcCore) << "frame" << k + 1 << "of" << count << "does not decode, left out:"
                              << reader.fileName();
            continue;
        }
        if (!add(frame)) {
            qCWarning(lcCore) << "the encoder refused frame" << k + 1 << "of" << reader.fileName() << "for" << path;
            return Failed;
        }
        if (added)
            added(k + 1);
    }
    // The frames that decoded are not the animation: nothing is written, over a file or not.
    // The caller says why (IQFrameReader::damaged).
    if (damagedFails && !reader.damage().isEmpty())
        return Failed;
    if (partial && occupied(path)) {
        if (m_stopped)
            qCInfo(lcCore) << "stopped: the frames so far do not replace the file there:" << path;
        else if (missing == EndBefore)
            qCWarning(lcCore) << "an animation cut short does not replace the file there:" << path;
        else
            qCWarning(lcCore) << "an animation with frames left out does not replace the file there:" << path;
        return Kept;
    }
    const bool finished = format == Gif ? gif.finish() : avifs.finish();
    if (!finished) {
        qCWarning(lcCore) << "the animation could not be written:" << path;
        m_error = format == Gif ? gif.error : avifs.error;
    }
    return finished ? Written : Failed;
}
