// The image frame: zoom actions follow the viewer's fit mode and scale, and the zoom slider and
// the viewer's scale follow each other without echo.
#include "edit/IQImageFrame.h"
#include "viewer/ImageViewerWidget.h"
#include "viewer/widgets/QDoubleSlider.h"
#include "tests/common/FailOnWarnings.h"

#include <QAction>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Puts an image frame together with a zoom slider and four zoom actions, then changes one part and
// reads the others. The cases that need widgets build a fresh Frame, so no picture or zoom carries
// over between them. A zoom may start in the frame, the viewer or the slider. The pixmapReady
// cases go another way: they compare buffer addresses to show that a picture was passed on without
// a conversion.
class tst_ImageFrame : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void sliderIdleWithoutImage();
    void closeImageDisablesActions();
    void secondCreateViewerKeepsFirst();
    void actionsFollowZoomState();
    void sliderAndViewerInStep();
    void pixmapReadyNeedsNoConversion_data();
    void pixmapReadyNeedsNoConversion();
    void readyPictureIsShownAsItIs();
};

namespace {
struct Frame {
    Frame()
    {
        frame.resize(400, 300);
        // Installed before createViewer(): the frame now owns the layout, and a widget added to it
        // becomes the frame's child, where viewer() looks.
        frame.setLayout(layout);
        frame.createViewer(layout);
        frame.setZoomSlider(&slider);
        frame.actualSizeAction = &actual;
        frame.fitAction = &fit;
        frame.zoomInAction = &in;
        frame.zoomOutAction = &out;
        frame.show();
    }
    ImageViewerWidget *viewer() { return frame.findChild<ImageViewerWidget *>(); }
    // Twice the frame's 400 x 300 in both directions, so fitting shrinks it to about half or less
    // and cannot coincide with actual size.
    QImage picture() const
    {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
    IQImageFrame frame;
    QVBoxLayout *layout = new QVBoxLayout;
    QDoubleSlider slider;
    QAction actual, fit, in, out;
};
} // namespace

void tst_ImageFrame::sliderIdleWithoutImage()
{
    Frame f;
    QSignalSpy zooms(f.viewer(), &ImageViewerWidget::scaleChanged);
    // The range holds both 2.0 and the 3.0 emitted below, so a slider that stays put was left
    // alone and not stopped by a bound.
    f.slider.setRange(0.1, 4.0);
    f.slider.setValue(2.0);
    QCOMPARE(zooms.size(), 0);
    const double before = f.slider.value();
    emit f.viewer()->scaleChanged(3.0);
    QCOMPARE(f.slider.value(), before);
}

void tst_ImageFrame::closeImageDisablesActions()
{
    Frame f;
    f.frame.showImage(f.picture());
    // Which of the two is on depends on the zoom the picture opens with. Without this check the
    // test would also pass if the actions were never enabled.
    QVERIFY(f.actual.isEnabled() || f.fit.isEnabled());
    f.frame.closeImage();
    QVERIFY(f.frame.image().isNull());
    // A refresh after closing must not switch anything back on for the null image.
    f.frame.updateZoomAction();
    for (QAction *a : {&f.actual, &f.fit, &f.in, &f.out})
        QVERIFY(!a->isEnabled());
}

void tst_ImageFrame::secondCreateViewerKeepsFirst()
{
    Frame f;
    ImageViewerWidget *first = f.viewer();
    QVBoxLayout other;
    f.frame.createViewer(&other);
    QCOMPARE(f.frame.findChildren<ImageViewerWidget *>().size(), 1);
    QCOMPARE(f.viewer(), first);
    QCOMPARE(other.count(), 0);
}

// States seen here: 0 is fitted, 1 actual size, 2 between the limits, 3 the largest scale. An
// action that would change nothing is off.
void tst_ImageFrame::actionsFollowZoomState()
{
    Frame f;
    f.frame.showImage(f.picture());
    f.frame.zoomFit();
    QCOMPARE(f.frame.zoomState(), 0);
    QVERIFY(!f.fit.isEnabled() && !f.out.isEnabled() && f.actual.isEnabled() && f.in.isEnabled());
    f.frame.zoomActual();
    QCOMPARE(f.frame.zoomState(), 1);
    QVERIFY(!f.actual.isEnabled() && f.fit.isEnabled() && f.in.isEnabled() && f.out.isEnabled());

    ImageViewerWidget *v = f.viewer();
    // Here the smallest scale is the fitting one, which the viewer reports as fit to window.
    v->slotZoom((v->minScale() + v->maxScale()) / 2);
    // The viewer reports the scale before it settles its fit mode.
    f.frame.updateZoomAction();
    QCOMPARE(f.frame.zoomState(), 2);
    QVERIFY(f.in.isEnabled() && f.out.isEnabled() && f.fit.isEnabled() && f.actual.isEnabled());
    v->slotZoom(v->maxScale());
    f.frame.updateZoomAction();
    QCOMPARE(f.frame.zoomState(), 3);
    QVERIFY(!f.in.isEnabled() && f.out.isEnabled());
}

void tst_ImageFrame::sliderAndViewerInStep()
{
    Frame f;
    f.frame.showImage(f.picture());
    ImageViewerWidget *v = f.viewer();
    QVERIFY(qAbs(f.slider.minimum() - v->minScale()) < 1e-3);
    QVERIFY(qAbs(f.slider.maximum() - v->maxScale()) < 1e-3);

    // The viewer moves the slider silently...
    QSignalSpy moved(&f.slider, qOverload<double>(&QDoubleSlider::valueChanged));
    v->slotZoom(v->maxScale());
    // A valueChanged here would zoom the viewer again, so the slider has to move without one.
    QCOMPARE(moved.size(), 0);
    QVERIFY(qAbs(f.slider.value() - v->viewScale()) < 1e-3);

    // ...and the slider drives the viewer.
    const double target = (v->minScale() + v->maxScale()) / 2;
    // The midpoint differs from the largest scale just set, so this is a real change that must
    // reach the viewer.
    f.slider.setValue(target);
    QVERIFY(qAbs(v->viewScale() - target) < 1e-3);
}

void tst_ImageFrame::pixmapReadyNeedsNoConversion_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("rgb32") << int(QImage::Format_RGB32) << false;
    QTest::newRow("argb32-half-transparent") << int(QImage::Format_ARGB32) << true;
    QTest::newRow("argb32-opaque") << int(QImage::Format_ARGB32) << false;
    QTest::newRow("argb32pm") << int(QImage::Format_ARGB32_Premultiplied) << true;
    QTest::newRow("gray8") << int(QImage::Format_Grayscale8) << false;
    QTest::newRow("indexed8") << int(QImage::Format_Indexed8) << false;
    QTest::newRow("mono") << int(QImage::Format_Mono) << false;
    QTest::newRow("rgba64-half-transparent") << int(QImage::Format_RGBA64) << true;
    QTest::newRow("rgb888") << int(QImage::Format_RGB888) << false;
}

// The view takes a ready picture without converting it on the GUI thread, and draws the same as
// from the picture itself.
void tst_ImageFrame::pixmapReadyNeedsNoConversion()
{
    QFETCH(int, format);
    QFETCH(bool, transparent);
    // 61 pixels leave padding at the end of a scan line in narrow formats: Grayscale8 uses 61 of
    // 64 bytes, RGB888 183 of 184.
    QImage image(61, 40, QImage::Format_ARGB32);
    image.fill(qRgb(20, 200, 90));
    QPainter painter(&image);
    // Source mode writes alpha 100 into the image; the default mode would blend the colour onto
    // the opaque green and leave nothing transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(10, 5, 30, 20, transparent ? QColor(200, 30, 30, 100) : QColor(200, 30, 30));
    painter.end();
    image = image.convertToFormat(QImage::Format(format), Qt::ThresholdDither);

    const QImage ready = IQImageFrame::pixmapReady(image, IQImageFrame::pixmapFormats());
    const QPixmap pixmap = QPixmap::fromImage(ready, Qt::NoOpaqueDetection);
    // Equal addresses mean that the pixmap took over the buffer itself; equal pixels alone would
    // not show this. constBits() is used because bits() could detach and copy.
    QCOMPARE(pixmap.toImage().constBits(), ready.constBits());
    const QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn, QPixmap::fromImage(image).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Already as a pixmap keeps it: the picture itself.
    QCOMPARE(IQImageFrame::pixmapReady(ready, IQImageFrame::pixmapFormats()).constBits(), ready.constBits());
}

void tst_ImageFrame::readyPictureIsShownAsItIs()
{
    Frame f;
    QImage image(300, 200, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 200, 128));
    const QImage ready = IQImageFrame::pixmapReady(image, IQImageFrame::pixmapFormats());
    f.frame.showImage(image, ready);
    QCOMPARE(f.frame.image(), image);
    QCOMPARE(f.frame.image().format(), QImage::Format_ARGB32);
    // The viewer holds the ready buffer, while the frame still returns the ARGB32 original.
    QCOMPARE(f.viewer()->currentImage().constBits(), ready.constBits());
    QVERIFY(f.fit.isEnabled() || f.frame.zoomState() == 0);
    // A ready form that does not fit the picture is not used.
    f.frame.showImage(image, QImage(10, 10, QImage::Format_RGB32));
    QCOMPARE(f.viewer()->currentImage().size(), image.size());
}

QTEST_MAIN(tst_ImageFrame)
#include "tst_imageframe.moc"
