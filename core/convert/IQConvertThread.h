#pragma once
#include <QRunnable>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <vector>

#include "core/model/IQConvertSettings.h"
#include "core/convert/IQOutputOptions.h"

class IQConvertEngine;
class IQFrameReader;
struct IQReadBuffers;
class QThreadPool;

// Converts a list of files on a worker thread: read, pass every frame through the engine,
// name the output by the rename settings and write it in the chosen format. Still pictures are
// converted several at once; what a caller sees is what a one-at-a-time run gives: converting
// in list order, names taken in list order, and an animation read frame by frame on its own.
class IQConvertThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    IQConvertThread();
    ~IQConvertThread() override;

    void run() override;

    // The worker converts with copies of these, taken here on the caller's thread, so the page
    // may edit its records again while the worker finishes the file in hand.
    void setFiles(const QStringList &files);
    void setSettings(const IQConvertSettings &settings);
    void setOptions(const IQOutputOptions &options);

    // Path of a one-file result, numbered when the name is taken;
    // a file this batch already wrote is never replaced, even with overwrite on.
    QString outputPath(const QString &baseName, const QString &extension, bool keepName, int counter,
                       const IQConvertSettings *settings) const;
    QString frameOutputPath(const QString &baseName, const QString &extension, bool keepName, int counter,
                            int frame, const IQConvertSettings *settings) const;

    // Every file the run wrote, and every input it could not convert (skipped, refused, a write
    // that failed, or an animation with frames left out that would have replaced a file; a
    // missing output folder fails them all); read them once the thread has finished.
    QStringList writtenFiles() const;
    QStringList failedFiles() const { return m_failed; }
    // Why each of failedFiles() failed, in the same order, as the user reads it (the encoder's
    // or the system's words, the memory, or a damaged animation); empty where it is not known.
    QStringList failureReasons() const { return m_reasons; }

    QStringList files;
    IQConvertSettings *settings = nullptr;
    IQOutputOptions *options = nullptr;
    // Files converted at once, at most; 0 takes it from the cores and the memory.
    int maxInFlight = 0;
    // Bytes the files in flight may take together; 0 takes a share of the machine's memory.
    qint64 memoryBudget = 0;

public slots:
    void stop();

signals:
    void converting(int index, QString file);
    void convertFinished(QStringList files);

private:
    bool stopped() const { return stopFlag.load(std::memory_order_relaxed); }
    // Records a written result; gives back written.
    bool remember(const QString &path, bool written);
    struct Job;
    // Converts one input here, with nothing else in flight; false when it failed. A stop once it
    // was read, and a format the batch writes nothing for (WebP, PDF), leave it done.
    bool convertFile(IQFrameReader &reader, const QString &file, const QString &ext, IQReadBuffers *buffer,
                     bool *read);
    // Converts one still picture on a pool thread, taking its name in list order.
    bool convertJob(Job &job);
    // Converts each page of a multi-page input to a still of its own on a pool thread, as
    // convertFile does, written in the file's turn.
    bool convertPagesJob(Job &job);
    void waitForTurn(int index);
    bool announce(int index, const QString &file);
    // Takes and passes the turn of a pool file that threw, as far as it had not yet.
    void finishTurn(const Job &job);
    void passTurn(int index, bool read);
    // Waits for the file's turn and announces it (setting *started), then releases its input; a
    // file the stop came before is passed over (false).
    bool startTurn(int index, const QString &file, bool *started = nullptr);
    // Waits until the files in flight leave room for this one and counts it in; gives the decode
    // buffer it takes, if any.
    std::unique_ptr<IQReadBuffers> enterFlight(Job &job, qint64 pictureBytes);
    // Opens the jobs' inputs at once and returns when every one is opened or refused.
    void openSideBySide(const std::vector<std::shared_ptr<Job>> &jobs);
    void waitOutOfFlight(Job &job, qint64 heldBytes);

    // The steps of a run, in order.
    bool outputFolderMissing() const;
    void startRun();
    void convertInOrder();
    // Opens the file's reader; false, with the reason logged, when it cannot be read.
    bool openInput(Job &job);
    // A file that did not open takes its turn and fails; false once the batch is stopped.
    bool passUnopened(int index, const QString &file);
    // A still on a pool thread, once the files in flight leave room for it.
    void startOnPool(QThreadPool &pool, const std::shared_ptr<Job> &job);
    // What the file takes while it converts on a pool thread: its largest page's.
    qint64 bytesInFlight(const Job &job) const;
    // A file read and written on this thread, with nothing else in flight; false to end the run.
    bool convertHere(Job &job);
    void drainPool();
    qint64 stampBytes(QSize size) const;
    // The stored size a still is decoded at, and the bytes of the picture it decodes into a
    // buffer (0 for a reader given none).
    QSize decodedSize(const IQFrameReader &reader) const;
    qint64 pictureBytes(const IQFrameReader &reader) const;
    // Inputs still to be read, in the form the output paths take, so no output replaces one.
    void reserveInputs();
    void releaseInput(const QString &file);
    // An input keyed by the file it resolves to, and that key as the output path that would
    // replace it (empty when no output of this batch can).
    QString inputKey(const QString &file) const;
    QString outputFormOf(const QString &key) const;

    // Each is false when the file failed: a result not written, a still refused, or frames left
    // out of an animation that would replace a file. A stop leaves the file done with what it
    // wrote, even when that is nothing because an existing file was kept.
    // A GIF, or an AVIF sequence (a still AVIF for one frame).
    // The first frame may be a smaller copy of a source of firstSource, as readFirst gives it.
    bool convertAnimation(IQFrameReader &reader, const QImage &first, QSize firstSource, int frames,
                          const QString &base, bool keepName, int counter);
    bool convertStill(IQFrameReader &reader, const QString &file, const QImage &first, QSize firstSource,
                      int frames, const QString &ext, const QString &base, bool keepName, int counter);
    // What a multi-frame input is found to be once frame 0 is read: not read (no frame, or past
    // the frame cap or the animation budget: it takes no number), done (stopped), failed
    // (damaged), or to be converted.
    enum class FirstFrame { Unread, Done, Failed, Convert };
    FirstFrame checkFirst(IQFrameReader &reader, const QImage &first, int frames, QString *reason) const;
    // The pages of one input to stills of their own: one way on the batch thread and the pool.
    struct Pages;
    // Whether an animated PNG is damaged at a frame after the first, read through on a reader of
    // its own before any frame is written.
    bool damagedLater(const QString &file, int frames);
    // Page k read and encoded; empty bytes when it does not decode or encode.
    QByteArray encodePage(Pages &pages, int k) const;
    // Pages from the first encoded while their bytes stay below room.
    void encodePagesAhead(Pages &pages, int frames, qint64 room) const;
    // Every page named by counter and written, those encoded ahead first; false when one failed
    // or the pages passed the animation budget.
    bool writePages(Pages &pages, int frames, const QString &base, bool keepName, int counter);
    // Frame 0, a still read no larger than the settings' output needs (into the buffer where its
    // reader fills one); source gets the size of the picture it stands for.
    QImage readFirst(IQFrameReader &reader, IQReadBuffers *buffer, QSize *source) const;
    // Decode buffers kept between files, under m_mutex. A file takes the smallest idle one that
    // holds its picture; the idle ones count against the budget and go first when room is short.
    std::unique_ptr<IQReadBuffers> takeBuffer(qint64 pictureBytes);
    void returnBuffer(std::unique_ptr<IQReadBuffers> buffer);
    void dropIdleBuffers();
    // Whether writing a still at path would replace the animated source file; logs the refusal.
    bool flattensAnimation(const QString &file, const QString &path) const;
    bool saveStill(const QImage &image, const QString &path);

    std::atomic<bool> stopFlag{false};
    // Made by run() on the settings copy, for the animations and pages converted on this thread.
    std::unique_ptr<IQConvertEngine> engine;
    std::unique_ptr<IQConvertSettings> m_settingsCopy;
    std::unique_ptr<IQOutputOptions> m_optionsCopy;
    QSet<QString> m_written;
    QSet<QString> m_blocked; // m_written and the inputs not yet read: never a write target
    QHash<QString, int> m_pending; // inputs not yet read, by the file they resolve to
    QHash<QString, QString> m_inputKeys; // each listed path's key
    QString m_outputFolderCanonical;
    QStringList m_failed;
    QStringList m_reasons;
    // Why the file converted on the batch thread failed, when known.
    QString m_hereReason;
    int m_counter = 1;
    // Guards the sets and the counter while pool threads name and record their files.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<char> m_failedAt; // by list index; each written by the thread converting that file
    std::vector<QString> m_reasonAt; // the same, for the reasons
    int m_inFlightCap = 1;
    qint64 m_budget = 0;
    int m_turn = 0;       // list index whose name is decided next
    int m_inFlight = 0;   // files on pool threads, converting
    int m_waiting = 0;    // files on pool threads, encoded and waiting for their turn to be written
    qint64 m_inFlightBytes = 0;
    std::vector<std::unique_ptr<IQReadBuffers>> m_idleBuffers;
    qint64 m_idleBufferBytes = 0;
    int m_buffersOut = 0; // taken and not yet given back
};
