#include "core/convert/IQExportThread.h"

#include <QFile>
#include <QFileInfo>
#include "core/CoreLogging.h"
#include <QRandomGenerator>

#include <cstdio>
#include <exception>

#include "core/model/IQImageFile.h"
#include "core/convert/IQAvifsSavingHelper.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQConvertLimits.h"
#include "core/convert/IQFrameReader.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputNaming.h"
#include "core/model/IQConvertSettings.h"
#include "core/model/IQSaveFile.h"
#include "core/convert/IQStillWriter.h"


namespace {

// A hidden file beside the target for an encoder that can only be given a path. Its content
// replaces the target only through commit(), so an animation that is cut short never costs the
// file that was there; otherwise the file is removed with this object.
class StagedFile
{
public:
    explicit StagedFile(const QString &target)
        : m_target(target)
    {
        const QFileInfo info(target);
        for (int attempt = 0; attempt < IQConvertLimits::stagedNameAttempts && m_path.isEmpty(); ++attempt) {
            // Short, whatever the target's length: a long name plus a suffix would pass the limit.
            const QString candidate = QStringLiteral("%1/.tq-%2.part")
                                          .arg(info.absolutePath(),
                                               QString::number(QRandomGenerator::global()->generate(), 36));
            QFile file(candidate);
            // Created exclusively, with the permissions a new file gets here.
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                m_path = candidate;
        }
        if (!m_path.isEmpty() && info.exists())
            QFile::setPermissions(m_path, info.permissions());
    }
    ~StagedFile()
    {
        if (!m_path.isEmpty() && !m_committed)
            QFile::remove(m_path);
    }
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    QString path() const { return m_path; }

    bool commit()
    {
        // rename() replaces the target in one step; a link or folder there is left alone.
        if (m_path.isEmpty() || !IQSaveFile::isReplaceableTarget(m_target)
            || std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0)
            return false;
        m_committed = true;
        return true;
    }

private:
    QString m_target;
    QString m_path;
    bool m_committed = false;
};
} // namespace

IQExportThread::IQExportThread(IQImageFile *f, const IQConvertSettings *s, const QImage &img,
                               const IQExportOptions &o)
    : file(f)
    , options(o)
    , image(img)
    , m_settingsCopy(s ? std::make_unique<IQConvertSettings>(*s) : nullptr)
{
    settings = m_settingsCopy.get();
    // The page owns the thread and deletes it after saveFinished.
    setAutoDelete(false);
}

IQExportThread::~IQExportThread() = default;

QImage IQExportThread::convert(const QImage &frame) const
{
    if (!options.applySettings || !settings || frame.isNull())
        return frame;
    IQConvertEngine engine(settings);
    return engine.convert(frame);
}

bool IQExportThread::saveStill(const QImage &frame, const QString &path) const
{
    return IQStillWriter(options).write(frame, path);
}

bool IQExportThread::openReader(IQFrameReader &reader) const
{
    return file && reader.open(file->absoluteFilePath(), file->format().toLatin1());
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
    int count = reader.imageCount();
    if (count < 0)
        return false;
    if (count == 0)
        count = 1;

    const QString ext = outputFormatSuffix(options.format);
    bool all = true;
    for (int k = 0; k < count; ++k) {
        const int n = k + 1;
        // A frame file already there is replaced only when the user agreed; otherwise it is kept
        // and the frame gets the next free number.
        *path = batchFrameOutputPath(options.outputFolder, options.name, ext, n, options.overwrite);
        const QImage read = reader.read(k);
        if ((k == 0 && !reader.withinAnimationBudget(read.size(), count)) || reader.overBudget())
            return false;
        const QImage frame = convert(read);
        if (!saveStill(frame, *path))
            all = false;
        emit saving(n);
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
    if (!reader.withinAnimationBudget(firstRead.size(), count))
        return false;
    const QImage first = convert(firstRead);
    if (first.isNull())
        return false;
    if (options.format == IQOutputFormat::Gif)
        return exportGif(reader, first, count, *path);
    return exportAvifs(reader, first, count, *path);
}

bool IQExportThread::exportGif(IQFrameReader &reader, const QImage &first, int count, const QString &path)
{
    emit saving(1);
    const bool existed = QFileInfo::exists(path);
    StagedFile staged(path);
    if (staged.path().isEmpty())
        return false;
    IQGifSkiSavingHelper gif;
    if (!gif.open(first.width(), first.height(), staged.path(), options.gifQuality)
        || !gif.addFrame(first, options.frameDelay)) {
        gif.finish();
        return false;
    }
    bool complete = true;
    for (int i = 1; i < count; ++i) {
        const QImage read = reader.read(i);
        // Past the budget the file fails with nothing written: the staged file goes unused.
        if (reader.overBudget())
            return false;
        const QImage frame = convert(read);
        // A frame that does not decode is left out.
        if (frame.isNull()) {
            complete = false;
            continue;
        }
        if (!gif.addFrame(frame, options.frameDelay)) {
            complete = false;
            break;
        }
        emit saving(i + 1);
    }
    // The encoder writes its file on finish; a partial animation goes to a new file only, and is
    // discarded with the staged file where it would replace one.
    const bool written = gif.finish();
    if (!complete && existed)
        return false;
    return written && staged.commit();
}

bool IQExportThread::exportAvifs(IQFrameReader &reader, const QImage &first, int count, const QString &path)
{
    const bool existed = QFileInfo::exists(path);
    IQAvifsSavingHelper avifs;
    if (!avifs.open(path, options.avifQuality)
        || !avifs.addFrame(first, options.frameDelay, options.avifQuality))
        return false;
    emit saving(1);
    bool complete = true;
    for (int i = 1; i < count; ++i) {
        const QImage read = reader.read(i);
        // A helper left without finish() writes nothing, so the target stays as it was.
        if (reader.overBudget())
            return false;
        const QImage frame = convert(read);
        // The sequence ends before a frame that does not decode.
        if (frame.isNull() || !avifs.addFrame(frame, options.frameDelay, options.avifQuality)) {
            complete = false;
            break;
        }
        emit saving(i + 1);
    }
    // The frames so far make a new file, but never replace one.
    if (!complete && existed)
        return false;
    return avifs.finish();
}

void IQExportThread::run()
{
    QString path;
    bool ok = false;
    // An empty folder would turn "%1/%2" into a path at the file-system root.
    if (options.outputFolder.isEmpty()) {
        emit saveFinished(file, path, ok);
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
        default:
            break;
        }
    } catch (const std::exception &e) {
        qCWarning(lcCore) << "export failed:" << e.what();
        ok = false;
    } catch (...) {
        qCWarning(lcCore) << "export failed";
        ok = false;
    }
    emit saveFinished(file, path, ok);
}
