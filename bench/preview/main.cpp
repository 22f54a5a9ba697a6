// tarvelo-preview-bench: median time of one live-preview render on the editing page's engine, per
// change stage, for photo-sized pictures. A development tool; not part of the product.
// usage: tarvelo-preview-bench [runs]
// Targets at 24 MP, full size and 1920 wide: rotate or flip under 150 ms, text or stamp under
// 50 ms (medians), and a peak memory that does not grow over the runs.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "bench/common/BenchPhoto.h"
#include "core/model/IQConvertSettings.h"
#include "core/convert/IQRTConvertEngine.h"

namespace {

// What the panel leaves on for a typical edit: turned, shrunk to 1920 wide, text and a stamp.
void typicalSettings(IQConvertSettings *s)
{
    s->renameEnabled = false;
    s->borderEnabled = false;
    s->rotateEnabled = true;
    s->rotation = 2;
    s->resizeEnabled = true;
    s->resizeMode = 0;
    s->resizeWidth = 1920;
    s->textEnabled = true;
    s->text = QStringLiteral("Tarvelo");
    s->textColor = QColor(255, 255, 255);
    s->stampEnabled = true;
    s->stampImage = QImage(200, 100, QImage::Format_ARGB32);
    s->stampImage.fill(qRgba(255, 0, 255, 160));
}

enum Edit { Resize, Rotate, Flip, Text, Stamp, All };

const char *editName(Edit edit)
{
    static const char *const names[] = {"resize", "rotate", "flip", "text", "stamp", "all"};
    return names[edit];
}

IQRTConvertEngine::Change stageOf(Edit edit)
{
    switch (edit) {
    case Resize: return IQRTConvertEngine::ResizeChanged;
    case Rotate:
    case Flip: return IQRTConvertEngine::RotateChanged;
    case Text:
    case Stamp: return IQRTConvertEngine::DecorationChanged;
    default: return IQRTConvertEngine::Everything;
    }
}

// A change of that kind, so every run really has something new to draw.
void change(IQConvertSettings *s, Edit edit, int run)
{
    switch (edit) {
    case Resize: s->resizeWidth = 1900 + run; break;
    case Rotate: s->rotation = run % 2 ? 1 : 2; break;
    case Flip: s->flipHorizontal = run % 2; break;
    case Text: s->text = QStringLiteral("Tarvelo %1").arg(run); break;
    case Stamp: s->stampOpacity = 100 + run; break;
    case All: s->text = QStringLiteral("Preset %1").arg(run); break;
    }
}

// Peak resident memory since the last reset, in MB; Linux only (0 elsewhere).
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Lets the peak start again from the current use (Linux 4.0 and later).
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 9;
    QTextStream out(stdout);
    const struct { const char *name; int w; int h; } sizes[] = {{"12MP", 4000, 3000}, {"24MP", 6000, 4000}, {"48MP", 8000, 6000}};
    // resized: the resize module shrinks to 1920 wide; proxy: what a preview drawn from a copy of
    // at most 2560 pixels a side would cost (the page does not do this: sizes, the 1:1 zoom and
    // the pictures crop and print take would change).
    const struct { Edit edit; bool resized; bool proxy; } cases[] = {
        {Resize, true, false}, {Rotate, true, false}, {Flip, true, false}, {Text, true, false},
        {Stamp, true, false},  {All, true, false},    {Rotate, false, false}, {Flip, false, false},
        {Text, false, false},  {Stamp, false, false}, {Rotate, false, true}, {Text, false, true}};
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        out << "load average: " << load.readAll();
    out << "size  edit    resize  median_ms  min_ms  max_ms  peak_MB(second run -> last run)  (runs " << runs
        << ")\n";
    for (const auto &size : sizes) {
        const QImage source = benchPhoto(size.w, size.h);
        for (const auto &c : cases) {
            IQConvertSettings settings;
            typicalSettings(&settings);
            settings.resizeEnabled = c.resized;
            IQRTConvertEngine engine(&settings);
            QElapsedTimer shrink;
            shrink.start();
            const QImage input = c.proxy ? source.scaled(2560, 2560, Qt::KeepAspectRatio, Qt::SmoothTransformation) : source;
            const double shrinkMs = c.proxy ? shrink.nsecsElapsed() / 1e6 : 0;
            resetPeak();
            engine.setImage(input);
            // As the page's view does, the last picture is held while the next one renders.
            QImage onScreen = engine.preview(IQRTConvertEngine::Everything);
            double warmPeak = 0;
            std::vector<double> times;
            for (int run = 0; run < runs; ++run) {
                change(&settings, c.edit, run);
                QElapsedTimer timer;
                timer.start();
                const QImage shown = engine.preview(stageOf(c.edit));
                times.push_back(timer.nsecsElapsed() / 1e6);
                if (shown.isNull())
                    return 1;
                onScreen = shown;
                // Both outputs exist after the second render; from then on nothing should grow.
                if (run == 1 || runs == 1)
                    warmPeak = peakMb();
            }
            out << size.name << "  " << qSetFieldWidth(6) << Qt::left << editName(c.edit) << qSetFieldWidth(0) << "  "
                << (c.proxy ? "proxy" : c.resized ? "1920w" : "full ") << "  "
                << QString::number(median(times), 'f', 1) << "  "
                << QString::number(*std::min_element(times.begin(), times.end()), 'f', 1) << "  "
                << QString::number(*std::max_element(times.begin(), times.end()), 'f', 1) << "  "
                << QString::number(warmPeak, 'f', 0) << " -> " << QString::number(peakMb(), 'f', 0);
            if (c.proxy)
                out << "  (one-time shrink " << QString::number(shrinkMs, 'f', 1) << " ms)";
            out << "\n";
            out.flush();
        }
    }
    return 0;
}
