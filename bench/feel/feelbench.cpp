// tarvelo-feel-bench: the program's main window as a user meets it. It imports folders through the
// import dialog, opens the editing page by a tile's double click and types into the text
// watermark and clicks the rotation buttons of the options panel, each input timed until the
// viewer's repaint has been flushed to the window, with the longest stretch the event loop spent
// without handling events meanwhile (a probe thread posts an event every millisecond and notes
// how late it arrives). The browser's line times a folder of camera-like photos from the
// dialog's Open until every visible tile has been painted. Keys follow 150 ms after the last
// repaint, rotations (right, back, ...) 250 ms after (--turn-pause), which falls in the page's
// rotate throttle; each picture is opened afresh by its tile before its first timed edit, half a
// second before it. The wide-gamut line is the same photo in Display P3, which the screen shows
// converted to sRGB. The batch lines convert 20 of the camera photos to JPEG and 10 to GIF at
// width 1600 from the editing page's Batch Convert, timed from the dialog's Convert until its
// progress dialog closes. A development tool; not run by CI.
//   xvfb-run -a -s "-screen 0 1600x1000x24" build-rel/bench/feel/tarvelo-feel-bench [--dir folder]
// The generated files are kept in the folder (default /tmp/tarvelo-feel-bench) for the next run.
// Figures in milliseconds on stdout; the machine's load and every sample on stderr, and with
// FEEL_DEBUG set, each input's own handling time.
#include "app/IQProgramSetup.h"
#include "app/MainWindow.h"
#include "app/IQWizardFrame.h"
#include "bench/common/BenchTiles.h"
#include "bench/common/BenchPhoto.h"
#include "browse/IQBatchDialog.h"
#include "browse/IQBatchOptionFrame.h"
#include "browse/IQImageBrowserFrame.h"
#include "browse/IQThumbsViewer.h"
#include "browse/QToolBoxWidget.h"
#include "core/convert/IQOutputOptions.h"
#include "edit/IQEditingFrame.h"
#include "viewer/GraphicsImageViewer.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QColorSpace>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <exiv2/exiv2.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

QElapsedTimer benchClock;

double ms(qint64 ns) { return ns / 1e6; }

// Notes when a paint of the watched widget has reached the window: the repaint manager paints and
// flushes inside one update request, so the end of the event that held the paint is the moment.
class BenchApp : public QApplication
{
public:
    using QApplication::QApplication;

    QWidget *watched = nullptr;
    int screens = 0;
    qint64 screenAt = 0;
    std::function<void()> onScreen;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (receiver == watched && event->type() == QEvent::Paint)
            painted = true;
        ++depth;
        const bool result = QApplication::notify(receiver, event);
        --depth;
        if (painted && (depth == 0 || event->type() == QEvent::UpdateRequest)) {
            painted = false;
            screenAt = benchClock.nsecsElapsed();
            ++screens;
            if (onScreen)
                onScreen();
        }
        return result;
    }

private:
    bool painted = false;
    int depth = 0;
};

// Posts an event to the GUI thread every millisecond from a thread of its own; the latest one to
// arrive since reset() gives the longest stretch without event handling.
class Probe : public QObject
{
public:
    Probe()
        : type(QEvent::Type(QEvent::registerEventType()))
        , poster([this] { run(); })
    {
    }
    ~Probe() override
    {
        stop = true;
        poster.join();
    }
    // A ping posted before the reset counts only from the reset: what came before is not timed.
    void reset()
    {
        worst = 0;
        pings = 0;
        since = benchClock.nsecsElapsed();
    }
    int pings = 0;
    // When the last delivered event was posted.
    qint64 lastSent = 0;
    double worstMs() const { return ms(worst); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != type)
            return QObject::event(event);
        lastSent = static_cast<Ping *>(event)->sent;
        worst = std::max(worst, benchClock.nsecsElapsed() - std::max(lastSent, since));
        outstanding = false;
        ++pings;
        return true;
    }

private:
    struct Ping : QEvent
    {
        Ping(Type type, qint64 at) : QEvent(type), sent(at) {}
        qint64 sent;
    };
    void run()
    {
        while (!stop) {
            if (!outstanding.exchange(true))
                QCoreApplication::postEvent(this, new Ping(type, benchClock.nsecsElapsed()));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const QEvent::Type type;
    std::atomic<bool> stop{false};
    std::atomic<bool> outstanding{false};
    qint64 worst = 0;
    qint64 since = 0;
    std::thread poster;
};

bool runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        if (limit.elapsed() > timeoutMs)
            return false;
        // The probe's events wake the loop at least every millisecond.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void idle(int msecs)
{
    runUntil([] { return false; }, msecs);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QStringLiteral("?");
}

// Files

// A camera-like photo: detail to decode, camera Exif and an embedded thumbnail as cameras write.
void writeCameraPhoto(const QString &path, int seed)
{
    const QImage image = grainyPhoto(seed);
    const QString partial = path + QStringLiteral(".part.jpg");
    image.save(partial, "JPEG", 90);

    QByteArray thumb;
    QBuffer buffer(&thumb);
    buffer.open(QIODevice::WriteOnly);
    image.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(&buffer, "JPEG", 85);
    try {
        auto file = Exiv2::ImageFactory::open(partial.toStdString());
        file->readMetadata();
        Exiv2::ExifData &exif = file->exifData();
        exif["Exif.Image.Make"] = "Tarvelo Optics";
        exif["Exif.Image.Model"] = "TX-24";
        exif["Exif.Image.Orientation"] = uint16_t(1);
        exif["Exif.Image.DateTime"] = "2026:05:04 10:11:12";
        exif["Exif.Photo.DateTimeOriginal"] = "2026:05:04 10:11:12";
        exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
        exif["Exif.Photo.FNumber"] = Exiv2::URational(56, 10);
        exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
        exif["Exif.Photo.FocalLength"] = Exiv2::URational(35, 1);
        exif["Exif.Photo.PixelXDimension"] = uint32_t(4000);
        exif["Exif.Photo.PixelYDimension"] = uint32_t(3000);
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte *>(thumb.constData()),
                                                long(thumb.size()));
        file->writeMetadata();
    } catch (const Exiv2::AnyError &error) {
        std::fprintf(stderr, "exif not written to %s: %s\n", qPrintable(path), error.what());
    }
    QFile::rename(partial, path);
}

void writeEditPicture(const QString &path, bool alpha, bool wideGamut, QSize size)
{
    QImage picture = benchPhoto(size.width(), size.height());
    if (wideGamut)
        picture.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    if (alpha) {
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        QPainter p(&picture);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(0, 0, 6000, 2000, QColor(40, 90, 255, 120));
    }
    const QString partial = path + (alpha ? QStringLiteral(".part.png") : QStringLiteral(".part.jpg"));
    picture.save(partial, alpha ? "PNG" : "JPEG", 90);
    QFile::rename(partial, path);
}

QStringList cameraNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("IMG_%1.jpg").arg(i + 1, 4, 10, QLatin1Char('0'));
    return names;
}

void ensureFiles(const QString &cameraDir, const QStringList &cameraFiles, const QString &editDir)
{
    QDir().mkpath(cameraDir);
    QDir().mkpath(editDir);
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    int made = 0;
    for (int i = 0; i < cameraFiles.size(); ++i) {
        const QString path = QDir(cameraDir).filePath(cameraFiles.at(i));
        if (!QFileInfo::exists(path)) {
            pool.start([path, i] { writeCameraPhoto(path, i); });
            ++made;
        }
    }
    struct Edit { const char *name; bool alpha; bool wideGamut; QSize size; };
    for (const Edit &edit : {Edit{"photo.jpg", false, false, {6000, 4000}}, Edit{"alpha.png", true, false, {6000, 4000}},
                             Edit{"photo48.jpg", false, false, {8000, 6000}}, Edit{"p3.jpg", false, true, {6000, 4000}}}) {
        const QString path = QDir(editDir).filePath(QString::fromLatin1(edit.name));
        if (!QFileInfo::exists(path)) {
            pool.start([path, edit] { writeEditPicture(path, edit.alpha, edit.wideGamut, edit.size); });
            ++made;
        }
    }
    if (made)
        std::fprintf(stderr, "writing %d files ...\n", made);
    pool.waitForDone();
}

// The window

void startWindow(MainWindow &window)
{
    window.show();
    centreOnScreen(&window);
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window was not exposed\n");
    idle(500);
}

// Answers the next import dialog with every given file of the folder; `accepted` runs just before
// its Open.
void answerImportDialog(const QString &folder, const QStringList &names, const std::function<void()> &accepted)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, folder, names, accepted] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        dialog->setDirectory(folder);
        QStringList quoted;
        for (const QString &name : names)
            quoted << QLatin1Char('"') + name + QLatin1Char('"');
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(quoted.join(QLatin1Char(' ')));
        accepted();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    poll->start();
}

QPushButton *importButton(MainWindow &window)
{
    return window.startFrame()->findChild<QPushButton *>(QStringLiteral("importButn"));
}

IQThumbsViewer *thumbList(MainWindow &window)
{
    return window.browserFrame()->findChild<IQThumbsViewer *>(QStringLiteral("listView"));
}

// Imports the folder's files through the dialog, then waits until the list shows them all.
void importFiles(MainWindow &window, const QString &folder, const QStringList &names, int timeoutMs)
{
    answerImportDialog(folder, names, [] {});
    QTest::mouseClick(importButton(window), Qt::LeftButton);
    IQThumbsViewer *list = thumbList(window);
    runUntil([&] { return list->count() == names.size() && rowsLoaded(list); }, timeoutMs);
}

void browserFirstScreen(BenchApp &app, Probe &probe, const QString &folder, const QStringList &names)
{
    MainWindow window;
    startWindow(window);
    IQThumbsViewer *list = thumbList(window);
    app.watched = list->viewport();
    qint64 start = 0;
    double firstScreen = -1;
    double stall = -1;
    qint64 screenAt = 0;
    app.onScreen = [&] {
        if (start && firstScreen < 0 && rowsLoaded(list)) {
            screenAt = app.screenAt;
            firstScreen = ms(screenAt - start);
        }
    };
    answerImportDialog(folder, names, [&] {
        probe.reset();
        start = benchClock.nsecsElapsed();
    });
    QTest::mouseClick(importButton(window), Qt::LeftButton);
    if (!runUntil([&] { return firstScreen >= 0; }, 30000))
        std::fprintf(stderr, "browser: the first screen did not fill in 30 s\n");
    runUntil([&] { return probe.lastSent >= screenAt; }, 10000);
    stall = probe.worstMs();
    std::fprintf(stderr, "browser: rows %d-%d visible of %d\n", list->firstVisibleRow(), list->lastVisibleRow(),
                 list->count());
    std::printf("browser first-screen %.1f stall %.1f\n", firstScreen, stall);
    std::fflush(stdout);
    app.onScreen = nullptr;
    app.watched = nullptr;
    idle(1000);
}

struct Sample
{
    double toScreen = -1;
    double stall = -1;
};

class EditingRun
{
public:
    EditingRun(BenchApp &app, Probe &probe, MainWindow &window)
        : app(app), probe(probe), window(window), page(window.editingFrame())
    {
        viewport = page->findChild<GraphicsImageViewer *>()->viewport();
        IQBatchOptionFrame *panel = page->optionsFrame();
        textEdit = panel->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"));
        rightButton = panel->findChild<QRadioButton *>(QStringLiteral("radioButton_3"));
        noneButton = panel->findChild<QRadioButton *>(QStringLiteral("radioButton_1"));
        scroll = panel->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    }

    // Opens the named tile with a double click, as a user does; waits until the picture is up.
    bool open(const QString &name)
    {
        IQThumbsViewer *list = thumbList(window);
        QModelIndex index;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex at = list->model()->index(row, 0);
            if (at.data(IQThumbsViewer::NameRole).toString() == name)
                index = at;
        }
        if (!index.isValid()) {
            std::fprintf(stderr, "no tile %s\n", qPrintable(name));
            return false;
        }
        list->scrollTo(index);
        idle(100);
        app.watched = viewport;
        const int before = app.screens;
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        const bool shown = runUntil([&] { return app.screens > before && !page->image().isNull(); }, 20000);
        // The user's hand moves to the panel.
        idle(500);
        return shown;
    }

    void back()
    {
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("backButton")), Qt::LeftButton);
        idle(500);
    }

    void switchOn(const QString &section)
    {
        for (QToolBoxWidget *box : page->optionsFrame()->findChildren<QToolBoxWidget *>()) {
            if (box->name != section)
                continue;
            auto *check = box->findChild<QCheckBox *>(QStringLiteral("onoffChckButn"));
            if (check && !check->isChecked()) {
                scroll->ensureWidgetVisible(check);
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(check->width() / 2, check->height() / 2));
                idle(400);
            }
        }
    }

    Sample measure(const std::function<void()> &input)
    {
        const int before = app.screens;
        const qint64 keyBefore = page->image().cacheKey();
        probe.reset();
        const qint64 start = benchClock.nsecsElapsed();
        input();
        const qint64 back = benchClock.nsecsElapsed();
        Sample sample;
        // A repaint that does not show a new picture (the panel's own, the cursor) is not the one.
        if (runUntil([&] { return app.screens > before && page->image().cacheKey() != keyBefore; }, 10000)) {
            sample.toScreen = ms(app.screenAt - start);
            // The screen may be reached inside the input's own handling; the stretch lasts until
            // the loop takes events again.
            const qint64 screenAt = app.screenAt;
            runUntil([&] { return probe.lastSent >= screenAt; }, 10000);
            sample.stall = probe.worstMs();
        }
        if (qEnvironmentVariableIsSet("FEEL_DEBUG"))
            std::fprintf(stderr, "  input %.1f ms, screen %.1f ms, pings %d\n", ms(back - start), sample.toScreen, probe.pings);
        return sample;
    }

    std::vector<Sample> typeText(int keys)
    {
        scroll->ensureWidgetVisible(textEdit);
        QTest::mouseClick(textEdit->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        idle(300);
        const QString word = QStringLiteral("Tarvelo AVIF watermark");
        std::vector<Sample> samples;
        for (int k = 0; k < keys; ++k) {
            const QChar c = word.at(k % word.size());
            samples.push_back(measure([&] { QTest::keyClick(textEdit, c.toLatin1()); }));
            idle(150);
        }
        // The watermark stays: the rotations that follow carry it, as the user's would.
        idle(400);
        return samples;
    }

    // pause: from each rotation's repaint to the next click. Under 300 ms less the render, the
    // click falls in the page's rotate throttle, and waits for its window to end.
    Sample turnRight()
    {
        scroll->ensureWidgetVisible(rightButton);
        idle(100);
        return measure([&] { QTest::mouseClick(rightButton, Qt::LeftButton, {}, QPoint(6, rightButton->height() / 2)); });
    }

    std::vector<Sample> rotate(int turns, int pause)
    {
        scroll->ensureWidgetVisible(rightButton);
        idle(100);
        std::vector<Sample> samples;
        for (int k = 0; k < turns; ++k) {
            QRadioButton *button = k % 2 ? noneButton : rightButton;
            samples.push_back(measure([&] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }));
            idle(pause);
        }
        if (!noneButton->isChecked()) {
            QTest::mouseClick(noneButton, Qt::LeftButton, {}, QPoint(6, noneButton->height() / 2));
            idle(600);
        }
        return samples;
    }

private:
    BenchApp &app;
    Probe &probe;
    MainWindow &window;
    IQEditingFrame *page;
    QWidget *viewport = nullptr;
    QPlainTextEdit *textEdit = nullptr;
    QRadioButton *rightButton = nullptr;
    QRadioButton *noneButton = nullptr;
    QScrollArea *scroll = nullptr;
};

void report(const char *kind, const char *edit, const std::vector<Sample> &samples)
{
    if (samples.empty())
        return;
    std::vector<double> toScreen, stall;
    for (size_t k = 1; k < samples.size(); ++k) {
        toScreen.push_back(samples[k].toScreen);
        stall.push_back(samples[k].stall);
    }
    std::printf("%s %s first input-to-screen %.1f stall %.1f\n", kind, edit, samples[0].toScreen, samples[0].stall);
    std::printf("%s %s median input-to-screen %.1f stall %.1f\n", kind, edit, median(toScreen), median(stall));
    std::fflush(stdout);
    std::fprintf(stderr, "%s %s all:", kind, edit);
    for (const Sample &s : samples)
        std::fprintf(stderr, " %.0f/%.0f", s.toScreen, s.stall);
    std::fprintf(stderr, "\n");
}

void editingPage(BenchApp &app, Probe &probe, const QString &folder, int keys, int turns, int pause)
{
    MainWindow window;
    startWindow(window);
    const QStringList names{QStringLiteral("photo.jpg"), QStringLiteral("alpha.png"), QStringLiteral("photo48.jpg"),
                            QStringLiteral("p3.jpg")};
    importFiles(window, folder, names, 20000);
    idle(500);

    EditingRun run(app, probe, window);
    // The sections a user switches on once; the page keeps them for the next pictures.
    if (run.open(names.at(0))) {
        run.switchOn(QStringLiteral("text"));
        run.switchOn(QStringLiteral("rotate"));
    }
    run.back();

    struct Kind { const char *name; QString file; };
    for (const Kind &kind : {Kind{"jpg", names.at(0)}, Kind{"alpha", names.at(1)}, Kind{"jpg48", names.at(2)},
                             Kind{"p3", names.at(3)}}) {
        if (run.open(kind.file))
            report(kind.name, "text", run.typeText(keys));
        run.back();
        if (run.open(kind.file))
            report(kind.name, "rotate", run.rotate(turns, pause));
        run.back();
    }
}

// The program's own memory, resident now and at its peak, in MB (Linux).
QString memoryNow()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    QStringList parts;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:") || line.startsWith("VmHWM:"))
            parts << QStringLiteral("%1 %2 MB").arg(QString::fromLatin1(line.left(5)))
                         .arg(line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024);
    }
    return parts.join(QStringLiteral(", "));
}

// One picture opened, turned right and left behind, with the memory after each step settles.
void editingMemory(BenchApp &app, Probe &probe, const QString &path)
{
    MainWindow window;
    startWindow(window);
    const QFileInfo file(path);
    importFiles(window, file.absolutePath(), {file.fileName()}, 60000);
    idle(1000);
    std::printf("memory imported: %s\n", qPrintable(memoryNow()));
    EditingRun run(app, probe, window);
    if (!run.open(file.fileName())) {
        std::printf("memory: the picture did not open\n");
        return;
    }
    idle(3000);
    std::printf("memory open, settled: %s\n", qPrintable(memoryNow()));
    run.switchOn(QStringLiteral("rotate"));
    const Sample turn = run.turnRight();
    idle(3000);
    std::printf("memory turned right (%.0f ms to the screen), settled: %s\n", turn.toScreen, qPrintable(memoryNow()));
    run.back();
    idle(500);
    std::printf("memory 1 s after Back: %s\n", qPrintable(memoryNow()));
    idle(9000);
    std::printf("memory 10 s after Back: %s\n", qPrintable(memoryNow()));
    std::fflush(stdout);
}

// The batch as a user starts it: the photos imported, the editing page opened on the first, a
// resize to width 1600 switched on, Batch Convert to the format, Convert clicked. Timed from that
// click until the progress dialog has closed, with the longest stall of the window meanwhile.
void batchInWindow(BenchApp &app, Probe &probe, const QString &folder, const QStringList &names, const QString &format,
                   const QString &out)
{
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    MainWindow window;
    startWindow(window);
    importFiles(window, folder, names, 60000);
    idle(500);
    EditingRun run(app, probe, window);
    if (!run.open(names.at(0))) {
        std::printf("batch: the first photo did not open\n");
        return;
    }
    run.switchOn(QStringLiteral("resize"));
    IQBatchOptionFrame *panel = window.editingFrame()->optionsFrame();
    panel->findChild<QComboBox *>(QStringLiteral("modeComboBox"))->setCurrentIndex(0); // by width
    panel->findChild<QLineEdit *>(QStringLiteral("widthEdit"))->setText(QStringLiteral("1600"));
    idle(500);
    IQOutputOptions::instance()->outputFolder = out;

    qint64 start = 0;
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto *dialog = qobject_cast<IQBatchDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        auto *formats = dialog->findChild<QComboBox *>(QStringLiteral("formatComboBox"));
        formats->setCurrentIndex(formats->findText(format));
        dialog->findChild<QLineEdit *>(QStringLiteral("outputEdit"))->setText(out);
        probe.reset();
        start = benchClock.nsecsElapsed();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("convertButton")), Qt::LeftButton);
    });
    poll->start();
    // Returns once the batch has ended and its progress dialog has closed.
    QTest::mouseClick(window.editingFrame()->findChild<QPushButton *>(QStringLiteral("batchButn")), Qt::LeftButton);
    const qint64 end = benchClock.nsecsElapsed();
    const double stall = probe.worstMs();
    const int written = int(QDir(out).entryList(QDir::Files).size());
    std::printf("batch %s %d photos to width 1600: %.0f ms, %d written, stall %.1f\n", qPrintable(format),
                int(names.size()), start ? ms(end - start) : -1.0, written, stall);
    std::fflush(stdout);
    run.back();
}

} // namespace

int main(int argc, char **argv)
{
    // A home of its own: the user's settings stay untouched and nothing is cached from a last run.
    QTemporaryDir home;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.filePath(QString::fromLatin1(name)).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());

    BenchApp app(argc, argv);
    benchClock.start();
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"dir", "Folder for the generated files, kept between runs.", "folder",
                      QStringLiteral("/tmp/tarvelo-feel-bench")});
    parser.addOption({"keys", "Keys typed per picture.", "n", "9"});
    parser.addOption({"turns", "Rotations per picture.", "n", "9"});
    parser.addOption({"only", "browser, edit or batch.", "part"});
    parser.addOption({"memory", "Opens this picture, turns it and goes back, printing the memory after each step.",
                      "file"});
    parser.addOption({"turn-pause", "Milliseconds from a rotation's repaint to the next click.", "ms", "250"});
    parser.process(app);

    prepareProgram();

    const QString root = parser.value("dir");
    const QString cameraDir = QDir(root).filePath(QStringLiteral("camera"));
    const QString editDir = QDir(root).filePath(QStringLiteral("edit"));
    const QStringList cameraFiles = cameraNames(100);
    ensureFiles(cameraDir, cameraFiles, editDir);
    std::fprintf(stderr, "load %s\n", qPrintable(loadAverage()));

    Probe probe;
    if (parser.isSet("memory")) {
        editingMemory(app, probe, parser.value("memory"));
        return 0;
    }
    const QString only = parser.value("only");
    if (only.isEmpty() || only == QLatin1String("browser"))
        browserFirstScreen(app, probe, cameraDir, cameraFiles);
    if (only.isEmpty() || only == QLatin1String("edit"))
        editingPage(app, probe, editDir, std::max(2, parser.value("keys").toInt()),
                    std::max(2, parser.value("turns").toInt()), std::max(0, parser.value("turn-pause").toInt()));
    if (only.isEmpty() || only == QLatin1String("batch")) {
        // The batch benchmark's photo jobs, in the window: 20 photos to JPEG, 10 to GIF.
        const QString out = QDir(root).filePath(QStringLiteral("batch-out"));
        batchInWindow(app, probe, cameraDir, cameraFiles.mid(0, 20), QStringLiteral("JPG"), out);
        batchInWindow(app, probe, cameraDir, cameraFiles.mid(0, 10), QStringLiteral("GIF"), out);
    }
    std::fprintf(stderr, "load %s\n", qPrintable(loadAverage()));
    return 0;
}
