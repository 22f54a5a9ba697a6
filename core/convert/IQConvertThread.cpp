#include "core/convert/IQConvertThread.h"

#include "core/IQImageLimits.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "core/convert/IQAvifsSavingHelper.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputNaming.h"
#include "core/convert/IQSavingHeler.h"

namespace {
// Decoded frames above this many pixels are refused before any pixel memory is taken, so a file
// that only claims a huge size cannot exhaust memory (the reader's own limit is off for batches).

QString safeName(QString name)
{
    // The name comes from the rename fields and the input; it must not reach another folder.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}
} // namespace

IQConvertThread::IQConvertThread()
{
    setAutoDelete(false);
}

IQConvertThread::~IQConvertThread()
{
    delete engine;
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
    return batchOutputPath(options->outputFolder, safeName(batchOutputName(base, keepName, counter, s)), ext,
                           options->overwrite, m_written);
}

QString IQConvertThread::frameOutputPath(const QString &base, const QString &ext, bool keepName, int counter,
                                         int frame, const IQConvertSettings *s) const
{
    return batchFrameOutputPath(options->outputFolder, safeName(batchOutputName(base, keepName, counter, s)), ext,
                                frame, options->overwrite, m_written);
}

QStringList IQConvertThread::writtenFiles() const
{
    return QStringList(m_written.cbegin(), m_written.cend());
}

void IQConvertThread::remember(const QString &path, bool written)
{
    if (written)
        m_written.insert(path);
}

QImage IQConvertThread::readFrame(QImageReader &reader, int k)
{
    // The GIF reader cannot jump; its read() already moves on to the next frame.
    reader.jumpToImage(k);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > IQImageLimits::maxFramePixels)
        return QImage();
    return reader.read();
}

bool IQConvertThread::saveStill(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    if (options->format == IQOutputFormat::Tif)
        return IQTiffSavingHelper::saveTiff(image, path, options->tiffCompression != 0);
    IQImageSavingHelper helper;
    helper.quality = options->format == IQOutputFormat::Avif ? options->avifQuality : options->jpegQuality;
    return helper.save(image, path);
}

void IQConvertThread::convertGif(QImageReader &reader, const QImage &first, int frames, const QString &base,
                                 bool keepName, int counter)
{
    const QString path = outputPath(base, QStringLiteral("gif"), keepName, counter, settings);
    const QImage converted = engine->convert(first);
    IQGifSkiSavingHelper gif;
    gif.open(converted.width(), converted.height(), path, options->gifQuality);
    gif.addFrame(converted, options->frameDelay);
    for (int k = 1; k < frames && !stopped(); ++k) {
        const QImage frame = readFrame(reader, k);
        if (!frame.isNull())
            gif.addFrame(engine->convert(frame), options->frameDelay);
    }
    remember(path, gif.finish());
}

void IQConvertThread::convertAvif(QImageReader &reader, const QImage &first, int frames, const QString &base,
                                  bool keepName, int counter)
{
    if (frames <= 1) {
        const QString path = outputPath(base, QStringLiteral("avif"), keepName, counter, settings);
        remember(path, saveStill(engine->convert(first), path));
        return;
    }
    const QString path = outputPath(base, QStringLiteral("avifs"), keepName, counter, settings);
    IQAvifsSavingHelper avifs;
    avifs.open(path, options->avifQuality);
    avifs.addFrame(engine->convert(first), options->frameDelay, options->avifQuality);
    for (int k = 1; k < frames && !stopped(); ++k) {
        const QImage frame = readFrame(reader, k);
        if (!frame.isNull())
            avifs.addFrame(engine->convert(frame), options->frameDelay, options->avifQuality);
    }
    remember(path, avifs.finish());
}

void IQConvertThread::convertStill(QImageReader &reader, const QImage &first, int frames, const QString &ext,
                                   const QString &base, bool keepName, int counter)
{
    if (frames <= 1) {
        const QImage converted = engine->convert(first);
        const QString path = outputPath(base, ext, keepName, counter, settings);
        remember(path, saveStill(converted, path));
        return;
    }
    for (int k = 0; k < frames; ++k) {
        if (stopped())
            break;
        const QImage frame = k == 0 ? first : readFrame(reader, k);
        const QString path = frameOutputPath(base, ext, keepName, counter, k + 1, settings);
        remember(path, saveStill(engine->convert(frame), path));
    }
}

void IQConvertThread::run()
{
    if (!settings || !options) {
        emit convertFinished(files);
        return;
    }
    if (!engine)
        engine = new IQConvertEngine(settings);
    else
        engine->setSettings(settings);
    m_written.clear();

    int counter = settings->renameEnabled ? settings->renameStart : 1;
    const QString ext = outputFormatSuffix(options->format);
    // An empty folder would turn "%1/%2" into a path at the file-system root.
    const bool canWrite = !options->outputFolder.isEmpty();

    for (int i = 0; i < files.size(); ++i) {
        if (stopped())
            break;
        const QString file = files.at(i);
        emit converting(i, file);

        QString base;
        bool keepName = true;
        if (settings->renameEnabled && !settings->renameNewName.isEmpty()) {
            base = settings->renameNewName;
            keepName = false;
        } else {
            base = QFileInfo(file).completeBaseName();
        }

        QImageReader reader(file);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.isValid() && qint64(size.width()) * size.height() > IQImageLimits::maxFramePixels)
            continue;
        const QImage first = reader.read();
        if (first.isNull())
            continue;
        if (stopped())
            break;
        int frames = reader.imageCount();
        if (frames <= 0)
            frames = 1;

        if (canWrite) {
            switch (options->format) {
            case IQOutputFormat::Gif:
                convertGif(reader, first, frames, base, keepName, counter);
                break;
            case IQOutputFormat::Avif:
                convertAvif(reader, first, frames, base, keepName, counter);
                break;
            case IQOutputFormat::Webp:
            case IQOutputFormat::Pdf:
                break; // the batch writes nothing for these
            default:
                convertStill(reader, first, frames, ext, base, keepName, counter);
                break;
            }
        }
        ++counter;
        if (stopped())
            break;
    }
    emit convertFinished(files);
}
