// Fills the browser page with generated 12 MP JPEGs and times the thumbnail list; see README.md.
#include "bench/common/BenchTiles.h"
#include "bench/common/BenchPhoto.h"
#include "browse/IQImageBrowserFrame.h"
#include "browse/IQThumbnailItem.h"
#include "browse/IQThumbsViewer.h"
#include "edit/FileInfoFrame.h"
#include "viewer/ImageViewerWidget.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

constexpr int softEdgedCount = 12;

void writePhoto(const QString &path, int seed)
{
    grainyPhoto(seed).save(path, "JPEG", 90);
}

// The photo with alpha fading to nothing over its outer 300 px: a cut-out with soft edges.
void writeSoftEdged(const QString &path, int seed)
{
    QImage image = grainyPhoto(seed).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int edge = qMin(qMin(x, image.width() - 1 - x), qMin(y, image.height() - 1 - y));
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), qMin(255, edge * 255 / 300));
        }
    }
    image.save(path, "PNG");
}

QStringList ensureSoftEdged(const QString &folder, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QDir(folder).filePath(QStringLiteral("soft_%1.png").arg(i, 2, 10, QLatin1Char('0')));
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    for (const QString &path : qAsConst(paths)) {
        if (!QFileInfo::exists(path))
            pool.start([path, i = int(&path - paths.constData())] { writeSoftEdged(path, i); });
    }
    pool.waitForDone();
    return paths;
}

// Milliseconds per file of one vipsthumbnail process per file at 120 px, -1 without it.
double vipsPerFile(const QStringList &files, const char *suffix)
{
    const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (vips.isEmpty() || files.isEmpty())
        return -1;
    QTemporaryDir out;
    QElapsedTimer v;
    v.start();
    for (const QString &path : files) {
        QProcess p;
        p.start(vips, {path, "-s", "120", "-o", out.filePath(QStringLiteral("%s.") + suffix)});
        p.waitForFinished(-1);
    }
    return v.nsecsElapsed() / 1e6 / files.size();
}

// Milliseconds per file of the list's own thumbnail call.
double tilePerFile(const QStringList &files)
{
    QElapsedTimer decode;
    decode.start();
    for (const QString &path : files) {
        IQImageFileItem item(path);
        const QImage thumb = item.thumbnail(QSize(IQThumbsViewer::thumbnailSize, IQThumbsViewer::thumbnailSize));
        if (thumb.isNull())
            std::printf("decode failed: %s\n", qPrintable(path));
    }
    return decode.nsecsElapsed() / 1e6 / qMax(1, int(files.size()));
}

QStringList ensurePhotos(const QString &folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    QList<int> missing;
    for (int i = 0; i < count; ++i) {
        paths << QDir(folder).filePath(QStringLiteral("photo_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(paths.last()))
            missing << i;
    }
    if (!missing.isEmpty()) {
        std::printf("generating %d photos of 4000 x 3000 in %s ...\n", int(missing.size()), qPrintable(folder));
        std::fflush(stdout);
        QThreadPool pool;
        pool.setMaxThreadCount(4);
        for (int i : missing)
            pool.start([&paths, i] { writePhoto(paths.at(i), i); });
        pool.waitForDone();
    }
    return paths;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs the event loop until done() holds; returns the elapsed milliseconds, -1 on timeout.
double waitUntil(const std::function<bool()> &done, QElapsedTimer &clock, qint64 startNs, int timeoutMs)
{
    while (!done()) {
        if ((clock.nsecsElapsed() - startNs) / 1e6 > timeoutMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return (clock.nsecsElapsed() - startNs) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"count", "Number of photos.", "n", "1000"});
    parser.addOption({"dir", "Folder of generated photos to reuse or fill.", "folder"});
    parser.addOption({"keep", "Keep a generated folder."});
    parser.process(app);
    const int count = parser.value("count").toInt();

    QTemporaryDir temp;
    temp.setAutoRemove(!parser.isSet("keep"));
    const QString folder = parser.isSet("dir") ? parser.value("dir") : temp.path();
    const QStringList photos = ensurePhotos(folder, count);

    IQImageBrowserFrame page;
    page.resize(1280, 800);
    page.show();
    auto *list = page.findChild<IQThumbsViewer *>(QStringLiteral("listView"));
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents();

    // The heartbeat: a zero timer fires on every pass of event handling, so the longest gap
    // between two beats is the longest stretch without handling events.
    QElapsedTimer clock;
    clock.start();
    qint64 lastBeat = clock.nsecsElapsed();
    qint64 longestGap = 0;
    const char *phase = "adding";
    const char *longestPhase = "";
    // Every stretch over the bound: when it ended (ms from the hand-over) and how long it was.
    QList<QPair<double, double>> stretches;
    qint64 start = 0;
    QTimer beat;
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (now - lastBeat > longestGap) {
            longestGap = now - lastBeat;
            longestPhase = phase;
        }
        if (now - lastBeat > 50000000)
            stretches.append({(now - start) / 1e6, (now - lastBeat) / 1e6});
        lastBeat = now;
    });

    // First screen: from handing the files over until every visible tile holds its picture.
    int firstScreenFirst = -1;
    int firstScreenLast = -1;
    double firstScreen = -1;
    start = clock.nsecsElapsed();
    lastBeat = start;
    beat.start();
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (firstScreen >= 0)
            return;
        const int f = list->firstVisibleRow();
        const int l = list->lastVisibleRow();
        if (rowsLoaded(list, f, l)) {
            firstScreen = (clock.nsecsElapsed() - start) / 1e6;
            phase = "look-ahead";
            firstScreenFirst = f;
            firstScreenLast = l;
        }
    });
    probe.start();
    QObject::connect(list, &IQThumbsViewer::countChanged, [&] { phase = "first screen"; });
    page.addFiles(photos); // loads the first screen and the look-ahead, handling events between tiles
    if (firstScreen < 0)
        waitUntil([&] { return firstScreen >= 0; }, clock, start, 60000);
    probe.stop();
    // Let the look-ahead finish so the jump measures the end of the list alone.
    waitUntil([&] { return false; }, clock, clock.nsecsElapsed(), 300);

    // Jump to the end.
    phase = "jump";
    const qint64 jump = clock.nsecsElapsed();
    list->scrollToBottom();
    double endScreen = -1;
    endScreen = waitUntil([&] { return rowsLoaded(list, list->firstVisibleRow(), list->lastVisibleRow()); }, clock,
                          jump, 60000);
    const int endFirst = list->firstVisibleRow();
    const int endLast = list->lastVisibleRow();
    waitUntil([&] { return false; }, clock, clock.nsecsElapsed(), 300);
    beat.stop();

    // One tile's decode, as the list makes it, for the first screen's files.
    const int tiles = firstScreenLast - firstScreenFirst + 1;
    QList<QString> screenFiles = photos.mid(firstScreenFirst, tiles);
    const double oursPerFile = tilePerFile(screenFiles);

    // The information panel: the GUI thread's time for a file is the processor time it spends on
    // the setFile call and on the events until the preview (decoded on a worker) is shown; it
    // sleeps in between, and a machine shared with other work does not inflate it.
    auto *info = page.findChild<FileInfoFrame *>();
    auto *preview = info->findChild<ImageViewerWidget *>();
    constexpr int panelFiles = 5;
    double panelCall = 0;
    double panelGui = 0;
    double panelShown = 0;
    QTimer wake; // bounds each sleep, should a preview never come
    wake.start(100);
    for (int i = 0; i < panelFiles; ++i) {
        QElapsedTimer shown;
        shown.start();
        const double cpu = threadCpuMs();
        info->setFile(photos.at(i + 1));
        panelCall += shown.nsecsElapsed() / 1e6;
        while (!preview->hasImage() && shown.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        panelGui += threadCpuMs() - cpu;
        panelShown += shown.nsecsElapsed() / 1e6;
    }
    wake.stop();

    const double vipsJpeg = vipsPerFile(screenFiles, "jpg");
    // Pictures with alpha are read whole and shrunk premultiplied: their own line, beside vips.
    const QStringList soft = ensureSoftEdged(folder, softEdgedCount);
    const double oursSoft = tilePerFile(soft);
    const double vipsSoft = vipsPerFile(soft, "png");

    auto verdict = [](bool ok) { return ok ? "met" : "MISSED"; };
    std::printf("photos: %d of 4000 x 3000, first screen rows %d-%d (%d tiles), end rows %d-%d\n", count,
                firstScreenFirst, firstScreenLast, tiles, endFirst, endLast);
    std::printf("first screen filled:        %8.1f ms  (target < 500: %s)\n", firstScreen,
                verdict(firstScreen >= 0 && firstScreen < 500));
    std::printf("end filled after the jump:  %8.1f ms  (target < 500: %s)\n", endScreen,
                verdict(endScreen >= 0 && endScreen < 500));
    std::printf("longest stretch w/o events: %8.1f ms  (target <= 50: %s), while: %s\n", longestGap / 1e6,
                verdict(longestGap / 1e6 <= 50), longestPhase);
    std::printf("stretches over 50 ms:       %8d ", int(stretches.size()));
    for (int i = 0; i < std::min(8, int(stretches.size())); ++i)
        std::printf(" %.0f@%.0f", stretches.at(i).second, stretches.at(i).first);
    std::printf("%s\n", stretches.isEmpty() ? "" : "  (length@end, ms)");
    std::printf("tile decode per file:       %8.1f ms\n", oursPerFile);
    std::printf("information panel per file: %8.1f ms GUI-thread time (target < 5: %s); setFile call %.1f ms, "
                "preview shown after %.1f ms\n",
                panelGui / panelFiles, verdict(panelGui / panelFiles < 5), panelCall / panelFiles,
                panelShown / panelFiles);
    if (vipsJpeg >= 0)
        std::printf("vipsthumbnail per file:     %8.1f ms  (target: ours no slower: %s)\n", vipsJpeg,
                    verdict(oursPerFile <= vipsJpeg));
    else
        std::printf("vipsthumbnail: not installed (apt-get install libvips-tools)\n");
    std::printf("soft-edged RGBA PNG, %d of 4000 x 3000: tile decode per file %.1f ms", int(soft.size()), oursSoft);
    if (vipsSoft >= 0)
        std::printf(", vipsthumbnail %.1f ms", vipsSoft);
    std::printf("\n");
    return 0;
}
