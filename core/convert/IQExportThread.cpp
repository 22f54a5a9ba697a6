/*
 * Writes one image out as a still, as a still for each frame, or as one animation, away from the
 * caller's thread. The constructor copies what the worker needs, and run() picks one export method
 * by mode. Frames go from the reader through convert() to the still or animation writer, except in
 * current-frame mode, which starts from the picture already in memory. Each export method fills in
 * the output path and returns success, and a known failure reason travels in m_error. Every run
 * ends with a single saveFinished.
 */
#include "core/convert/IQExportThread.h"

#include "core/CoreLogging.h"

#include <exception>
#include <new>

#include "core/model/IQImageFile.h"
#include "core/convert/IQAnimationWriter.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQFrameReader.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputNaming.h"
#include "core/convert/IQSavingHelper.h"
#include "core/model/IQConvertSettings.h"
#include "core/convert/IQStillWriter.h"


IQExportThread::IQExportThread(IQImageFile *f, const IQConvertSettings *s, const QImage &img,
                               const IQExportOptions &o)
    : file(f)
    , options(o)
    , image(img)
    , m_settingsCopy(s ? std::make_unique<IQConvertSettings>(*s) : nullptr)
{
    // Set in the body because settings is declared before m_settingsCopy, so the copy does not
    // exist yet when settings is initialised.
    settings = m_settingsCopy.get();
    // With a null file m_path stays empty and openReader() refuses it, so only the current-frame
    // mode can still export.
    if (f) {
        m_path = f->absoluteFilePath();
        m_format = f->format().toLatin1();
    }
    // The page owns the thread and deletes it after saveFinished.
    setAutoDelete(false);
}

IQExportThread::~IQExportThread() = default;

// Gives the frame back unchanged when there is nothing to apply or nothing to apply it to, so a
// null result for a non-null frame comes from the engine.
QImage IQExportThread::convert(const QImage &frame) const
{
    if (!options.applySettings || !settings || frame.isNull())
        return frame;
    IQConvertEngine engine(settings);
    return engine.convert(frame);
}

bool IQExportThread::saveStill(const QImage &frame, const QString &path)
{
    const IQStillWriter writer(options);
    if (writer.write(frame, path))
        return true;
    // Each failure overwrites the last, so after several failed frames the reason is that of the
    // latest one.
    m_error = writer.errorString();
    return false;
}

bool IQExportThread::openReader(IQFrameReader &reader) const
{
    return !m_path.isEmpty() && reader.open(m_path, m_format);
}

bool IQExportThread::exportCurrentFrame(QString *path)
{
    const QString ext = outputFormatSuffix(options.format);
    const QImage frame = convert(image);
    *path = options.outputFolder + QLatin1Char('/') + options.name + QLatin1Char('.') + ext;
    const bool ok = saveStill(frame, *path);
    emit saving(1);
    return ok;
}

bool IQExportThread::exportAllFrames(QString *path)
{
    IQFrameReader reader;
    if (!openReader(reader))
        return false;
    const int count = reader.imageCount();
    if (count == 0)
        return false;

    const QString ext = outputFormatSuffix(options.format);
    // A frame that fails to save does not end the loop: the later frames are still written, but
    // the export as a whole reports failure.
    bool all = true;
    for (int k = 0; k < count; ++k) {
        const int n = k + 1;
        // A frame file already there is replaced only when the user agreed; otherwise it is kept
        // and the frame gets the next free number.
        *path = batchFrameOutputPath(options.outputFolder, options.name, ext, n, options.overwrite);
        const QImage read = reader.read(k);
        // Asked right after the first read, before any file is written.
        if (k == 0 && reader.damaged()) {
            m_error = damagedAnimationReason();
            return false;
        }
        // The size check needs the first frame and the total count, so it runs once; overBudget()
        // is asked after every read. Stopping here leaves the stills of earlier frames on disk.
        if ((k == 0 && !reader.withinAnimationBudget(read.size(), count)) || reader.overBudget())
            return false;
        const QImage frame = convert(read);
        if (!saveStill(frame, *path))
            all = false;
        emit saving(n);
    }
    // Damage met after the first frame is reported only if every still was saved; otherwise the
    // writer's own reason is kept.
    if (all && reader.damaged()) {
        m_error = damagedAnimationReason();
        return false;
    }
    return all;
}

bool IQExportThread::exportAnimation(QString *path)
{
    const QString ext = outputFormatSuffix(options.format);
    *path = options.outputFolder + QLatin1Char('/') + options.name + QLatin1Char('.') + ext;
    if (options.format != IQOutputFormat::Gif && options.format != IQOutputFormat::Avifs)
        return false;

    IQFrameReader reader;
    if (!openReader(reader))
        return false;
    // Counted before the first read: the TIFF reader counts a single page once it has read one.
    const int count = reader.imageCount();
    const QImage firstRead = reader.read(0);
    if (reader.damaged()) {
        m_error = damagedAnimationReason();
        return false;
    }
    if (!reader.withinAnimationBudget(firstRead.size(), count))
        return false;
    const QImage first = convert(firstRead);
    if (first.isNull()) {
        // A frame that was read but came back null from convert() is put down to memory; one that
        // was never read leaves the reason empty.
        if (!firstRead.isNull())
            m_error = noMemoryReason();
        return false;
    }
    IQAnimationWriter writer;
    const bool gif = options.format == IQOutputFormat::Gif;
    writer.format = gif ? IQAnimationWriter::Gif : IQAnimationWriter::Avifs;
    writer.quality = gif ? options.gifQuality : options.avifQuality;
    writer.delay = options.frameDelay;
    writer.missing = gif ? IQAnimationWriter::LeaveOut : IQAnimationWriter::EndBefore;
    // The first frame is handed over already converted; this callback gives the writer the same
    // conversion for the others.
    writer.convert = [this](const QImage &frame) { return convert(frame); };
    writer.added = [this](int n) { emit saving(n); };
    // A partial animation over a file there is kept out, and the export reports no success; so
    // does a damage found only at a later frame.
    if (writer.write(reader, first, count, *path) != IQAnimationWriter::Written)
        return false;
    if (reader.damaged()) {
        m_error = damagedAnimationReason();
        return false;
    }
    return true;
}

void IQExportThread::run()
{
    QString path;
    bool ok = false;
    m_error.clear();
    // An empty folder would turn "%1/%2" into a path at the file-system root.
    if (options.outputFolder.isEmpty()) {
        emit saveFinished(file, path, ok, m_error);
        return;
    }
    // Nothing thrown (an allocation that fails, say) may leave the thread: the export fails.
    try {
        switch (options.mode) {
        case CurrentFrame:
            ok = exportCurrentFrame(&path);
            break;
        case AllFrames:
            ok = exportAllFrames(&path);
            break;
        case Animation:
            ok = exportAnimation(&path);
            break;
        // An unknown mode writes nothing and is reported as a failure with an empty path.
        default:
            break;
        }
    } catch (const std::bad_alloc &) {
        // Caught ahead of std::exception, its base class, so that running out of memory gets a
        // reason the user can read.
        qCWarning(lcCore) << "export failed: no memory";
        m_error = noMemoryReason();
        ok = false;
    } catch (const std::exception &e) {
        qCWarning(lcCore) << "export failed:" << e.what();
        ok = false;
    } catch (...) {
        qCWarning(lcCore) << "export failed";
        ok = false;
    }
    if (ok)
        m_error.clear();
    // After an all-frames export, path is the last one tried: with three frames saved, the third
    // file's.
    emit saveFinished(file, path, ok, m_error);
}
