#include "core/workers/IQImageReadThread.h"

#include <QCoreApplication>
#include <QMetaMethod>

#include <utility>

#include "core/convert/IQConvertEngine.h"
#include "core/model/IQConvertSettings.h"
#include "core/model/IQRegularFile.h"
#include "core/movies/QIcnsMovie.h"
#include "core/movies/QIcoMovie.h"
#include "core/movies/QStdMovie.h"

namespace {
const QByteArray kIcnsMime = QByteArrayLiteral("image/x-icns");
const QByteArray kIcoMime = QByteArrayLiteral("image/vnd.microsoft.icon");

int storedImageCount(const QString &path)
{
    IQImageFileReader reader(path);
    return reader.imageCount();
}
} // namespace

IQImageReadThread::IQImageReadThread(IQImageFile *file, const IQConvertSettings *settings, int update,
                                     bool applyConvert)
    : QThread(nullptr)
    , file(file)
    , settings(settings ? std::make_unique<IQConvertSettings>(*settings) : nullptr)
    , update(update)
    , applyConvert(applyConvert)
{
    if (file) {
        path = file->absoluteFilePath();
        mime = file->mimeType().name().toUtf8();
        format = file->format().toUtf8();
        kind = file->type();
    }
}

IQImageReadThread::~IQImageReadThread() = default;

bool IQImageReadThread::isAnimated(bool probe) const
{
    if (!file)
        return false;
    if (kind == IQDocumentInfo::Animation)
        return true;
    return probe && storedImageCount(path) > 1;
}

void IQImageReadThread::run()
{
    if (!file) {
        emit readStaticFinished(nullptr, QImage(), QImage(), false);
        return;
    }
    if (mime == kIcnsMime && storedImageCount(path) > 1) {
        kind = IQDocumentInfo::Animation;
        auto movie = std::make_unique<QIcnsMovie>();
        // Handed out even when loading failed: the receiver asks the movie whether it is valid.
        movie->load(path, format);
        handOver(std::move(movie));
        return;
    }
    if (mime == kIcoMime && storedImageCount(path) > 1) {
        kind = IQDocumentInfo::Animation;
        auto movie = std::make_unique<QIcoMovie>();
        if (movie->load(path)) {
            handOver(std::move(movie));
            return;
        }
        // Our reader refused it; the kind is an animation now, so the standard movie plays it.
    }
    if (isAnimated(false)) {
        auto movie = std::make_unique<QStdMovie>();
        movie->load(path, format);
        handOver(std::move(movie));
        return;
    }
    readStaticImage();
}

// A movie has one owner at every moment: the worker, then this object, then the receiver. A
// delivery that never runs (this object deleted first) or finds nobody connected (the receiver
// gone) leaves it here, and it goes with this object.
void IQImageReadThread::handOver(std::unique_ptr<QMovieProxy> movie)
{
    {
        const std::lock_guard<std::mutex> lock(pendingMutex);
        pendingMovie = std::move(movie);
        pendingKind = kind;
    }
    // Running as its own thread, the movie is handed over on the thread this object lives in, so
    // receivers there take it at once; the event is queued before finished(), so it arrives
    // first. The call carries nothing the worker wrote: all of that passes the lock. Run from a
    // pool, this object may be deleted as soon as run() returns: emit here.
    QCoreApplication *app = QCoreApplication::instance();
    if (QThread::currentThread() == this && app && thread() == app->thread())
        QMetaObject::invokeMethod(this, &IQImageReadThread::deliverPendingMovie, Qt::QueuedConnection);
    else
        deliverPendingMovie();
}

void IQImageReadThread::deliverPendingMovie()
{
    std::unique_ptr<QMovieProxy> movie;
    IQDocumentInfo::Kind found;
    {
        const std::lock_guard<std::mutex> lock(pendingMutex);
        movie = std::move(pendingMovie);
        found = pendingKind;
    }
    if (movie && isSignalConnected(QMetaMethod::fromSignal(&IQImageReadThread::readAnimationFinished)))
        emit readAnimationFinished(file, movie.release(), found);
}

bool IQImageReadThread::readStaticImage()
{
    if (!file) {
        emit readStaticFinished(nullptr, QImage(), QImage(), false);
        return false;
    }
    IQImageFileReader reader(path, IQDocumentInfo::readerHint(format));
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        emit readStaticFinished(file, QImage(), QImage(), false);
        return false;
    }
    QImage converted;
    if (applyConvert && settings) {
        IQConvertEngine engine(settings.get());
        converted = engine.convert(image);
    }
    emit readStaticFinished(file, image, converted, false);
    return true;
}
