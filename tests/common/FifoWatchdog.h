#pragma once
// Named pipes for tests of code that must never open one. Should a regression open a pipe for
// reading, the open would wait for a writer for ever; the watchdog plays that writer once the
// test has run for a while, so the test ends (and fails on released()) instead of hanging.
#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tqtest {

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

class FifoWatchdog
{
public:
    explicit FifoWatchdog(std::chrono::milliseconds patience = std::chrono::seconds(20))
        : m_thread([this, patience] { watch(patience); })
    {
    }
    ~FifoWatchdog()
    {
        m_done = true;
        m_thread.join();
    }
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    void watchFifo(const QString &path)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_fifos << path;
    }
    // Whether some reader sat in a pipe and had to be let go.
    bool released() const { return m_released; }

private:
    void watch(std::chrono::milliseconds patience)
    {
        const auto start = std::chrono::steady_clock::now();
        while (!m_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::chrono::steady_clock::now() - start < patience)
                continue;
            QStringList fifos;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                fifos = m_fifos;
            }
            // A non-blocking open for writing succeeds only while someone waits to read.
            for (const QString &path : fifos) {
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_released = true;
                    ::close(fd);
                }
            }
        }
    }

    std::atomic<bool> m_done{false};
    std::atomic<bool> m_released{false};
    std::mutex m_mutex;
    QStringList m_fifos;
    std::thread m_thread;
};

} // namespace tqtest
