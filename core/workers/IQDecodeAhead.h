#pragma once
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Decodes pictures on a small pool of its own ahead of the GUI thread's calls for them. The GUI
// thread names, nearest first, the pictures it will ask for next; a call then takes its picture
// ready, waits for it while it is being decoded, or hears that it was not decoded ahead and
// decodes it itself. Decode functions run on pool threads and get only values.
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
    // True with the picture when it was decoded ahead (waiting for a running decode); false when
    // it was not, and its queued decode is cancelled so the caller can make it.
    bool take(const QString &key, QImage *image);
    // Drops every wanted picture and waits until no decode runs.
    void clear();

    int queuedCount() const;
    int readyCount() const;
    int runningCount() const;

signals:
    // A wanted picture is ready to take; emitted on a pool thread.
    void decoded(const QString &key);

private:
    void startTasksLocked();
    void drain();

    mutable std::mutex mutex;
    std::condition_variable finished;
    std::deque<Job> queue;
    QHash<QString, QImage> ready;
    // Keys being decoded, and whether their picture is still wanted.
    QHash<QString, bool> running;
    const int maxPictures;
    const int threads;
    int tasks = 0;
    QThreadPool pool;
};
