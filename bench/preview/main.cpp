// tarvelo-preview-bench: median time of one live-preview render on the editing page's engine, per
// change stage, for photo-sized pictures. A development tool; not part of the product.
// usage: tarvelo-preview-bench [runs]
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "core/model/IQConvertSettings.h"
#include "core/convert/IQRTConvertEngine.h"

namespace {

QImage photo(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, QColor::fromHsv(30, 180, 230));
    g.setColorAt(1, QColor::fromHsv(200, 200, 90));
    p.fillRect(img.rect(), g);
    QRandomGenerator rng(42);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 200; ++k) {
        p.setBrush(QColor::fromHsv(rng.bounded(360), rng.bounded(255), rng.bounded(255), 160));
        p.drawEllipse(QPoint(rng.bounded(width), rng.bounded(height)), rng.bounded(width / 10) + 10,
                      rng.bounded(height / 10) + 10);
    }
    return img;
}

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

// A change of the kind the stage stands for, so every run really has something new to draw.
void change(IQConvertSettings *s, int stage, int run)
{
    switch (stage) {
    case IQRTConvertEngine::ResizeChanged:
        s->resizeWidth = 1900 + run;
        break;
    case IQRTConvertEngine::RotateChanged:
        s->rotation = run % 2 ? 1 : 2;
        break;
    case IQRTConvertEngine::DecorationChanged:
        s->text = QStringLiteral("Tarvelo %1").arg(run);
        break;
    default:
        s->flipHorizontal = run % 2;
        break;
    }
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
    const struct { const char *name; int w; int h; } sizes[] = {{"12MP", 4000, 3000}, {"24MP", 6000, 4000}};
    // resized: the resize module shrinks to 1920 wide; proxy: what a preview drawn from a copy of
    // at most 2560 pixels a side would cost (the page does not do this).
    const struct { int stage; bool resized; bool proxy; } cases[] = {
        {2, true, false}, {4, true, false}, {16, true, false}, {30, true, false},
        {4, false, false}, {16, false, false}, {4, false, true}, {16, false, true}};
    out << "size  stage  resize  median_ms  min_ms  max_ms  (runs " << runs << ")\n";
    for (const auto &size : sizes) {
        const QImage source = photo(size.w, size.h);
        for (const auto &c : cases) {
            IQConvertSettings settings;
            typicalSettings(&settings);
            settings.resizeEnabled = c.resized;
            IQRTConvertEngine engine(&settings);
            QElapsedTimer shrink;
            shrink.start();
            const QImage input = c.proxy ? source.scaled(2560, 2560, Qt::KeepAspectRatio, Qt::SmoothTransformation) : source;
            const double shrinkMs = c.proxy ? shrink.nsecsElapsed() / 1e6 : 0;
            engine.setImage(input);
            engine.preview(IQRTConvertEngine::Everything); // the first render always starts from the source
            std::vector<double> times;
            for (int run = 0; run < runs; ++run) {
                change(&settings, c.stage, run);
                QElapsedTimer timer;
                timer.start();
                const QImage shown = engine.preview(c.stage);
                times.push_back(timer.nsecsElapsed() / 1e6);
                if (shown.isNull())
                    return 1;
            }
            out << size.name << "  " << c.stage << "  " << (c.proxy ? "proxy" : c.resized ? "1920w" : "full ") << "  "
                << QString::number(median(times), 'f', 1) << "  "
                << QString::number(*std::min_element(times.begin(), times.end()), 'f', 1) << "  "
                << QString::number(*std::max_element(times.begin(), times.end()), 'f', 1);
            if (c.proxy)
                out << "  (one-time shrink " << QString::number(shrinkMs, 'f', 1) << " ms)";
            out << "\n";
            out.flush();
        }
    }
    return 0;
}
