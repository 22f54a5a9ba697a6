#include "core/convert/IQConvertThread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "core/CoreLogging.h"
#include "core/IQThreadHandOver.h"
#include <QThreadPool>

#include "core/convert/IQAnimationWriter.h"
#include "core/convert/IQBandRunner.h"
#include "core/convert/IQBatchBudget.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQConvertLimits.h"
#include "core/convert/IQFrameReader.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputNaming.h"
#include "core/convert/IQSavingHelper.h"
#include "core/convert/IQStillWriter.h"
#include "core/convert/IQTiffPages.h"
#include "core/model/IQDocumentInfo.h"
#include "core/model/IQPngChunks.h"
#include "core/model/IQRegularFile.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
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

namespace {
// A file that keeps its own name starts with it, hidden or not.
QString resultName(const QString &base, bool keepName, int counter, const IQConvertSettings *s)
{
    return singleFileName(batchOutputName(base, keepName, counter, s), keepName ? base : QString());
}
} // namespace

// A multi-page input converted to a still per page, on the batch thread or a pool thread.
struct IQConvertThread::Pages {
    Pages(IQFrameReader &r, IQConvertEngine &e, const QString &suffix)
        : reader(r)
        , engine(e)
        , ext(suffix)
    {
    }
    IQFrameReader &reader;
    IQConvertEngine &engine;
    QString ext;
    QImage first;      // page 0, read, until it is encoded
    QSize firstSource; // the size of the picture page 0 stands for
    std::vector<QByteArray> encoded; // pages encoded ahead of the turn, from page 0
    bool over = false; // the pages read passed the animation budget
    QString reason;    // why the last page that failed did, when known
};

QString IQConvertThread::outputPath(const QString &base, const QString &ext, bool keepName, int counter,
                                    const IQConvertSettings *s) const
{
    return batchOutputPath(options->outputFolder, resultName(base, keepName, counter, s), ext, options->overwrite,
                           m_blocked);
}

QString IQConvertThread::frameOutputPath(const QString &base, const QString &ext, bool keepName, int counter,
                                         int frame, const IQConvertSettings *s) const
{
    return batchFrameOutputPath(options->outputFolder, resultName(base, keepName, counter, s), ext, frame,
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
    // The stills converted on the batch thread (a one-frame GIF or AVIF, any still when one file
    // is in flight); pooled stills are encoded in convertJob and written as bytes in their turn,
    // and the pages of a multi-page input go through writePages on either.
    const IQStillWriter writer(*options);
    if (writer.write(image, path))
        return true;
    m_hereReason = writer.errorString();
    return false;
}

bool IQConvertThread::convertAnimation(IQFrameReader &reader, const QImage &first, QSize firstSource, int frames,
                                       const QString &base, bool keepName, int counter)
{
    const bool gif = options->format == IQOutputFormat::Gif;
    // A one-frame result is the still the pool would write for it.
    if (frames <= 1) {
        const QString path = outputPath(base, gif ? QStringLiteral("gif") : QStringLiteral("avif"), keepName,
                                        counter, settings);
        return remember(path, saveStill(engine->convert(first, firstSource), path));
    }
    const QString path = outputPath(base, gif ? QStringLiteral("gif") : QStringLiteral("avifs"), keepName, counter,
                                    settings);
    IQAnimationWriter writer;
    writer.format = gif ? IQAnimationWriter::Gif : IQAnimationWriter::Avifs;
    writer.quality = gif ? options->gifQuality : options->avifQuality;
    writer.delay = options->frameDelay;
    writer.stop = &stopFlag;
    writer.damagedFails = true;
    writer.convert = [this](const QImage &frame) { return engine->convert(frame); };
    const QImage converted = engine->convert(first, firstSource);
    if (converted.isNull())
        m_hereReason = noMemoryReason();
    switch (writer.write(reader, converted, frames, path)) {
    case IQAnimationWriter::Written:
        return remember(path, true);
    case IQAnimationWriter::Kept:
        // Stopped, the file counts as done, as a still read before the stop does; frames left out
        // of a file that would replace one leave it unconverted.
        return writer.wasStopped();
    case IQAnimationWriter::Failed:
        if (m_hereReason.isEmpty())
            m_hereReason = writer.errorString();
        break;
    }
    return false;
}

bool IQConvertThread::flattensAnimation(const QString &file, const QString &path) const
{
    // A still put in an animated PNG's place would lose every other frame; one whose chunks
    // could not all be walked may be such a PNG as well.
    const QString source = m_inputKeys.value(file);
    if (source.isEmpty() || QFileInfo(path).canonicalFilePath() != source)
        return false;
    switch (IQPngChunks::findAnimation(file)) {
    case IQPngChunks::Animation::Absent:
        return false;
    case IQPngChunks::Animation::Present:
    case IQPngChunks::Animation::Damaged:
        qCWarning(lcCore) << "an animated PNG is not replaced by a still of its first frame:" << file;
        return true;
    case IQPngChunks::Animation::Unread:
        qCWarning(lcCore) << "a PNG whose chunks could not all be read is not replaced in place:" << file;
        return true;
    }
    return true;
}

bool IQConvertThread::convertStill(IQFrameReader &reader, const QString &file, const QImage &first,
                                   QSize firstSource, int frames, const QString &ext, const QString &base,
                                   bool keepName, int counter)
{
    if (frames <= 1) {
        const QImage converted = engine->convert(first, firstSource);
        const QString path = outputPath(base, ext, keepName, counter, settings);
        if (flattensAnimation(file, path))
            return false;
        return remember(path, saveStill(converted, path));
    }
    if (damagedLater(file, frames)) {
        m_hereReason = damagedAnimationReason();
        return false;
    }
    Pages pages(reader, *engine, ext);
    pages.first = first;
    pages.firstSource = firstSource;
    const bool all = writePages(pages, frames, base, keepName, counter);
    if (!all)
        m_hereReason = pages.reason;
    return all;
}

QImage IQConvertThread::readFirst(IQFrameReader &reader, IQReadBuffers *buffer, QSize *source) const
{
    if (reader.imageCount() > 1) {
        QImage first = reader.read(0);
        *source = first.size();
        return first;
    }
    // Asked before the read: a reader that has scaled tells the scaled size after.
    const QSize needed = IQConvertEngine::neededSize(reader.shownSize(), settings);
    const int divisor = reader.stillReduction(needed);
    QImage first = reader.readStill(needed, buffer);
    *source = first.size() * divisor;
    return first;
}

bool IQConvertThread::convertFile(IQFrameReader &reader, const QString &file, const QString &ext,
                                  IQReadBuffers *buffer, bool *read)
{
    bool keepName = true;
    const QString base = batchBaseName(file, settings, &keepName);
    const int counter = m_counter;

    const int frames = reader.imageCount();
    QSize source;
    const QImage first = readFirst(reader, buffer, &source);
    const FirstFrame start = checkFirst(reader, first, frames, &m_hereReason);
    *read = start != FirstFrame::Unread;
    if (start != FirstFrame::Convert)
        return start == FirstFrame::Done;
    bool ok = true;
    switch (options->format) {
    case IQOutputFormat::Gif:
    case IQOutputFormat::Avif:
        ok = convertAnimation(reader, first, source, frames, base, keepName, counter);
        break;
    case IQOutputFormat::Webp:
    case IQOutputFormat::Pdf:
        break; // the batch writes nothing for these
    default:
        ok = convertStill(reader, file, first, source, frames, ext, base, keepName, counter);
        break;
    }
    // A damage found only at a later frame fails the file as the frames it left out do; the
    // animation writer, which found it too, has written nothing.
    if ((!ok || !stopped()) && reader.damaged()) {
        m_hereReason = damagedAnimationReason();
        return false;
    }
    return ok;
}

IQConvertThread::FirstFrame IQConvertThread::checkFirst(IQFrameReader &reader, const QImage &first, int frames,
                                                        QString *reason) const
{
    if (first.isNull())
        return FirstFrame::Unread;
    // A stop during the page walk leaves the file read and done, as a stop after the first frame.
    if (!reader.withinAnimationBudget(first.size(), frames) && !stopped())
        return FirstFrame::Unread;
    if (stopped())
        return FirstFrame::Done;
    if (reader.damaged()) {
        *reason = damagedAnimationReason();
        return FirstFrame::Failed;
    }
    return FirstFrame::Convert;
}

bool IQConvertThread::damagedLater(const QString &file, int frames)
{
    // Only an animated PNG tells a damage, and it may find one at any frame: such a file is read
    // through before the first of its frames is written, so a damaged one leaves nothing.
    if (IQPngChunks::findAnimation(file) == IQPngChunks::Animation::Absent)
        return false;
    IQFrameReader whole;
    whole.setStopFlag(&stopFlag);
    if (!whole.open(file))
        return false;
    for (int k = 0; k < frames && !stopped() && !whole.overBudget() && whole.damage().isEmpty(); ++k)
        whole.read(k);
    return whole.damaged();
}

QByteArray IQConvertThread::encodePage(Pages &pages, int k) const
{
    // Read after the page before it; page 0 was read to check the file.
    QImage page = k == 0 ? std::move(pages.first) : pages.reader.read(k);
    QByteArray bytes;
    if (pages.reader.overBudget()) {
        pages.over = true;
        return bytes;
    }
    // A page that does not decode or encode leaves empty bytes: it fails, and the other pages
    // are still written.
    if (page.isNull())
        return bytes;
    const QImage converted = k == 0 ? pages.engine.convert(page, pages.firstSource) : pages.engine.convert(page);
    page = QImage();
    const IQStillWriter writer(*options);
    if (!writer.encode(converted, pages.ext, &bytes)) {
        bytes.clear();
        pages.reason = writer.errorString();
    }
    return bytes;
}

void IQConvertThread::encodePagesAhead(Pages &pages, int frames, qint64 room) const
{
    qint64 held = 0;
    for (int k = 0; k < frames && !pages.over && !stopped() && held < room; ++k) {
        pages.encoded.push_back(encodePage(pages, k));
        held += pages.encoded.back().size();
    }
}

bool IQConvertThread::writePages(Pages &pages, int frames, const QString &base, bool keepName, int counter)
{
    bool all = true;
    for (int k = 0; k < frames && !stopped(); ++k) {
        QByteArray bytes = k < int(pages.encoded.size()) ? std::move(pages.encoded[size_t(k)]) : encodePage(pages, k);
        // Past the budget the file fails, with the pages so far written.
        if (pages.over)
            break;
        QString path;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            path = frameOutputPath(base, pages.ext, keepName, counter, k + 1, settings);
        }
        if (bytes.isEmpty() || !remember(path, IQStillWriter::writeBytes(bytes, path, &pages.reason)))
            all = false;
    }
    return all && !pages.over;
}

// One input, opened and its frames counted before the batch thread hands it on (the first few
// side by side): a still, or the pages of one to stills of their own, then goes to a pool thread
// (convertJob, convertPagesJob); an animation to GIF or AVIF, and any file when one is in flight,
// is converted on the batch thread (convertHere).
struct IQConvertThread::Job {
    int index = 0;
    QString file;
    QString ext;
    IQFrameReader reader;
    qint64 bytes = 0;
    std::unique_ptr<IQReadBuffers> buffer; // the decode memory it was given
    bool waiting = false; // counted in m_waiting instead of m_inFlight
    bool opened = false;  // set by openSideBySide
    // Set by the pool thread converting it, so a file that throws takes its turn once.
    bool read = false;        // it takes a number
    bool turnStarted = false; // announced
    // Why it failed, when known; written by the thread converting it.
    QString reason;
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

bool IQConvertThread::startTurn(int index, const QString &file, bool *started)
{
    waitForTurn(index);
    if (!announce(index, file)) {
        passTurn(index, false);
        return false;
    }
    if (started)
        *started = true;
    // Released in its turn, as a one-at-a-time run releases it when the file starts.
    std::unique_lock<std::mutex> lock(m_mutex);
    releaseInput(file);
    return true;
}

bool IQConvertThread::announce(int index, const QString &file)
{
    // Called by the holder of the turn, so the announcements come in list order.
    if (stopped())
        return false;
    emit converting(index, file);
    return true;
}

void IQConvertThread::finishTurn(const Job &job)
{
    waitForTurn(job.index);
    bool mine = false;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        mine = m_turn == job.index;
    }
    // A file that threw before its turn is announced in it; one that threw in it is not again,
    // and a file that was read keeps its number, as on the batch thread.
    if (mine) {
        if (!job.turnStarted)
            announce(job.index, job.file);
        passTurn(job.index, job.read);
    }
}

bool IQConvertThread::convertJob(Job &job)
{
    bool read = false;
    // Converted and encoded before the turn: in its turn the file is only named and written.
    QByteArray encoded;
    bool converted = false;
    {
        // This file's core is the batch's: the turns in it take only the cores left free.
        const IQBandRunner::BatchWork busy;
        QSize source;
        QImage first = readFirst(job.reader, job.buffer.get(), &source);
        read = !first.isNull();
        job.read = read;
        if (read && !stopped() && !job.reader.damaged()) {
            IQConvertEngine local(settings);
            QImage result = local.convert(first, source);
            // The source goes before the encoder's buffers come, eight files at once (a picture
            // in a kept buffer keeps only its memory).
            first = QImage();
            const IQStillWriter writer(*options);
            converted = writer.encode(result, job.ext, &encoded);
            if (!converted)
                job.reason = writer.errorString();
        }
    }
    waitOutOfFlight(job, encoded.size());

    bool keepName = true;
    const QString base = batchBaseName(job.file, settings, &keepName);
    // A file is started when it is announced; one not started when the stop came is not written.
    if (!startTurn(job.index, job.file, &job.turnStarted))
        return true;
    // Read and then stopped: it leaves nothing and counts as done, as one in hand at a time.
    const bool halted = read && stopped();
    const bool write = read && !halted && converted;
    QString path;
    if (write) {
        // Named as the one-at-a-time run names it; no other file is named before this turn ends.
        std::unique_lock<std::mutex> lock(m_mutex);
        path = outputPath(base, job.ext, keepName, m_counter, settings);
    }
    // Written in the turn, so the next file is announced once this one is done, as one at a
    // time: a stop then leaves the same files.
    const bool written = write && !flattensAnimation(job.file, path)
                         && remember(path, IQStillWriter::writeBytes(encoded, path, &job.reason));
    passTurn(job.index, read);
    if (!read)
        return false;
    if (!write)
        return halted;
    return written;
}

bool IQConvertThread::convertPagesJob(Job &job)
{
    const int frames = job.reader.imageCount();
    IQConvertEngine local(settings);
    Pages pages(job.reader, local, job.ext);
    FirstFrame start = FirstFrame::Unread;
    {
        const IQBandRunner::BatchWork busy;
        pages.first = readFirst(job.reader, nullptr, &pages.firstSource);
        start = checkFirst(job.reader, pages.first, frames, &job.reason);
        job.read = start != FirstFrame::Unread;
        if (start == FirstFrame::Convert && damagedLater(job.file, frames)) {
            job.reason = damagedAnimationReason();
            start = FirstFrame::Failed;
        }
        // Pages are encoded ahead of the turn while their bytes stay within what the file was
        // given; the rest are read in the turn, as on the batch thread.
        if (start == FirstFrame::Convert)
            encodePagesAhead(pages, frames, job.bytes / 2);
    }

    bool keepName = true;
    const QString base = batchBaseName(job.file, settings, &keepName);
    if (!startTurn(job.index, job.file, &job.turnStarted))
        return true;
    bool ok = start == FirstFrame::Done;
    if (start == FirstFrame::Convert) {
        int counter = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            counter = m_counter;
        }
        const IQBandRunner::BatchWork busy;
        ok = writePages(pages, frames, base, keepName, counter);
        if (!ok)
            job.reason = pages.reason;
    }
    passTurn(job.index, job.read);
    // A damage found only at a later frame fails the file, as on the batch thread.
    if (ok && !stopped() && job.reader.damaged()) {
        job.reason = damagedAnimationReason();
        return false;
    }
    return ok;
}

std::unique_ptr<IQReadBuffers> IQConvertThread::takeBuffer(qint64 pictureBytes)
{
    auto best = m_idleBuffers.end();
    for (auto it = m_idleBuffers.begin(); it != m_idleBuffers.end(); ++it) {
        if ((*it)->capacity() >= pictureBytes && (best == m_idleBuffers.end() || (*it)->capacity() < (*best)->capacity()))
            best = it;
    }
    ++m_buffersOut;
    if (best == m_idleBuffers.end())
        return std::make_unique<IQReadBuffers>();
    std::unique_ptr<IQReadBuffers> buffer = std::move(*best);
    m_idleBuffers.erase(best);
    m_idleBufferBytes -= buffer->capacity();
    return buffer;
}

void IQConvertThread::returnBuffer(std::unique_ptr<IQReadBuffers> buffer)
{
    if (!buffer)
        return;
    --m_buffersOut;
    // Only the memory is kept, and only while no picture made in it is held elsewhere.
    for (IQImageBuffer *part : {&buffer->decoded, &buffer->turned}) {
        part->image = QImage();
        if (!part->memory.isDetached())
            part->release();
    }
    if (buffer->capacity() == 0)
        return;
    // No more buffers, kept or in use, than files in flight: the smallest goes. Files waiting for
    // their turn have given theirs back.
    if (int(m_idleBuffers.size()) + m_buffersOut >= m_inFlightCap) {
        auto smallest = std::min_element(m_idleBuffers.begin(), m_idleBuffers.end(), [](const auto &a, const auto &b) {
            return a->capacity() < b->capacity();
        });
        if (smallest == m_idleBuffers.end() || (*smallest)->capacity() >= buffer->capacity())
            return;
        m_idleBufferBytes -= (*smallest)->capacity();
        m_idleBuffers.erase(smallest);
    }
    m_idleBufferBytes += buffer->capacity();
    m_idleBuffers.push_back(std::move(buffer));
}

void IQConvertThread::dropIdleBuffers()
{
    m_idleBuffers.clear();
    m_idleBufferBytes = 0;
}

std::unique_ptr<IQReadBuffers> IQConvertThread::enterFlight(Job &job, qint64 pictureBytes)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const qint64 total = m_inFlightBytes + m_idleBufferBytes + job.bytes;
        if (total > m_budget && m_idleBufferBytes > 0) {
            dropIdleBuffers();
            continue;
        }
        if (m_inFlight + m_waiting == 0 || (m_inFlight < m_inFlightCap && total <= m_budget))
            break;
        m_changed.wait(lock);
    }
    // Taken once the file may start: taken before the wait, it would miss the buffer that the
    // file ahead gives back meanwhile, and a new one would be made beside that idle one.
    std::unique_ptr<IQReadBuffers> buffer = pictureBytes > 0 ? takeBuffer(pictureBytes) : nullptr;
    // A kept buffer larger than the picture holds the difference while the file converts.
    if (buffer && buffer->capacity() > pictureBytes)
        job.bytes += buffer->capacity() - pictureBytes;
    ++m_inFlight;
    m_inFlightBytes += job.bytes;
    return buffer;
}

void IQConvertThread::waitOutOfFlight(Job &job, qint64 heldBytes)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A file that waits for its turn behind a slower one would keep a core idle; it gives its
    // place and its decode memory to the next file and holds only its encoded bytes.
    if (job.waiting || m_waiting >= m_inFlightCap || m_turn >= job.index)
        return;
    returnBuffer(std::move(job.buffer));
    --m_inFlight;
    m_inFlightBytes -= job.bytes;
    job.bytes = heldBytes;
    m_inFlightBytes += job.bytes;
    job.waiting = true;
    ++m_waiting;
    m_changed.notify_all();
}

bool IQConvertThread::outputFolderMissing() const
{
    // An empty folder would turn "%1/%2" into a path at the file-system root.
    const QFileInfo folder(options->outputFolder);
    if (!options->outputFolder.isEmpty() && folder.isDir())
        return false;
    qCWarning(lcCore) << "the output folder is missing; no file is converted:" << options->outputFolder;
    return true;
}

void IQConvertThread::startRun()
{
    limitFreedMemoryHeld();
    engine = std::make_unique<IQConvertEngine>(settings);
    reserveInputs();
    m_counter = settings->renameEnabled ? settings->renameStart : 1;
    m_turn = 0;
    m_inFlight = 0;
    m_waiting = 0;
    m_buffersOut = 0;
    m_inFlightBytes = 0;
    m_inFlightCap = maxInFlight > 0 ? maxInFlight : batchFilesInFlight();
    m_budget = memoryBudget > 0 ? memoryBudget : batchMemoryBudget();
    m_failedAt.assign(size_t(files.size()), 0);
    m_reasonAt.assign(size_t(files.size()), QString());
}

qint64 IQConvertThread::stampBytes(QSize size) const
{
    // The image stamp's part that can land on a picture: never more than twice the picture (a
    // turned stamp's box), nor more than the whole scaled stamp.
    if (!settings->stampEnabled || settings->stampImage.isNull() || size.isEmpty())
        return 0;
    const QSize stamp = engine->scaledStampSize(size.width(), size.height(), settings->stampImage.size());
    const qint64 area = qMin(qint64(stamp.width()) * stamp.height(), 2 * qint64(size.width()) * size.height());
    return area * IQConvertLimits::stampBytesPerPixel;
}

bool IQConvertThread::openInput(Job &job)
{
    job.reader.setStopFlag(&stopFlag);
    try {
        if (job.reader.open(job.file))
            return true;
        qCWarning(lcCore) << "missing or not a regular file:" << job.file;
    } catch (const std::exception &e) {
        qCWarning(lcCore) << "the file could not be opened:" << job.file << e.what();
    } catch (...) {
        qCWarning(lcCore) << "the file could not be opened:" << job.file << "(an unknown error)";
    }
    return false;
}

bool IQConvertThread::passUnopened(int i, const QString &file)
{
    if (!startTurn(i, file))
        return false;
    passTurn(i, false);
    m_failedAt[size_t(i)] = 1;
    return true;
}

QSize IQConvertThread::decodedSize(const IQFrameReader &reader) const
{
    return reader.stillDecodedSize(IQConvertEngine::neededSize(reader.shownSize(), settings));
}

qint64 IQConvertThread::pictureBytes(const IQFrameReader &reader) const
{
    return reader.stillBufferBytes(IQConvertEngine::neededSize(reader.shownSize(), settings));
}

qint64 IQConvertThread::bytesInFlight(const Job &job) const
{
    // Counted at the size it is decoded to, which the rest of its conversion does not exceed.
    const IQFrameReader &reader = job.reader;
    qint64 most = stillBytesInFlight(decodedSize(reader), reader.imageFormat(), options->format)
                  + stampBytes(reader.size());
    // Every page is decoded beside the other files in flight, and a later one may be the largest
    // (a small cover before the scans): a TIFF is counted by its largest page's header.
    auto file = std::make_shared<IQRegularFile>(job.file);
    IQTiffPages pages;
    if (reader.imageCount() <= 1 || !file->open() || !pages.open(file, reader.imageCount(), &stopFlag))
        return most;
    for (int k = 1; k < qMin(pages.count(), reader.imageCount()) && !stopped(); ++k) {
        const std::unique_ptr<QIODevice> page = pages.page(k);
        const QImageReader header(page.get(), QByteArrayLiteral("tiff"));
        most = qMax(most, stillBytesInFlight(header.size(), header.imageFormat(), options->format)
                              + stampBytes(header.size()));
    }
    return most;
}

void IQConvertThread::startOnPool(QThreadPool &pool, const std::shared_ptr<Job> &job)
{
    job->bytes = bytesInFlight(*job);
    // A GIF still decodes into memory of its own, given back before its quantizer's working set
    // is taken; a kept buffer would sit beside that set for the whole quantizing.
    job->buffer = enterFlight(*job, options->format == IQOutputFormat::Gif ? 0 : pictureBytes(job->reader));
    IQThreadHandOver::start(pool, [this, job] {
        bool ok = false;
        // Nothing thrown for one file (an allocation that fails, say) may end the batch.
        try {
            ok = job->reader.imageCount() > 1 ? convertPagesJob(*job) : convertJob(*job);
        } catch (const std::bad_alloc &) {
            qCWarning(lcCore) << "conversion failed: no memory for" << job->file;
            job->reason = noMemoryReason();
        } catch (const std::exception &e) {
            qCWarning(lcCore) << "conversion failed:" << job->file << e.what();
        } catch (...) {
            qCWarning(lcCore) << "conversion failed:" << job->file;
        }
        // A no-op unless it threw before its turn ended.
        finishTurn(*job);
        // Each file's own entry: no other thread writes it.
        if (!ok) {
            m_failedAt[size_t(job->index)] = 1;
            m_reasonAt[size_t(job->index)] = job->reason;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        returnBuffer(std::move(job->buffer));
        --(job->waiting ? m_waiting : m_inFlight);
        m_inFlightBytes -= job->bytes;
        m_changed.notify_all();
    });
}

void IQConvertThread::drainPool()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_inFlight + m_waiting > 0)
        m_changed.wait(lock);
}

bool IQConvertThread::convertHere(Job &job)
{
    // Animations to GIF or AVIF are read and written here, frame by frame in order, with nothing
    // else in flight: each may take up to the animation budget. So is every file when one is in
    // flight, and one whose damage is known before it is read.
    drainPool();
    if (!announce(job.index, job.file))
        return false;
    releaseInput(job.file);
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // An animation may take up to the animation budget; a still reuses what the pool kept.
        if (job.reader.imageCount() > 1)
            dropIdleBuffers();
        else if (const qint64 picture = pictureBytes(job.reader))
            job.buffer = takeBuffer(picture);
    }
    bool ok = false;
    bool read = false;
    m_hereReason.clear();
    try {
        const IQBandRunner::BatchWork busy;
        ok = convertFile(job.reader, job.file, job.ext, job.buffer.get(), &read);
    } catch (const std::bad_alloc &) {
        qCWarning(lcCore) << "conversion failed: no memory for" << job.file;
        m_hereReason = noMemoryReason();
    } catch (const std::exception &e) {
        qCWarning(lcCore) << "conversion failed:" << job.file << e.what();
    } catch (...) {
        qCWarning(lcCore) << "conversion failed:" << job.file;
    }
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        returnBuffer(std::move(job.buffer));
    }
    passTurn(job.index, read);
    if (!ok) {
        m_failedAt[size_t(job.index)] = 1;
        m_reasonAt[size_t(job.index)] = m_hereReason;
    }
    return !stopped();
}

void IQConvertThread::openSideBySide(const std::vector<std::shared_ptr<Job>> &jobs)
{
    // Threads of their own: an open may block on a slow disk, and the cores are idle now. The
    // first job, and any a thread cannot be had for, are opened here.
    std::vector<std::thread> openers;
    openers.reserve(jobs.size());
    size_t started = 1;
    for (; started < jobs.size(); ++started) {
        try {
            openers.emplace_back([this, job = jobs[started]] {
                // Nothing may leave a thread of its own; a file not opened fails as unopened.
                try {
                    job->opened = openInput(*job);
                } catch (...) {
                    job->opened = false;
                }
            });
        } catch (...) {
            break;
        }
    }
    for (size_t k = 0; k < jobs.size(); ++k) {
        if (k == 0 || k >= started)
            jobs[k]->opened = openInput(*jobs[k]);
    }
    for (std::thread &opener : openers)
        opener.join();
}

void IQConvertThread::convertInOrder()
{
    const QString ext = outputFormatSuffix(options->format);
    // Only stills in a format written in one step go to the pool; a one-frame GIF is such a still.
    const bool pooled = options->format != IQOutputFormat::Webp && options->format != IQOutputFormat::Pdf;
    QThreadPool pool;
    // Threads for the files converting and for as many waiting for their turn.
    pool.setMaxThreadCount(qMax(1, 2 * m_inFlightCap));
    auto newJob = [&](int i) {
        auto job = std::make_shared<Job>();
        job->index = i;
        job->file = files.at(i);
        job->ext = ext;
        return job;
    };
    // The first files are opened side by side: an open reads the file's header (a HEIF file
    // whole), and one open after another kept the cores waiting at the start of the batch.
    const int ahead = pooled && m_inFlightCap > 1 ? int(std::min<qsizetype>(m_inFlightCap, files.size())) : 0;
    std::vector<std::shared_ptr<Job>> openedAhead;
    for (int i = 0; i < ahead; ++i)
        openedAhead.push_back(newJob(i));
    openSideBySide(openedAhead);
    for (int i = 0; i < files.size(); ++i) {
        if (stopped())
            break;
        const bool early = i < ahead;
        std::shared_ptr<Job> job = early ? std::move(openedAhead[size_t(i)]) : newJob(i);
        if (!(early ? job->opened : openInput(*job))) {
            if (!passUnopened(i, job->file))
                break;
            continue;
        }
        // Pages become stills of their own; frames go into one animation, on this thread, and so
        // does a damaged animation, which is failed there.
        const bool stills = job->reader.imageCount() <= 1
                            || (options->format != IQOutputFormat::Gif && options->format != IQOutputFormat::Avif);
        if (pooled && m_inFlightCap > 1 && stills && job->reader.damage().isEmpty()) {
            startOnPool(pool, job);
            continue;
        }
        if (!convertHere(*job))
            break;
    }
    IQThreadHandOver::waitForDone(pool);
}

void IQConvertThread::run()
{
    m_written.clear();
    m_failed.clear();
    m_reasons.clear();
    if (!settings || !options) {
        emit convertFinished(files);
        return;
    }
    // A missing folder fails every file before any is decoded.
    if (outputFolderMissing()) {
        m_failed = files;
        for (int i = 0; i < files.size(); ++i)
            m_reasons << QString();
        emit convertFinished(files);
        return;
    }
    startRun();
    convertInOrder();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        dropIdleBuffers();
    }
    for (int i = 0; i < files.size(); ++i) {
        if (m_failedAt[size_t(i)]) {
            m_failed << files.at(i);
            m_reasons << m_reasonAt[size_t(i)];
        }
    }
    emit convertFinished(files);
}
