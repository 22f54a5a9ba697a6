// tarvelo-batch: runs one batch conversion the way the editing page does, from the command line,
// and reports the time and peak memory. A development tool; not part of the product.
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "core/convert/IQConvertThread.h"

namespace {
// Turns command line options into conversion settings, runs them through one IQConvertThread and
// prints a report that other programs can parse. Two side modes end before any batch is set up:
// one writes test photos, the other starts this same program once per output format and source
// depth and works out bytes per pixel from the children's reports. That second mode ties the
// report's labels to the code that reads them. Exit status 2 stands for unusable options, 1 for a
// file that could not be written or converted. A format's place in the list below is the number
// handed to the converter, and -1 means unknown.
int formatIndex(const QString &name)
{
    static const QStringList names{"jpg", "png", "bmp", "tif", "gif", "webp", "avif"};
    return names.indexOf(name.toLower());
}

// A high-water mark for the whole life of the process, so it also covers memory used before the
// batch. The report pairs it with residentKiB, which gives the size at one moment.
long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The second field of statm is the resident size in pages. With 4096-byte pages, 25000 pages are
// 25000 * 4 = 100000 KiB. If the file cannot be opened the result is 0.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Photo-like test pictures: smooth gradients with fine noise, so encoders have real work.
int generate(int count, const QString &folder, int width, int height)
{
    QDir().mkpath(folder);
    // The fixed seed makes a given count and size produce the same pictures each time.
    QRandomGenerator rng(1234);
    for (int i = 0; i < count; ++i) {
        QImage img(width, height, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, width, height);
        // Each picture turns the hue by 37 degrees and ends its gradient 140 degrees further on.
        // Picture 10 starts at 370 % 360 = 10 and ends at 510 % 360 = 150.
        g.setColorAt(0, QColor::fromHsv((i * 37) % 360, 180, 230));
        g.setColorAt(1, QColor::fromHsv((i * 37 + 140) % 360, 200, 90));
        p.fillRect(img.rect(), g);
        for (int k = 0; k < 60; ++k) {
            p.setBrush(QColor::fromHsv(rng.bounded(360), rng.bounded(255), rng.bounded(255), 160));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPoint(rng.bounded(width), rng.bounded(height)), rng.bounded(width / 8) + 10,
                          rng.bounded(height / 8) + 10);
        }
        // Painting must be over before the rows are changed through scanLine.
        p.end();
        for (int y = 0; y < height; ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // The low four bits give 0 to 15, so the noise runs from -8 to 7, the same for all
                // three channels of a pixel. The clamp keeps sums such as 253 + 7 from spilling
                // out of the channel.
                const int n = int(rng.generate() & 15) - 8;
                const QRgb c = row[x];
                row[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
            }
        }
        // Numbers start at 1 and are padded to three digits. The measuring mode relies on this, as
        // it opens photo001.jpg by name.
        QImageWriter writer(QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i + 1, 3, 10, QLatin1Char('0'))));
        writer.setQuality(92);
        if (!writer.write(img)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(writer.fileName()));
            return 1;
        }
    }
    return 0;
}
// One file per output format and source depth, each converted by a child process on its own:
// what the process holds beyond its start, per pixel, is what one file in flight costs.
int measureBytesPerPixel(const QString &self, const QString &folder, QSize size)
{
    // A width or height of zero or less counts as empty, and pixels is a divisor further down.
    if (size.isEmpty())
        return 2;
    QDir().mkpath(folder);
    if (generate(1, folder, size.width(), size.height()) != 0)
        return 1;
    const QString jpeg = QDir(folder).filePath(QStringLiteral("photo001.jpg"));
    const QString deep = QDir(folder).filePath(QStringLiteral("photo16.png"));
    // The 16-bit source is made from the JPEG, so both columns convert the same picture and differ
    // only in depth.
    QImage wide = QImage(jpeg).convertToFormat(QImage::Format_RGBX64);
    if (!wide.save(deep)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(deep));
        return 1;
    }
    // At 8 bytes a pixel this releases 96 MB for a 4000x3000 picture. It has to happen before the
    // children start, since a child's peak memory begins from the size of its parent.
    wide = QImage();
    const qint64 pixels = qint64(size.width()) * size.height();
    std::printf("| output | 8-bit source | 16-bit source |\n|---|---|---|\n");
    for (const char *format : {"jpg", "png", "bmp", "tif", "avif"}) {
        std::printf("| %s |", format);
        for (const QString &source : {jpeg, deep}) {
            const QString out = QDir(folder).filePath(QStringLiteral("out-%1").arg(QLatin1String(format)));
            // The output folder is emptied before each run, so no child meets a file left by the
            // one before; the children are not told to overwrite.
            QDir(out).removeRecursively();
            QDir().mkpath(out);
            QProcess child;
            // Two jobs, so the one file goes through the pool as in a batch of many.
            child.start(self, {"--quiet", "--jobs", "2", "--format", format, "--out", out, source});
            // Waits without limit, and one child at a time, so the runs do not compete for memory.
            child.waitForFinished(-1);
            double peak = 0, start = 0;
            // The two prefixes are 13 and 25 characters long, and the number ends at the next
            // space. They must stay identical to the labels printed by runAndReport, or the peak
            // stays 0 and the cell reads failed.
            for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
                if (line.startsWith("peak memory: "))
                    peak = line.mid(13).split(' ').value(0).toDouble();
                else if (line.startsWith("memory before the batch: "))
                    start = line.mid(25).split(' ').value(0).toDouble();
            }
            if (child.exitCode() != 0 || peak <= 0)
                std::printf(" failed |");
            else
                std::printf(" %.1f |", (peak - start) * 1024 * 1024 / double(pixels));
            // Each cell takes a whole conversion, so the row is flushed to show progress.
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    return 0;
}

// The conversion the options ask for; false when the stamp cannot be read.
bool settingsFrom(const QCommandLineParser &parser, IQConvertSettings *settings)
{
    // Options are looked up by name because their objects are local to main. A name changed there
    // has to be changed here as well.
    const auto set = [&](const char *name) { return parser.isSet(QLatin1String(name)); };
    const auto value = [&](const char *name) { return parser.value(QLatin1String(name)); };
    settings->resizeEnabled = set("width") || set("percent");
    // Width wins when both sizes are given, and the percentage is then ignored.
    if (set("width")) {
        settings->resizeMode = ResizeMode::ByWidth;
        settings->resizeWidth = value("width").toInt();
    } else if (set("percent")) {
        settings->resizeMode = ResizeMode::ByPercentage;
        settings->resizePercentage = value("percent").toInt();
    }
    settings->renameEnabled = set("rename") || set("start") || set("prefix") || set("suffix");
    settings->renameNewName = value("rename");
    settings->renamePrefix = value("prefix");
    settings->renameSuffix = value("suffix");
    // Without the option the start number keeps the default of IQConvertSettings; reading the
    // missing value would set it to 0.
    if (set("start"))
        settings->renameStart = value("start").toInt();
    // A flip alone also switches this step on. The rotation code is then 0, as a missing value
    // converts to 0.
    settings->rotateEnabled = set("rotate") || set("flip-h") || set("flip-v");
    settings->rotation = value("rotate").toInt();
    settings->flipHorizontal = set("flip-h");
    settings->flipVertical = set("flip-v");
    settings->borderEnabled = false;
    settings->textEnabled = set("text");
    settings->text = value("text");
    settings->stampEnabled = set("stamp");
    if (settings->stampEnabled) {
        // The stamp is loaded here, before the batch starts, so an unreadable one stops the
        // program instead of spoiling every file.
        settings->stampImage = QImage(value("stamp"));
        if (settings->stampImage.isNull()) {
            std::fprintf(stderr, "cannot read the stamp %s\n", qPrintable(value("stamp")));
            return false;
        }
        settings->stampScaleMode = StampScaleMode::ImageWidth;
        settings->stampScalePercent = value("stamp-width").toInt();
        settings->stampOpacity = value("stamp-opacity").toInt();
        settings->stampPosition = Position::TopLeft;
    }
    return true;
}

// Runs the batch and prints what it wrote, what failed and why, its time and its peak memory.
int runAndReport(IQConvertThread &thread, bool printLines)
{
    // The direct connection runs the lambda in the thread that emits the signal. The main thread
    // is blocked in wait() and runs no event loop, so a queued call would not print during the
    // batch.
    QObject::connect(&thread, &IQConvertThread::converting, &thread,
                     [printLines](int index, const QString &file) {
                         if (printLines)
                             std::printf("converting %d %s\n", index, qPrintable(file));
                         std::fflush(stdout);
                     },
                     Qt::DirectConnection);
    // Taken right before the start, so that settings and a loaded stamp count as part of the
    // starting size and not as a cost of the batch.
    const long startKiB = residentKiB();
    QElapsedTimer timer;
    timer.start();
    thread.start();
    thread.wait();
    const double seconds = timer.elapsed() / 1000.0;

    // The results are read only after wait() has returned, when the thread no longer changes them.
    const int written = int(thread.writtenFiles().size());
    const QStringList failed = thread.failedFiles();
    const QStringList reasons = thread.failureReasons();
    for (int i = 0; i < failed.size(); ++i) {
        // Reasons are matched to files by position. value() gives an empty string where the list
        // is shorter, and the line is then printed without a reason. Failures go to stderr, which
        // leaves stdout to the report.
        const QString reason = reasons.value(i);
        if (reason.isEmpty())
            std::fprintf(stderr, "failed %s\n", qPrintable(failed.at(i)));
        else
            std::fprintf(stderr, "failed %s: %s\n", qPrintable(failed.at(i)), qPrintable(reason));
    }
    std::printf("files written: %d\nfiles failed: %d\nwall time: %.3f s\npeak memory: %.1f MiB\n"
                "memory before the batch: %.1f MiB\n",
                written, int(failed.size()), seconds, peakKiB() / 1024.0, startKiB / 1024.0);
    // Scripts tell a batch that lost a file by the exit code.
    return failed.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform is chosen while QGuiApplication is constructed, so the variable must be set
    // before that. A platform the user has set is kept, and so is a normal desktop with DISPLAY.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs one batch conversion and reports time and peak memory.");
    parser.addHelpOption();
    const QCommandLineOption format("format", "jpg|png|bmp|tif|gif|avif", "name", "jpg");
    const QCommandLineOption quality("quality", "quality of the chosen format", "N");
    const QCommandLineOption delay("delay", "frame delay in milliseconds", "MS", "100");
    const QCommandLineOption width("width", "resize by width", "W");
    const QCommandLineOption percent("percent", "resize by percentage", "P");
    const QCommandLineOption rotate("rotate", "rotation code: 1 left, 2 right, 3 half", "CODE");
    const QCommandLineOption flipH("flip-h", "mirror left to right");
    const QCommandLineOption flipV("flip-v", "mirror top to bottom");
    const QCommandLineOption rename("rename", "new base name", "NAME");
    const QCommandLineOption start("start", "first sequence number", "N");
    const QCommandLineOption prefix("prefix", "text before the name", "P");
    const QCommandLineOption suffix("suffix", "text after the name", "S");
    const QCommandLineOption text("text", "text stamp", "TEXT");
    const QCommandLineOption stamp("stamp", "image stamp, placed top left", "FILE");
    const QCommandLineOption stampWidth("stamp-width", "image stamp width, percent of the picture's", "PERCENT", "10");
    const QCommandLineOption stampOpacity("stamp-opacity", "image stamp opacity, 0..255", "N", "255");
    const QCommandLineOption lzw("tiff-lzw", "LZW-compressed TIFF");
    const QCommandLineOption overwrite("overwrite", "replace existing files");
    const QCommandLineOption out("out", "output folder", "DIR");
    const QCommandLineOption quiet("quiet", "do not print the converting lines");
    const QCommandLineOption jobs("jobs", "files converted at once (default: from the cores)", "N");
    const QCommandLineOption gen("generate", "write N photo-like JPEG files into --out and stop", "N");
    const QCommandLineOption genSize("generate-size", "size of generated photos", "WxH", "4000x3000");
    const QCommandLineOption measure("measure-bpp",
                                     "measure the bytes a pixel one file takes per output format and source depth, "
                                     "on pictures of --generate-size in --out");
    const QCommandLineOption budget("budget", "memory the files in flight may take (default: from the machine)", "MiB");
    parser.addOptions({format, quality, delay, width, percent, rotate, flipH, flipV, rename, start, prefix, suffix,
                       text, stamp, stampWidth, stampOpacity, lzw, overwrite, out, quiet, jobs, gen, genSize,
                       measure, budget});
    parser.addPositionalArgument("files", "input files", "[files...]");
    // Prints the help or an error and exits by itself for --help and for unknown options, so the
    // code below sees only options it knows.
    parser.process(app);

    if (!parser.isSet(out)) {
        std::fprintf(stderr, "--out DIR is required\n");
        return 2;
    }
    // Tested before --generate, so it wins when both are given. The children get neither option
    // and therefore run a plain batch.
    if (parser.isSet(measure)) {
        const QStringList wh = parser.value(genSize).split('x');
        return measureBytesPerPixel(app.applicationFilePath(), parser.value(out), QSize(wh.value(0).toInt(), wh.value(1).toInt()));
    }
    if (parser.isSet(gen)) {
        const QStringList wh = parser.value(genSize).split('x');
        // A size without an x, such as 4000, leaves the second part missing; it converts to 0 and
        // is refused.
        const int w = wh.value(0).toInt(), h = wh.value(1).toInt();
        if (w <= 0 || h <= 0)
            return 2;
        return generate(parser.value(gen).toInt(), parser.value(out), w, h);
    }

    IQConvertSettings settings;
    if (!settingsFrom(parser, &settings))
        return 2;

    const int fmt = formatIndex(parser.value(format));
    if (fmt < 0) {
        std::fprintf(stderr, "unknown format %s\n", qPrintable(parser.value(format)));
        return 2;
    }
    IQOutputOptions options;
    options.format = fmt;
    // One number is stored for each format that has a quality, so the choice of format does not
    // matter here. Without the option the defaults of IQOutputOptions stay.
    if (parser.isSet(quality)) {
        const int q = parser.value(quality).toInt();
        options.jpegQuality = options.gifQuality = options.webpQuality = options.avifQuality = q;
    }
    options.frameDelay = parser.value(delay).toInt();
    options.tiffCompression = parser.isSet(lzw) ? 1 : 0;
    options.outputFolder = QDir(parser.value(out)).absolutePath();
    options.overwrite = parser.isSet(overwrite);

    QStringList files;
    // Relative names are resolved against the current folder as text, without checking that the
    // file exists.
    for (const QString &f : parser.positionalArguments())
        files << QDir(f).absolutePath();

    IQConvertThread thread;
    thread.files = files;
    thread.setSettings(settings);
    thread.setOptions(options);
    // Without --jobs or --budget the empty value becomes 0, which stands for the defaults named in
    // the option texts.
    thread.maxInFlight = parser.value(jobs).toInt();
    // Converts MiB to bytes: 512 becomes 536870912. The value is widened before the shift, since
    // 2048 MiB and more would not fit a 32-bit int.
    thread.memoryBudget = qint64(parser.value(budget).toInt()) << 20;
    return runAndReport(thread, !parser.isSet(quiet));
}
