#pragma once
// Shared by the worker tests: fixture tools and a watch on pixmaps made off the GUI thread.
#include <QCoreApplication>
#include <QImage>
#include <QMutex>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QtDebug>

inline QImage solidImage(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

inline bool runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << program << args << p.readAllStandardError();
        return false;
    }
    return true;
}

// Collects Qt's warning about pixmaps made outside the GUI thread (platforms without threaded
// pixmaps give it), and passes every other message on.
class PixmapWarningWatch
{
public:
    PixmapWarningWatch() { previous = qInstallMessageHandler(&PixmapWarningWatch::handle); }
    ~PixmapWarningWatch() { qInstallMessageHandler(previous); }

    static QStringList &caught()
    {
        static QStringList list;
        return list;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList take()
    {
        QMutexLocker lock(&mutex());
        return std::exchange(caught(), {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(QLatin1String("QPixmap"))) {
            QMutexLocker lock(&mutex());
            caught() << message;
        }
        if (previous)
            previous(type, context, message);
    }
    static inline QtMessageHandler previous = nullptr;
};

inline bool onGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}
