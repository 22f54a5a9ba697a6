#include "core/workers/IQImageReadThread.h"

#include <QCoreApplication>
#include <QImageReader>

#include <memory>
#include <utility>

#include "core/movies/QIcnsMovie.h"
#include "core/movies/QIcoMovie.h"
#include "core/movies/QStdMovie.h"
#include "core/convert/IQConvertEngine.h"
#include "core/model/IQConvertSettings.h"

namespace {
const QByteArray kIcnsMime = QByteArrayLiteral("image/x-icns");
const QByteArray kIcoMime = QByteArrayLiteral("image/vnd.microsoft.icon");

int storedImageCount(const QString &path)
{
    QImageReader reader(path);
    return reader.imageCount();
}

// Owns a movie until it has been handed over; a delivery that never runs deletes it.
struct PendingMovie
{
    QStdMovie *movie = new QStdMovie;
    ~PendingMovie() { delete movie; }
};
} // namespace

IQImageReadThread::IQImageReadThread(IQImageFile *file, IQConvertSettings *settings, int update, bool applyConvert)
    : QThread(nullptr)
    , file(file)
    , settings(settings)
    , update(update)
    , applyConvert(applyConvert)
{
}

IQImageReadThread::~IQImageReadThread() = default;

bool IQImageReadThread::isAnimated(bool probe) const
{
    if (!file)
        return false;
    if (file->type() == IQDocumentInfo::Animation)
        return true;
    return probe && storedImageCount(file->absoluteFilePath()) > 1;
}

void IQImageReadThread::run()
{
    if (!file) {
        emit readStaticFinished(nullptr, QImage(), QImage(), false);
        return;
    }
    const QString path = file->absoluteFilePath();
    const QByteArray mime = file->mimeType().name().toUtf8();

    if (mime == kIcnsMime && storedImageCount(path) > 1) {
        file->setType(IQDocumentInfo::Animation);
        auto *movie = new QIcnsMovie;
        // Handed out even when loading failed: the receiver asks the movie whether it is valid.
        movie->load(path, file->format().toUtf8());
        emit readAnimationFinished(file, movie);
        return;
    }
    if (mime == kIcoMime && storedImageCount(path) > 1) {
        file->setType(IQDocumentInfo::Animation);
        auto movie = std::make_unique<QIcoMovie>();
        if (movie->load(path)) {
            emit readAnimationFinished(file, movie.release());
            return;
        }
        // Our reader refused it; the kind stays an animation, so QMovie gets its turn below.
    }
    if (isAnimated(false)) {
        deliverStdMovie(path, file->format().toUtf8());
        return;
    }
    readStaticImage();
}

void IQImageReadThread::deliverStdMovie(const QString &path, const QByteArray &format)
{
    // QMovie turns each frame it decodes into a QPixmap, which a worker must not make. So when
    // running as its own thread, the movie is loaded on the GUI thread that owns this object
    // and handed over from there; the event is queued before finished(), so it arrives first.
    // Run from a pool, this object may be deleted as soon as run() returns: load in place.
    QCoreApplication *app = QCoreApplication::instance();
    if (QThread::currentThread() == this && app && thread() == app->thread()) {
        auto pending = std::make_shared<PendingMovie>();
        QMetaObject::invokeMethod(
            this,
            [this, pending, path, format] {
                pending->movie->load(path, format);
                emit readAnimationFinished(file, std::exchange(pending->movie, nullptr));
            },
            Qt::QueuedConnection);
        return;
    }
    auto *movie = new QStdMovie;
    movie->load(path, format);
    emit readAnimationFinished(file, movie);
}

bool IQImageReadThread::readStaticImage()
{
    if (!file) {
        emit readStaticFinished(nullptr, QImage(), QImage(), false);
        return false;
    }
    QImageReader reader(file->absoluteFilePath());
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        emit readStaticFinished(file, QImage(), QImage(), false);
        return false;
    }
    QImage converted;
    if (applyConvert && settings) {
        IQConvertEngine engine(settings);
        converted = engine.convert(image);
    }
    emit readStaticFinished(file, image, converted, false);
    return true;
}
