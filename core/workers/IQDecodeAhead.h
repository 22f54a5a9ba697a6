#pragma once
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Decodes pictures on a small pool of its own ahead of the GUI thread's calls for them. The GUI
// thread names, nearest first, the pictures it will ask for next; a call then takes its picture
// ready, hears that it is still on its way (decoded() follows), or that it was not asked for and
// the caller decodes it itself; no call waits for a decode. Decode functions run on the pool's
// threads and get only values. The threads start with the first request and wait on a condition
// of ours between jobs, so every hand-over is one the thread checker sees.
class IQDecodeAhead : public QObject
{
    Q_OBJECT
public:
    struct Job {
        // Names the picture: everything its decode depends on (file, size) is in it.
        QString key;
        std::function<QImage()> decode;
    };

    // maxPictures bounds the pictures held: decoded and not yet taken, plus those being decoded.
    IQDecodeAhead(int threads, int maxPictures, QObject *parent = nullptr);
    ~IQDecodeAhead() override;

    // Replaces the wanted pictures with these, in the order they will be asked for. Queued ones
    // and decoded ones that are no longer wanted are dropped; a running decode of one is finished
    // and its picture dropped.
    void request(const QList<Job> &jobs);
    enum class Take {
        Taken,    // the picture is in *image
        Pending,  // queued or being decoded; decoded() tells when it is ready
        NotAhead, // not asked for: the caller makes it
    };
    // Takes the picture when it is ready; never waits for a decode, however slow.
    Take take(const QString &key, QImage *image);
    // True with the picture only when it is ready now; waits for nothing and cancels nothing. For a
    // receiver of decoded(): a notice can be older than the last request, whose decode of the same
    // key may still be queued.
    bool takeReady(const QString &key, QImage *image);
    // Drops every wanted picture and waits until no decode runs and no report is on its way.
    void clear();

    int queuedCount() const;
    int readyCount() const;
    int runningCount() const;

signals:
    // A wanted picture is ready to take; emitted on a pool thread.
    void decoded(const QString &key);

private:
    bool hasWorkLocked() const;
    // Unlocks when it takes the picture.
    bool takeReadyLocked(std::unique_lock<std::mutex> &lock, const QString &key, QImage *image);
    void work();

    mutable std::mutex mutex;
    std::condition_variable wake;     // work for the pool, or its end
    std::condition_variable finished; // a decode or its report is done
    std::deque<Job> queue;
    QHash<QString, QImage> ready;
    // Keys being decoded, and whether their picture is still wanted.
    QHash<QString, bool> running;
    // Threads between taking a job and having reported it.
    int busy = 0;
    bool stopping = false;
    const int maxPictures;
    const int threads;
    std::vector<std::thread> workers;
};
