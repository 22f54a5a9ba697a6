#include "core/convert/IQConvertThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "core/CoreLogging.h"
#include "core/IQThreadHandOver.h"
#include <QThreadPool>

#include "core/convert/IQAvifsSavingHelper.h"
#include "core/convert/IQBatchBudget.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQConvertLimits.h"
#include "core/convert/IQFrameReader.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputNaming.h"
#include "core/convert/IQStillWriter.h"
#include "core/model/IQDocumentInfo.h"

#include <exception>
#include <memory>
#include <mutex>
#include <vector>


IQConvertThread::IQConvertThread()
{
    setAutoDelete(false);
}

IQConvertThread::~IQConvertThread() = default;

void IQConvertThread::setFiles(const QStringList &list)
{
    files = list;
}

void IQConvertThread::setSettings(const IQConvertSettings &s)
{
    m_settingsCopy = std::make_unique<IQConvertSettings>(s);
    settings = m_settingsCopy.get();
}

void IQConvertThread::setOptions(const IQOutputOptions &o)
{
    m_optionsCopy = std::make_unique<IQOutputOptions>(o);
    options = m_optionsCopy.get();
}

void IQConvertThread::stop()
{
    stopFlag.store(true, std::memory_order_relaxed);
}

QString IQConvertThread::outputPath(const QString &base, const QString &ext, bool keepName, int counter,
                                    const IQConvertSettings *s) const
{
    return batchOutputPath(options->outputFolder, singleFileName(batchOutputName(base, keepName, counter, s)),
                           ext, options->overwrite, m_blocked);
}

QString IQConvertThread::frameOutputPath(const QString &base, const QString &ext, bool keepName, int counter,
                                         int frame, const IQConvertSettings *s) const
{
    return batchFrameOutputPath(options->outputFolder,
                                singleFileName(batchOutputName(base, keepName, counter, s)), ext, frame,
                                options->overwrite, m_blocked);
}

QStringList IQConvertThread::writtenFiles() const
{
    return QStringList(m_written.cbegin(), m_written.cend());
}

bool IQConvertThread::remember(const QString &path, bool written)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (written) {
        m_written.insert(path);
        m_blocked.insert(path);
    }
    return written;
}

QString IQConvertThread::inputKey(const QString &file) const
{
    // The file itself, whatever links lead to it; empty for one that is not there.
    return QFileInfo(file).canonicalFilePath();
}

QString IQConvertThread::outputFormOf(const QString &key) const
{
    // A candidate output folder/name resolves to the output folder's own path and that name
    // (a link standing at folder/name is never a target), so it is this input exactly when the
    // input lies in the output folder under that name.
    const QFileInfo info(key);
    if (key.isEmpty() || m_outputFolderCanonical.isEmpty() || info.absolutePath() != m_outputFolderCanonical)
        return QString();
    return options->outputFolder + QLatin1Char('/') + info.fileName();
}

void IQConvertThread::reserveInputs()
{
    m_pending.clear();
    m_inputKeys.clear();
    m_blocked.clear();
    m_outputFolderCanonical = QFileInfo(options->outputFolder).canonicalFilePath();
    for (const QString &file : std::as_const(files)) {
        // Resolved once, so a release finds the key it reserved whatever happens to the links.
        const QString key = inputKey(file);
        m_inputKeys.insert(file, key);
        const QString target = outputFormOf(key);
        if (!target.isEmpty() && m_pending[key]++ == 0)
            m_blocked.insert(target);
    }
}

void IQConvertThread::releaseInput(const QString &file)
{
    // The file in hand may be replaced by its own result: it is read before the result commits.
    const QString key = m_inputKeys.value(file);
    auto it = m_pending.find(key);
    if (key.isEmpty() || it == m_pending.end())
        return;
    if (--it.value() == 0) {
        m_pending.erase(it);
        const QString target = outputFormOf(key);
        if (!m_written.contains(target))
            m_blocked.remove(target);
    }
}

bool IQConvertThread::saveStill(const QImage &image, const QString &path)
{
    // The batch writes its GIF and AVIF results through the animation writers' paths below.
    return IQStillWriter(*options).write(image, path);
}

bool IQConvertThread::convertGif(IQFrameReader &reader, const QImage &first, int frames, const QString &base,
                                 bool keepName, int counter)
{
    const QString path = outputPath(base, QStringLiteral("gif"), keepName, counter, settings);
    const bool existed = QFileInfo::exists(path);
    const QImage converted = engine->convert(first);
    IQGifSkiSavingHelper gif;
    if (!gif.open(converted.width(), converted.height(), path, options->gifQuality)) {
        qCWarning(lcCore) << "the GIF writer refused:" << path << converted.size();
        return false;
    }
    gif.addFrame(converted, options->frameDelay);
    for (int k = 1; k < frames; ++k) {
        // Cut short by a stop, the animation is written as a new file but replaces none: the
        // helper dropped unfinished writes nothing.
        if (stopped()) {
            if (existed)
                return true;
            break;
        }
        const QImage frame = reader.read(k);
        if (reader.overBudget())
            return false;
        if (!frame.isNull())
            gif.addFrame(engine->convert(frame), options->frameDelay);
    }
    return remember(path, gif.finish());
}

bool IQConvertThread::convertAvif(IQFrameReader &reader, const QImage &first, int frames, const QString &base,
                                  bool keepName, int counter)
{
    if (frames <= 1) {
        const QString path = outputPath(base, QStringLiteral("avif"), keepName, counter, settings);
        return remember(path, saveStill(engine->convert(first), path));
    }
    const QString path = outputPath(base, QStringLiteral("avifs"), keepName, counter, settings);
    const bool existed = QFileInfo::exists(path);
    IQAvifsSavingHelper avifs;
    if (!avifs.open(path, options->avifQuality)) {
        qCWarning(lcCore) << "the AVIF sequence writer refused:" << path;
        return false;
    }
    avifs.addFrame(engine->convert(first), options->frameDelay, options->avifQuality);
    for (int k = 1; k < frames; ++k) {
        // As for a GIF: a stop keeps the frames so far in a new file only.
        if (stopped()) {
            if (existed)
                return true;
            break;
        }
        const QImage frame = reader.read(k);
        if (reader.overBudget())
            return false;
        if (!frame.isNull())
            avifs.addFrame(engine->convert(frame), options->frameDelay, options->avifQuality);
    }
    return remember(path, avifs.finish());
}

bool IQConvertThread::flattensAnimation(const QString &file, const QString &path) const
{
    // Qt reads only the first frame of an animated PNG: that still put in the source's place
    // would lose every other frame.
    const QString source = m_inputKeys.value(file);
    if (source.isEmpty() || QFileInfo(path).canonicalFilePath() != source || !isAnimatedPng(IQDocumentInfo(file)))
        return false;
    qCWarning(lcCore) << "an animated PNG is not replaced by a still of its first frame:" << file;
    return true;
}

bool IQConvertThread::convertStill(IQFrameReader &reader, const QString &file, const QImage &first, int frames,
                                   const QString &ext, const QString &base, bool keepName, int counter)
{
    if (frames <= 1) {
        const QImage converted = engine->convert(first);
        const QString path = outputPath(base, ext, keepName, counter, settings);
        if (flattensAnimation(file, path))
            return false;
        return remember(path, saveStill(converted, path));
    }
    bool all = true;
    for (int k = 0; k < frames; ++k) {
        if (stopped())
            break;
        const QImage frame = k == 0 ? first : reader.read(k);
        if (reader.overBudget())
            return false;
        const QString path = frameOutputPath(base, ext, keepName, counter, k + 1, settings);
        if (!remember(path, saveStill(engine->convert(frame), path)))
            all = false;
    }
    return all;
}

bool IQConvertThread::convertFile(IQFrameReader &reader, const QString &file, const QString &ext, bool *read)
{
    bool keepName = true;
    const QString base = batchBaseName(file, settings, &keepName);
    const int counter = m_counter;

    int frames = reader.imageCount();
    if (frames <= 0)
        frames = 1;
    const QImage first = reader.read(0);
    if (first.isNull())
        return false;
    if (!reader.withinAnimationBudget(first.size(), frames))
        return false;
    *read = true;
    if (stopped())
        return true;
    // An empty folder would turn "%1/%2" into a path at the file-system root.
    if (options->outputFolder.isEmpty())
        return false;

    switch (options->format) {
    case IQOutputFormat::Gif:
        return convertGif(reader, first, frames, base, keepName, counter);
    case IQOutputFormat::Avif:
        return convertAvif(reader, first, frames, base, keepName, counter);
    case IQOutputFormat::Webp:
    case IQOutputFormat::Pdf:
        return true; // the batch writes nothing for these
    default:
        return convertStill(reader, file, first, frames, ext, base, keepName, counter);
    }
}

// One still picture on a pool thread. The reader was opened, and its frames counted, on the
// batch thread.
struct IQConvertThread::Job {
    int index = 0;
    QString file;
    QString ext;
    IQFrameReader reader;
    qint64 bytes = 0;
    bool ok = false;
};

void IQConvertThread::waitForTurn(int index)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_turn < index)
        m_changed.wait(lock);
}

void IQConvertThread::passTurn(int index, bool read)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_turn != index)
        return;
    // An unreadable file takes no number.
    if (read)
        ++m_counter;
    ++m_turn;
    m_changed.notify_all();
}

bool IQConvertThread::announce(int index, const QString &file)
{
    // Called by the holder of the turn, so the announcements come in list order.
    if (stopped())
        return false;
    emit converting(index, file);
    return true;
}

void IQConvertThread::finishTurn(int index)
{
    waitForTurn(index);
    bool mine = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        mine = m_turn == index;
    }
    if (mine) {
        announce(index, files.at(index));
        passTurn(index, false);
    }
}

bool IQConvertThread::convertJob(Job &job)
{
    QImage first = job.reader.read(0);
    const bool read = !first.isNull();
    // Converted and encoded before the turn: in its turn the file is only named and written.
    QByteArray encoded;
    bool converted = false;
    if (read && !stopped() && !options->outputFolder.isEmpty()) {
        IQConvertEngine local(settings);
        converted = IQStillWriter(*options).encode(local.convert(first), job.ext, &encoded);
    }
    first = QImage();

    bool keepName = true;
    const QString base = batchBaseName(job.file, settings, &keepName);
    waitForTurn(job.index);
    // A file is started when it is announced; one not started when the stop came is not written.
    if (!announce(job.index, job.file)) {
        passTurn(job.index, false);
        return true;
    }
    // Read and then stopped: it leaves nothing and counts as done, as one in hand at a time.
    const bool halted = read && stopped();
    const bool write = read && !halted && converted;
    QString path;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Released in its turn, as a one-at-a-time run releases it when the file starts.
        releaseInput(job.file);
        // Named as the one-at-a-time run names it; no other file is named before this turn ends.
        if (write)
            path = outputPath(base, job.ext, keepName, m_counter, settings);
    }
    // Written in the turn, so the next file is announced once this one is done, as one at a
    // time: a stop then leaves the same files.
    const bool written = write && !flattensAnimation(job.file, path)
                         && remember(path, IQStillWriter::writeBytes(encoded, path));
    passTurn(job.index, read);
    if (!read)
        return false;
    if (!write)
        return halted;
    return written;
}

void IQConvertThread::waitForRoom(int inFlightCap, qint64 budget, qint64 bytes)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_inFlight > 0 && (m_inFlight >= inFlightCap || m_inFlightBytes + bytes > budget))
        m_changed.wait(lock);
}

void IQConvertThread::run()
{
    m_written.clear();
    m_failed.clear();
    if (!settings || !options) {
        emit convertFinished(files);
        return;
    }
    engine = std::make_unique<IQConvertEngine>(settings);
    reserveInputs();

    m_counter = settings->renameEnabled ? settings->renameStart : 1;
    m_turn = 0;
    m_inFlight = 0;
    m_inFlightBytes = 0;
    const QString ext = outputFormatSuffix(options->format);
    const int inFlightCap = maxInFlight > 0 ? maxInFlight : batchFilesInFlight();
    const qint64 budget = memoryBudget > 0 ? memoryBudget : batchMemoryBudget();
    // The image stamp's part that can land on a picture: never more than twice the picture (a
    // turned stamp's box), nor more than the whole scaled stamp.
    auto stampBytes = [this](QSize size) -> qint64 {
        if (!settings->stampEnabled || settings->stampImage.isNull() || size.isEmpty())
            return 0;
        const QSize stamp = engine->scaledStampSize(size.width(), size.height(), settings->stampImage.size());
        const qint64 area = qMin(qint64(stamp.width()) * stamp.height(), 2 * qint64(size.width()) * size.height());
        return area * IQConvertLimits::stampBytesPerPixel;
    };
    // Only stills in a format written in one step go to the pool.
    const bool pooled = options->format != IQOutputFormat::Gif && options->format != IQOutputFormat::Webp
                        && options->format != IQOutputFormat::Pdf;
    QThreadPool pool;
    pool.setMaxThreadCount(qMax(1, inFlightCap));
    std::vector<char> failed(size_t(files.size()), 0);

    auto settle = [&](int i, bool ok) {
        if (!ok)
            failed[size_t(i)] = 1;
    };
    auto drain = [&] {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (m_inFlight > 0)
            m_changed.wait(lock);
    };

    for (int i = 0; i < files.size(); ++i) {
        if (stopped())
            break;
        const QString file = files.at(i);
        auto job = std::make_shared<Job>();
        job->index = i;
        job->file = file;
        job->ext = ext;
        bool opened = false;
        try {
            opened = job->reader.open(file);
        } catch (...) {
        }
        if (!opened) {
            qCWarning(lcCore) << "missing or not a regular file:" << file;
            waitForTurn(i);
            if (!announce(i, file)) {
                passTurn(i, false);
                break;
            }
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                releaseInput(file);
            }
            passTurn(i, false);
            settle(i, false);
            continue;
        }
        if (pooled && inFlightCap > 1 && job->reader.imageCount() <= 1) {
            const QSize size = job->reader.size();
            job->bytes = stillBytesInFlight(size, job->reader.imageFormat(), options->format) + stampBytes(size);
            waitForRoom(inFlightCap, budget, job->bytes);
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                ++m_inFlight;
                m_inFlightBytes += job->bytes;
            }
            IQThreadHandOver::start(pool, [this, job, &settle] {
                bool ok = false;
                // Nothing thrown for one file (an allocation that fails, say) may end the batch.
                try {
                    ok = convertJob(*job);
                } catch (const std::exception &e) {
                    qCWarning(lcCore) << "conversion failed:" << job->file << e.what();
                } catch (...) {
                    qCWarning(lcCore) << "conversion failed:" << job->file;
                }
                // A no-op unless it threw before its turn.
                finishTurn(job->index);
                settle(job->index, ok);
                std::unique_lock<std::mutex> lock(m_mutex);
                --m_inFlight;
                m_inFlightBytes -= job->bytes;
                m_changed.notify_all();
            });
            continue;
        }

        // Animations, pages and GIF results are read and written here, frame by frame in order,
        // with nothing else in flight: each may take up to the animation budget.
        drain();
        if (!announce(i, file))
            break;
        releaseInput(file);
        bool ok = false;
        bool read = false;
        try {
            ok = convertFile(job->reader, file, ext, &read);
        } catch (const std::exception &e) {
            qCWarning(lcCore) << "conversion failed:" << file << e.what();
        } catch (...) {
            qCWarning(lcCore) << "conversion failed:" << file;
        }
        passTurn(i, read);
        settle(i, ok);
        if (stopped())
            break;
    }
    IQThreadHandOver::waitForDone(pool);
    for (int i = 0; i < files.size(); ++i) {
        if (failed[size_t(i)])
            m_failed << files.at(i);
    }
    emit convertFinished(files);
}
