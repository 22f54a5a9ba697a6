// Decodes and encodes AVIF through the image plugin over a folder of images and prints time
// and peak memory; with --compare also runs avifdec/avifenc at the same quantizers, speed and
// thread count on the same files and prints the ratios.
//
//   tarvelo-avifbench [--quality Q] [--repeat N] [--deep] [--compare] [--generate N] <folder>
//
// --deep encodes 16-bit QImages (10-bit AVIF); avifenc then gets -d 10.

#include "core/codecs/avif/QAVIFQuality.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <cstdio>

namespace {

// Measures the plugin in stages that main runs strictly one after another: peer programs if asked
// for, then loading, encoding and decoding. A picture keeps its index in the file list throughout,
// which names its AVIF files in one temporary folder and finds its source in memory. Times are
// sums over all files and repeats, while peak memory is read between stages and can only grow, so
// reordering the stages changes what the memory figures mean. A failed encode, decode or peer run
// ends the program with status 1.
QTextStream out(stdout);

// The figure is the largest resident size reached so far, in KiB on Linux, and does not fall when
// memory is freed. A stage therefore shows up only as far as it exceeds the peak before it. With
// RUSAGE_CHILDREN it is the largest single child already waited for, not the sum of the children.
long peakKiB(int who)
{
    rusage u{};
    getrusage(who, &u);
    return u.ru_maxrss;
}

// Photo-like test pictures: smooth gradients, soft shapes and a little grain.
void generate(const QString &folder, int count)
{
    QDir().mkpath(folder);
    // The fixed seed gives the same pictures on each run, so figures from separate runs can be
    // compared.
    QRandomGenerator rng(1234);
    for (int n = 0; n < count; ++n) {
        QImage img(1920, 1280, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, img.height());
        sky.setColorAt(0, QColor::fromHsv(rng.bounded(360), 120, 230));
        sky.setColorAt(1, QColor::fromHsv(rng.bounded(360), 160, 90));
        p.fillRect(img.rect(), sky);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 60; ++i) {
            QRadialGradient g(QPointF(rng.bounded(img.width()), rng.bounded(img.height())), 40 + rng.bounded(300));
            QColor c = QColor::fromHsv(rng.bounded(360), 80 + rng.bounded(170), 60 + rng.bounded(190));
            g.setColorAt(0, c);
            // The outer stop keeps the colour and drops only the opacity, so each shape fades into
            // what lies below it without a hard edge.
            c.setAlpha(0);
            g.setColorAt(1, c);
            p.setBrush(g);
            p.drawEllipse(g.center(), g.radius(), g.radius());
        }
        // The painter has to let go of the image before its pixels are edited directly through
        // scanLine.
        p.end();
        for (int y = 0; y < img.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                // bounded(13) yields 0 to 12, so the grain runs from -6 to 6. One value serves all
                // three channels, which shifts brightness and hardly hue; a red of 252 with grain
                // 5 is held at 255.
                const int d = int(rng.bounded(13)) - 6;
                const QRgb c = line[x];
                line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
            }
        }
        QImageWriter w(QDir(folder).filePath(QString("photo%1.png").arg(n)));
        w.setQuality(100);  // stored, so the peer encoder spends little time reading it
        w.write(img);
    }
}

// Returns the wall time in milliseconds, or -1 after a crash or a non-zero exit code, which
// callers detect as a negative time. The time covers the whole process: its start, reading the
// input and writing the output.
double runPeer(const QString &program, const QStringList &args)
{
    QElapsedTimer t;
    QProcess proc;
    // Both output channels are merged so that the failure message below shows whatever the program
    // printed, on either one.
    proc.setProcessChannelMode(QProcess::MergedChannels);
    t.start();
    proc.start(program, args);
    // -1 waits without limit; the default limit of 30 seconds could cut off a slow encode.
    proc.waitForFinished(-1);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
        out << program << " failed: " << proc.readAll() << Qt::endl;
        return -1;
    }
    return ms;
}

// The names double as the values of avifenc's -y option, so they are more than display text. 4:2:0
// takes the default branch.
const char *yuvName(avifPixelFormat f)
{
    switch (f) {
    case AVIF_PIXEL_FORMAT_YUV444: return "444";
    case AVIF_PIXEL_FORMAT_YUV422: return "422";
    case AVIF_PIXEL_FORMAT_YUV400: return "400";
    default: return "420";
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int quality = 60;
    int repeat = 3;
    int generateCount = 0;
    bool compare = false;
    bool deep = false;
    QString folder;
    const QStringList args = app.arguments().mid(1);
    // A word that matches no option becomes the folder, and the last such word wins. The repeat
    // count is held at 1 or more, because with 0 the loops would measure nothing and the rates
    // would divide by zero.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--quality" && i + 1 < args.size())
            quality = args[++i].toInt();
        else if (args[i] == "--repeat" && i + 1 < args.size())
            repeat = qMax(1, args[++i].toInt());
        else if (args[i] == "--generate" && i + 1 < args.size())
            generateCount = args[++i].toInt();
        else if (args[i] == "--compare")
            compare = true;
        else if (args[i] == "--deep")
            deep = true;
        else
            folder = args[i];
    }
    if (folder.isEmpty()) {
        out << "usage: tarvelo-avifbench [--quality Q] [--repeat N] [--deep] [--compare] [--generate N] <folder>" << Qt::endl;
        return 2;
    }
    // Generating comes before the listing, so new pictures are measured in the same run.
    if (generateCount > 0)
        generate(folder, generateCount);

    QStringList files;
    for (const QFileInfo &fi : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        const QString s = fi.suffix().toLower();
        if (s == "png" || s == "jpg" || s == "jpeg" || s == "bmp" || s == "tif" || s == "tiff")
            files << fi.absoluteFilePath();
    }
    if (files.isEmpty()) {
        out << "no images in " << folder << Qt::endl;
        return 1;
    }

    // These settings and the thread count are also handed to the peer encoder below, which keeps
    // the two sides comparable.
    const QAVIFQuality q = avifQualitySettings(quality);
    const int threads = avifMaxThreads();
    out << "quality " << quality << ": quantizers " << q.minQuantizer << ".." << q.maxQuantizer << ", "
        << (q.lossless ? "lossless" : yuvName(q.yuvFormat)) << ", speed " << q.speed << ", threads " << threads
        << ", " << (deep ? "10" : "8") << "-bit, " << files.size() << " files x " << repeat << Qt::endl;

    QTemporaryDir tmp;
    // Naming by index keeps photo.png and photo.jpg from ending up in the same output file.
    auto peerFile = [&](int i) { return tmp.filePath(QString("peer%1.avif").arg(i)); };

    // The peers run first, while this process is still small: a child's peak RSS starts from
    // the size of the process that forked it.
    double peerEncodeMs = 0;
    double peerDecodeMs = 0;
    long peerPeak = 0;
    if (compare) {
        // Lossless mode replaces the quantizer range altogether. Otherwise the colour range
        // follows the quality, while the alpha quantizers stay at 0.
        QStringList encArgs{"-j", QString::number(threads), "-s", QString::number(q.speed), "-d", deep ? "10" : "8"};
        if (q.lossless)
            encArgs << "-l";
        else
            encArgs << "--min" << QString::number(q.minQuantizer) << "--max" << QString::number(q.maxQuantizer)
                    << "--minalpha" << "0" << "--maxalpha" << "0" << "-y" << yuvName(q.yuvFormat)
                    << "--cicp" << "1/13/1" << "-r" << "full";
        for (int i = 0; i < files.size(); ++i) {
            for (int r = 0; r < repeat; ++r) {
                const double ms = runPeer("avifenc", encArgs + QStringList{files[i], peerFile(i)});
                if (ms < 0)
                    return 1;
                peerEncodeMs += ms;
            }
        }
        for (int i = 0; i < files.size(); ++i) {
            for (int r = 0; r < repeat; ++r) {
                // y4m: decoding only, no RGB conversion (the plugin also converts to RGB).
                const double ms = runPeer("avifdec", {"-j", QString::number(threads), peerFile(i), tmp.filePath("peer.y4m")});
                if (ms < 0)
                    return 1;
                peerDecodeMs += ms;
            }
        }
        // Read after both loops, so the largest child may be an encoder or a decoder.
        peerPeak = peakKiB(RUSAGE_CHILDREN);
    }

    // All sources are decoded up front and stay in memory, so the plugin's encode time excludes
    // reading them, whereas avifenc's time includes it.
    QList<QImage> sources;
    qint64 pixels = 0;
    for (const QString &f : files) {
        sources << (deep ? QImage(f).convertToFormat(QImage::Format_RGBX64) : QImage(f));
        pixels += qint64(sources.last().width()) * sources.last().height();
    }
    const long afterLoad = peakKiB(RUSAGE_SELF);

    // Encode through the plugin.
    QElapsedTimer t;
    QStringList encoded;
    double encodeMs = 0;
    for (int i = 0; i < sources.size(); ++i) {
        const QString target = tmp.filePath(QString("ours%1.avif").arg(i));
        for (int r = 0; r < repeat; ++r) {
            t.start();
            QImageWriter w(target, "avif");
            w.setQuality(quality);
            if (!w.write(sources[i])) {
                out << "encode failed: " << files[i] << Qt::endl;
                return 1;
            }
            encodeMs += double(t.nsecsElapsed()) / 1e6;
        }
        encoded << target;
    }
    const long afterEncode = peakKiB(RUSAGE_SELF);

    // Decode through the plugin: the peer's files when comparing, so both decode the same bytes.
    double decodeMs = 0;
    for (int i = 0; i < encoded.size(); ++i) {
        const QString f = compare ? peerFile(i) : encoded[i];
        for (int r = 0; r < repeat; ++r) {
            t.start();
            QImageReader reader(f, "avif");
            const QImage img = reader.read();
            // The clock is read before the null check, so only opening and decoding count.
            decodeMs += double(t.nsecsElapsed()) / 1e6;
            if (img.isNull()) {
                out << "decode failed: " << f << Qt::endl;
                return 1;
            }
        }
    }
    const long afterDecode = peakKiB(RUSAGE_SELF);

    qint64 ourBytes = 0;
    qint64 peerBytes = 0;
    for (int i = 0; i < encoded.size(); ++i) {
        ourBytes += QFileInfo(encoded[i]).size();
        peerBytes += compare ? QFileInfo(peerFile(i)).size() : 0;
    }

    // The times include the repeats, so the pixels must too. One 1920x1280 picture repeated 3
    // times is 7.37 megapixels; encoded in 2000 ms altogether, that gives 3.69 MP/s.
    const double mpix = double(pixels) * repeat / 1e6;
    out << QString("plugin encode: %1 ms (%2 MP/s), %3 KiB").arg(encodeMs, 0, 'f', 1).arg(mpix / (encodeMs / 1000), 0, 'f', 2).arg(ourBytes / 1024) << Qt::endl;
    out << QString("plugin decode: %1 ms (%2 MP/s)").arg(decodeMs, 0, 'f', 1).arg(mpix / (decodeMs / 1000), 0, 'f', 2) << Qt::endl;
    out << "plugin peak RSS: " << afterLoad / 1024 << " MiB with the sources loaded, " << afterEncode / 1024
        << " MiB after encoding, " << afterDecode / 1024 << " MiB after decoding" << Qt::endl;
    if (compare) {
        // A ratio above 1 means the plugin took longer: 900 ms against 600 ms prints 1.500.
        out << QString("avifenc: %1 ms, %2 KiB; plugin/avifenc = %3").arg(peerEncodeMs, 0, 'f', 1).arg(peerBytes / 1024).arg(encodeMs / peerEncodeMs, 0, 'f', 3) << Qt::endl;
        out << QString("avifdec: %1 ms; plugin/avifdec = %2").arg(peerDecodeMs, 0, 'f', 1).arg(decodeMs / peerDecodeMs, 0, 'f', 3) << Qt::endl;
        out << "peer peak RSS (largest child): " << peerPeak / 1024 << " MiB" << Qt::endl;
    }
    return 0;
}
