// tarvelo-repaint-bench: the editing page in a real window, end to end. Times the opening of a
// photo (until the picture is painted, and how long the old one stays after the waiting spinner
// goes) and panel edits (text, rotation) until the viewer has repainted. A development tool; not
// part of the product. Run under a display:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/preview/tarvelo-repaint-bench [W H runs [kind]]
// kind: jpg (default), or alpha for a PNG with a half-transparent part.
#include "browse/IQBatchOptionFrame.h"
#include "bench/common/BenchPhoto.h"
#include "core/model/IQConvertSettings.h"
#include "edit/IQEditingFrame.h"
#include "viewer/GraphicsImageViewer.h"
#include "viewer/widgets/QWaitingDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Watches the whole application: paints of the viewer, the waiting dialog going away, and the
// longest stretch without events.
class Watch : public QObject
{
public:
    QWidget *viewport = nullptr;
    QElapsedTimer clock;
    qint64 lastPaint = -1;
    int paints = 0;
    qint64 spinnerGone = -1;
    qint64 lastEvent = 0;
    qint64 longestGap = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastEvent);
        lastEvent = now;
        if (watched == viewport && event->type() == QEvent::Paint) {
            lastPaint = now;
            ++paints;
        }
        if (event->type() == QEvent::Hide && qobject_cast<QWaitingDialog *>(watched))
            spinnerGone = now;
        return false;
    }
    void resetGap() { lastEvent = clock.nsecsElapsed(); longestGap = 0; }
};

double ms(qint64 ns) { return ns / 1e6; }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs the event loop until the viewer has painted since `since`; returns when that paint is done.
qint64 untilPainted(Watch &watch, int paintsBefore)
{
    QElapsedTimer limit;
    limit.start();
    while (watch.paints == paintsBefore && limit.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The paint and the flush after it run inside the processEvents call that delivered it.
    QCoreApplication::processEvents();
    return watch.clock.nsecsElapsed();
}

void idle(int msecs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < msecs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 6000;
    const int height = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 4000;
    const int runs = argc > 3 ? std::max(1, QString::fromLocal8Bit(argv[3]).toInt()) : 7;
    const bool alpha = argc > 4 && QByteArray(argv[4]) == "alpha";
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString suffix = alpha ? QStringLiteral(".png") : QStringLiteral(".jpg");
    const QString first = dir.filePath(QStringLiteral("first") + suffix);
    const QString second = dir.filePath(QStringLiteral("second") + suffix);
    {
        QImage picture = benchPhoto(width, height);
        if (alpha) {
            picture = picture.convertToFormat(QImage::Format_ARGB32);
            QPainter p(&picture);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(0, 0, width / 3, height / 3, QColor(0, 0, 255, 120));
        }
        // Fast PNG compression: the bench times the page, not the writer.
        picture.save(first, alpha ? "PNG" : "JPEG", 90);
        picture.mirrored(true, false).save(second, alpha ? "PNG" : "JPEG", 90);
    }

    IQEditingFrame page;
    page.resize(1400, 900);
    page.show();
    idle(300);
    Watch watch;
    watch.viewport = page.findChild<GraphicsImageViewer *>()->viewport();
    watch.clock.start();
    app.installEventFilter(&watch);

    out << width << " x " << height << (alpha ? " PNG with alpha" : " JPEG") << ", " << runs << " runs, load " << [] {
        QFile f(QStringLiteral("/proc/loadavg"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 0)
                                           : QStringLiteral("?");
    }() << "\n";

    // Opening: the first file, then a switch to the second while the first is shown.
    for (const QString &path : {first, second}) {
        const int paints = watch.paints;
        watch.spinnerGone = -1;
        watch.resetGap();
        const qint64 start = watch.clock.nsecsElapsed();
        if (path == first)
            page.loadFiles({first, second}, 0);
        else
            page.findChild<QListWidget *>()->setCurrentRow(1);
        const qint64 painted = untilPainted(watch, paints);
        out << "open " << (path == first ? "first " : "switch") << ": picture painted after "
            << ms(painted - start) << " ms; after the spinner went: "
            << (watch.spinnerGone < 0 ? -1.0 : ms(painted - watch.spinnerGone)) << " ms; longest stall "
            << ms(watch.longestGap) << " ms\n";
        out.flush();
        idle(400);
    }

    IQConvertSettings *settings = page.convertSettings();
    settings->textEnabled = true;
    settings->text = QStringLiteral("Tarvelo");
    settings->textColor = QColor(255, 255, 255);
    settings->rotateEnabled = true;
    IQBatchOptionFrame *panel = page.optionsFrame();

    struct Edit { const char *name; ConvertModule::ModuleType module; };
    for (const Edit &edit : {Edit{"text  ", ConvertModule::Text}, Edit{"rotate", ConvertModule::Rotate}}) {
        std::vector<double> rendered, painted, paint;
        for (int run = 0; run < runs; ++run) {
            if (edit.module == ConvertModule::Text)
                settings->text = QStringLiteral("Tarvelo %1").arg(run);
            else
                settings->rotation = run % 2 ? Rotation::None : Rotation::Right;
            const int paints = watch.paints;
            const qint64 start = watch.clock.nsecsElapsed();
            emit panel->settingsChanged(edit.module);
            const qint64 back = watch.clock.nsecsElapsed();
            const qint64 done = untilPainted(watch, paints);
            rendered.push_back(ms(back - start));
            painted.push_back(ms(done - start));
            paint.push_back(ms(done - watch.lastPaint));
            // Past the throttle window, so every rotation renders at once.
            idle(IQEditingFrame::throttleMs + 50);
        }
        out << edit.name << ": edit to repaint " << median(painted) << " ms (render " << median(rendered)
            << " ms, paint " << median(paint) << " ms), medians\n";
        out.flush();
    }
    return 0;
}
