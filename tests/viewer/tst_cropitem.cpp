// The crop rectangle item and the editing viewer that carries it.
#include "viewer/EditingGraphicsImageViewer.h"
#include "viewer/IQCropItem.h"
#include "ViewerTestSupport.h"
#include "tests/common/FailOnWarnings.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

using namespace tq_test;

namespace {

// A pixmap item at offset (0, 0) in a scene, with a crop item of minimum size 100 x 100.
struct CropFixture {
    // The scene owns the pixmap item that addPixmap returns and deletes it with itself, so the
    // fixture keeps plain pointers and has no destructor.
    QGraphicsScene scene;
    QGraphicsPixmapItem *pixmapItem;
    IQCropItem *crop;

    explicit CropFixture(QSize imageSize = QSize(400, 300))
    {
        pixmapItem = scene.addPixmap(QPixmap::fromImage(solidImage(imageSize, Qt::red)));
        crop = new IQCropItem(pixmapItem, QSize(100, 100));
    }
    // Sets the handle's position directly, with no mouse events involved. The point is the new
    // position in the handle's parent, not a distance, and the item may hold the handle back at a
    // limit.
    void drag(int position, QPointF to) { crop->handle(position)->setPos(to); }
    // toRect rounds to whole pixels, which is why a width of 200 * 16 / 9 = 355.56 appears as 356
    // in the ratio tests.
    QRect rect() const { return crop->cropRect().toRect(); }
};

// Delivers the event straight to the widget and returns once it has been handled, so results can
// be checked on the next line. The button argument names the one that caused the event and buttons
// those held after it: a move has no causing button, and a release of the last button has none
// held.
void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestCropItem : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    void newItemCoversImage();
    void handleLimits_data();
    void handleLimits();
    void interiorStopsAtBorders();
    void setCropRectMovesInside();
    void keepRatioEdges_data();
    void keepRatioEdges();
    void keepRatioCorners();
    void imageNarrowerThanMinimum();

    void viewerWithoutImage();
    void viewerCropRelay();
    void viewerHideBuildsFreshItem();
    void viewerHandleDragDoesNotPan();
    void handlesGrabAFewScreenPixels_data();
    void handlesGrabAFewScreenPixels();
    void faceItems();
};

void TestCropItem::newItemCoversImage()
{
    CropFixture f;
    QSignalSpy changes(f.crop, &IQCropItem::cropChanged);
    QCOMPARE(f.rect(), QRect(0, 0, 400, 300));
    // The spy is connected after construction, so this covers what follows: reading the rectangle
    // does not report a change.
    QCOMPARE(changes.count(), 0);
}

void TestCropItem::handleLimits_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRect>("expected");

    // A vertical edge takes only the x of the target, so the 40 is ignored. The opposite side
    // stays at 400, which leaves a width of 400 - 120 = 280.
    QTest::newRow("left-inward") << int(IQCropItem::LeftEdge) << QPointF(120, 40) << QRect(120, 0, 280, 300);
    // At x = 390 only 10 pixels would remain, so the edge stops where the minimum width of 100 is
    // reached: 400 - 100 = 300.
    QTest::newRow("left-past-right") << int(IQCropItem::LeftEdge) << QPointF(390, 0) << QRect(300, 0, 100, 300);
    QTest::newRow("left-outside") << int(IQCropItem::LeftEdge) << QPointF(-50, 0) << QRect(0, 0, 400, 300);
    QTest::newRow("right-past-left") << int(IQCropItem::RightEdge) << QPointF(10, 0) << QRect(0, 0, 100, 300);
    QTest::newRow("right-outside") << int(IQCropItem::RightEdge) << QPointF(900, 0) << QRect(0, 0, 400, 300);
    QTest::newRow("top-past-bottom") << int(IQCropItem::TopEdge) << QPointF(0, 290) << QRect(0, 200, 400, 100);
    QTest::newRow("bottom-above-top") << int(IQCropItem::BottomEdge) << QPointF(0, -50) << QRect(0, 0, 400, 100);
    QTest::newRow("bottom-inward") << int(IQCropItem::BottomEdge) << QPointF(77, 250) << QRect(0, 0, 400, 250);
    QTest::newRow("topleft-past-opposite") << int(IQCropItem::TopLeft) << QPointF(350, 250) << QRect(300, 200, 100, 100);
    // Both axes are limited on their own: x = 50 is held at the minimum width of 100, and y = 280
    // at 300 - 100 = 200.
    QTest::newRow("topright-small") << int(IQCropItem::TopRight) << QPointF(50, 280) << QRect(0, 200, 100, 100);
    QTest::newRow("bottomleft-inward") << int(IQCropItem::BottomLeft) << QPointF(150, 200) << QRect(150, 0, 250, 200);
    QTest::newRow("bottomright-past-opposite") << int(IQCropItem::BottomRight) << QPointF(20, 20) << QRect(0, 0, 100, 100);
    QTest::newRow("bottomright-inward") << int(IQCropItem::BottomRight) << QPointF(250, 180) << QRect(0, 0, 250, 180);
    QTest::newRow("bottomright-outside") << int(IQCropItem::BottomRight) << QPointF(500, 400) << QRect(0, 0, 400, 300);
}

void TestCropItem::handleLimits()
{
    QFETCH(int, handle);
    QFETCH(QPointF, to);
    QFETCH(QRect, expected);
    CropFixture f;
    QSignalSpy changes(f.crop, &IQCropItem::cropChanged);
    f.drag(handle, to);
    QCOMPARE(f.rect(), expected);
    // The two edge rows that drag outside and the last corner row end at the starting rectangle.
    // The number of signals is left open for them.
    if (expected != QRect(0, 0, 400, 300)) {
        // Moving one handle moves the others too, yet the whole drag must come out as one signal.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.last().at(0).toRect(), expected);
    }
    // every handle follows: the corners sit on the rectangle's corners
    const QRectF r(f.crop->handle(IQCropItem::Interior)->pos(),
                   static_cast<QGraphicsRectItem *>(f.crop->handle(IQCropItem::Interior))->rect().size());
    // An edge handle's position is the end its line starts from: the top right corner for the
    // right edge, the bottom left corner for the bottom edge. The interior's position and size
    // give the rectangle to compare with.
    QCOMPARE(f.crop->handle(IQCropItem::TopLeft)->pos(), r.topLeft());
    QCOMPARE(f.crop->handle(IQCropItem::BottomRight)->pos(), r.bottomRight());
    QCOMPARE(f.crop->handle(IQCropItem::RightEdge)->pos(), r.topRight());
    QCOMPARE(f.crop->handle(IQCropItem::BottomEdge)->pos(), r.bottomLeft());
}

void TestCropItem::interiorStopsAtBorders()
{
    CropFixture f;
    f.drag(IQCropItem::Interior, QPointF(50, 50)); // as large as the image: cannot move
    QCOMPARE(f.rect(), QRect(0, 0, 400, 300));

    f.crop->setCropRect(QRectF(50, 50, 200, 100), false);
    // The size stays 200 x 100 and only the place is limited: x = -30 becomes 0, and y = 500
    // becomes 300 - 100 = 200.
    f.drag(IQCropItem::Interior, QPointF(-30, 500));
    QCOMPARE(f.rect(), QRect(0, 200, 200, 100));
    // The opposite limits: x stops at 400 - 200 = 200 and y at 0, which puts the bottom right
    // handle at (400, 100).
    f.drag(IQCropItem::Interior, QPointF(700, -10));
    QCOMPARE(f.rect(), QRect(200, 0, 200, 100));
    QCOMPARE(f.crop->handle(IQCropItem::BottomRight)->pos(), QPointF(400, 100));
}

void TestCropItem::setCropRectMovesInside()
{
    CropFixture f;
    QSignalSpy changes(f.crop, &IQCropItem::cropChanged);
    // The rectangle would end at x = 500 and y = 350. It is moved back rather than cut, to 400 -
    // 200 = 200 and 300 - 100 = 200, with its size unchanged.
    f.crop->setCropRect(QRectF(300, 250, 200, 100), false);
    const QRect expected(200, 200, 200, 100);
    QCOMPARE(f.rect(), expected);
    // How many signals come is not fixed exactly, but none may show an intermediate rectangle: the
    // loop expects the final one from each.
    QVERIFY(changes.count() >= 2 && changes.count() <= 3);
    for (const auto &args : changes)
        QCOMPARE(args.at(0).toRect(), expected);
}

void TestCropItem::keepRatioEdges_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRect>("expected");

    // 16:9 on a 400 x 300 image; a vertical edge sets the height from the top edge down
    QTest::newRow("right-grows-height") << QRect(0, 0, 160, 90) << int(IQCropItem::RightEdge)
                                        << QPointF(320, 0) << QRect(0, 0, 320, 180);
    // From y = 100 there are 200 pixels down to the image bottom, so the width ends at 200 * 16 /
    // 9 = 355.56, rounded to 356, and the edge never gets to the requested 400.
    QTest::newRow("right-stops-at-bottom") << QRect(0, 100, 160, 90) << int(IQCropItem::RightEdge)
                                           << QPointF(400, 0) << QRect(0, 100, 356, 200);
    // The right side stays at 320, so the width is 160 and the height 160 * 9 / 16 = 90. That is
    // below the fixture's minimum height of 100, which does not hold the result back when the
    // ratio is kept.
    QTest::newRow("left-shrinks-height") << QRect(0, 0, 320, 180) << int(IQCropItem::LeftEdge)
                                         << QPointF(160, 0) << QRect(160, 0, 160, 90);
    // a horizontal edge sets the width from the left edge rightwards
    QTest::newRow("bottom-grows-width") << QRect(0, 0, 160, 90) << int(IQCropItem::BottomEdge)
                                        << QPointF(0, 180) << QRect(0, 0, 320, 180);
}

void TestCropItem::keepRatioEdges()
{
    QFETCH(QRect, start);
    QFETCH(int, handle);
    QFETCH(QPointF, to);
    QFETCH(QRect, expected);
    CropFixture f;
    // The ratio to keep is taken from the rectangle passed in, here 16:9 in each row. The drag
    // then has to work from that rectangle, so this call comes first.
    f.crop->setCropRect(start, true);
    f.drag(handle, to);
    QCOMPARE(f.rect(), expected);
}

void TestCropItem::keepRatioCorners()
{
    CropFixture f;
    f.crop->setCropRect(QRectF(0, 0, 160, 90), true);
    // The width alone decides: 320 * 9 / 16 = 180, although the target's y asks for 250.
    f.drag(IQCropItem::BottomRight, QPointF(320, 250)); // vertical movement is ignored
    QCOMPARE(f.rect(), QRect(0, 0, 320, 180));
    QCOMPARE(f.crop->handle(IQCropItem::TopLeft)->pos(), QPointF(0, 0));

    // bottom-left leftwards until the height would pass the image bottom
    f.crop->setCropRect(QRectF(240, 100, 160, 90), true);
    // A width of 400 would need a height of 225 and end at y = 325. The height is therefore held
    // at 200 and the width at 355.56, which leaves the left side near x = 44 instead of 0.
    f.drag(IQCropItem::BottomLeft, QPointF(0, 150));
    const QRect r = f.rect();
    // QRect::right() and bottom() give the last pixel inside, left + width - 1, so one is added to
    // get the border itself.
    QCOMPARE(r.right() + 1, 400);
    QCOMPARE(r.top(), 100);
    QCOMPARE(r.bottom() + 1, 300);
    QCOMPARE(r.width(), 356);
    // Checked on the handle as well because its position is not rounded: the right side must stay
    // exactly on the border while the left side gets a fraction.
    QCOMPARE(f.crop->handle(IQCropItem::RightEdge)->x(), 400.0);

    // free ratio again: the corner follows both axes
    f.crop->setCropRect(QRectF(0, 0, 160, 90), false);
    f.drag(IQCropItem::BottomRight, QPointF(320, 250));
    QCOMPARE(f.rect(), QRect(0, 0, 320, 250));
}

void TestCropItem::imageNarrowerThanMinimum()
{
    // The image is smaller than the minimum of 100, which would put the left side at 60 - 100 =
    // -40. The checks therefore ask only that the rectangle stays inside the image and leave its
    // exact size open.
    CropFixture f(QSize(60, 60));
    f.drag(IQCropItem::LeftEdge, QPointF(30, 0));
    const QRect r = f.rect();
    QVERIFY(r.x() >= 0);
    QVERIFY(r.width() <= 60);
    f.drag(IQCropItem::TopLeft, QPointF(50, 50));
    QVERIFY(f.rect().y() >= 0);
    QVERIFY(f.rect().height() <= 60);
}

// A crop rectangle before any image used to divide by the missing image's zero width.
void TestCropItem::viewerWithoutImage()
{
    EditingGraphicsImageViewer viewer;
    viewer.resize(400, 300);
    viewer.show();
    QSignalSpy changes(&viewer, &EditingGraphicsImageViewer::cropRectChanged);
    viewer.showCropRect(QRect(0, 0, 100, 100));
    viewer.setCropRect(QRect(0, 0, 100, 100), true);
    // Neither call may build an item or send a signal while there is no image to place the
    // rectangle on.
    QVERIFY(!viewer.cropRectItem());
    QCOMPARE(changes.count(), 0);
    QVERIFY(viewer.cropRect().isEmpty());

    viewer.showImage(solidPixmap(QSize(400, 300), Qt::red));
    QCOMPARE(viewer.cropRect(), QRect(0, 0, 400, 300)); // no crop item yet: the whole image
    // The rectangle asked for earlier was not kept for later use, so it has to be requested again
    // once there is an image.
    viewer.showCropRect(QRect(10, 20, 150, 120));
    QVERIFY(viewer.cropRectItem());
    QCOMPARE(changes.last().at(0).toRect(), QRect(10, 20, 150, 120));
    QCOMPARE(viewer.cropRect(), QRect(10, 20, 150, 120));
}

void TestCropItem::viewerCropRelay()
{
    EditingGraphicsImageViewer viewer;
    viewer.resize(400, 300);
    viewer.show();
    viewer.showImage(solidPixmap(QSize(800, 600), Qt::red));
    viewer.showCropRect(QRect(0, 0, 800, 600));
    IQCropItem *item = viewer.cropRectItem();
    QSignalSpy relayed(&viewer, &EditingGraphicsImageViewer::cropRectChanged);
    QSignalSpy own(item, &IQCropItem::cropChanged);
    // 700 + 300 and 500 + 200 pass the 800 x 600 image, so the rectangle moves back to (500, 400)
    // with its size kept.
    viewer.setCropRect(QRect(700, 500, 300, 200), true);
    QCOMPARE(viewer.cropRectItem(), item); // reused
    QCOMPARE(relayed.count(), own.count());
    // The viewer has to pass on each of the item's signals in the same order and with the same
    // rectangle, not just the final one. Both spies are connected at the same stage, so their
    // entries can be paired by index.
    for (int i = 0; i < own.count(); ++i)
        QCOMPARE(relayed.at(i).at(0), own.at(i).at(0));
    QCOMPARE(relayed.last().at(0).toRect(), QRect(500, 400, 300, 200));

    // a new image keeps the crop rectangle
    viewer.showImage(solidPixmap(QSize(800, 600), Qt::blue));
    QCOMPARE(viewer.cropRectItem(), item);
    QCOMPARE(viewer.cropRect(), QRect(500, 400, 300, 200));
}

void TestCropItem::viewerHideBuildsFreshItem()
{
    EditingGraphicsImageViewer viewer;
    viewer.resize(400, 300);
    viewer.show();
    viewer.showImage(solidPixmap(QSize(400, 300), Qt::red));
    // Leaves a kept 16:9 ratio behind in the item. The rest of the test shows that hiding drops it
    // together with the item.
    viewer.setCropRect(QRect(0, 0, 160, 90), true);
    viewer.hideCropRect();
    QVERIFY(!viewer.cropRectItem());
    viewer.hideCropRect(); // nothing left to hide
    QCOMPARE(viewer.cropRect(), QRect(0, 0, 400, 300));

    viewer.showCropRect(QRect(0, 0, 160, 90));
    QGraphicsItem *rightEdge = viewer.cropRectItem()->handle(IQCropItem::RightEdge);
    // Moved relative to its present position, so the test need not know where the image starts in
    // the scene. With the old ratio the height would have become 180; it stays 90.
    rightEdge->setPos(rightEdge->pos() + QPointF(160, 0));
    QCOMPARE(viewer.cropRect(), QRect(0, 0, 320, 90)); // the ratio is not kept any more
}

void TestCropItem::viewerHandleDragDoesNotPan()
{
    EditingGraphicsImageViewer viewer;
    viewer.resize(400, 300);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.showImage(solidPixmap(QSize(800, 600), Qt::red)); // shown at 0.5
    viewer.showCropRect(QRect(0, 0, 800, 600));
    QSignalSpy out(&viewer, &GraphicsImageViewer::draggedOut);
    QSignalSpy changes(&viewer, &EditingGraphicsImageViewer::cropRectChanged);
    const int h0 = viewer.horizontalScrollBar()->value();
    const int right = viewer.imageViewRect().right();
    QWidget *vp = viewer.viewport();
    // At scale 0.5 the picture fills the view, so one pixel left of its right side lies on the
    // right edge handle of a crop rectangle that covers the image.
    sendMouse(vp, QEvent::MouseButtonPress, QPoint(right - 1, 150), Qt::LeftButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseMove, QPoint(right - 51, 150), Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseMove, QPoint(right - 101, 150), Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseButtonRelease, QPoint(right - 101, 150), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(viewer.horizontalScrollBar()->value(), h0);
    QCOMPARE(out.count(), 0);
    QVERIFY(changes.count() >= 1);
    // 100 view pixels are 100 / 0.5 = 200 image pixels, so the width goes from 800 to 600. The
    // height is untouched.
    QCOMPARE(viewer.cropRect(), QRect(0, 0, 600, 600)); // 100 view pixels at scale 0.5

    // the shade is drawn outside the crop rectangle, the crop area stays clear
    const QColor inside = pixelAt(&viewer, QPoint(100, 150));
    // The crop area now ends about 100 view pixels left of the picture's side, so a point 30
    // pixels from that side is in the shade. Unshaded red would read 255 there.
    const QColor outside = pixelAt(&viewer, QPoint(right - 30, 150));
    QVERIFY(near(inside, Qt::red));
    QVERIFY(outside.red() < 200);
}

void TestCropItem::handlesGrabAFewScreenPixels_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPoint>("offset"); // screen pixels from the handle's point
    QTest::addColumn<QString>("moves");
    // 3200 x 2400 fitted into the view: about 1/11, where the pen's 4 units are a third of a
    // pixel and a corner's 32 units are 3 pixels below and right of its point.
    const QSize large(3200, 2400), small(400, 300);
    QTest::newRow("out-right-2-inside") << large << int(IQCropItem::RightEdge) << QPoint(-2, 50) << "right";
    // The offset counts from the handle's point, for the left edge its top end: two pixels left,
    // which is outside the rectangle, and 50 down along the edge.
    QTest::newRow("out-left-2-outside") << large << int(IQCropItem::LeftEdge) << QPoint(-2, 50) << "left";
    QTest::newRow("out-bottom-3-inside") << large << int(IQCropItem::BottomEdge) << QPoint(70, -3) << "bottom";
    QTest::newRow("out-corner-3-inside") << large << int(IQCropItem::BottomRight) << QPoint(-3, -3) << "bottomright";
    QTest::newRow("out-corner-3-outside") << large << int(IQCropItem::TopLeft) << QPoint(-3, -3) << "topleft";
    // Starts from the top left corner but goes far enough in to be clear of the handles. The
    // displayed rectangle is only about 145 x 109 pixels at this scale.
    QTest::newRow("out-centre") << large << int(IQCropItem::TopLeft) << QPoint(30, 25) << "interior";
    // At full size the corner keeps its 32 pixels below and right of its point.
    QTest::newRow("full-corner-20-inside") << small << int(IQCropItem::TopLeft) << QPoint(20, 20) << "topleft";
    QTest::newRow("full-right-3-inside") << small << int(IQCropItem::RightEdge) << QPoint(-3, 60) << "right";
    QTest::newRow("full-centre") << small << int(IQCropItem::TopLeft) << QPoint(80, 60) << "interior";
}

void TestCropItem::handlesGrabAFewScreenPixels()
{
    QFETCH(QSize, imageSize);
    QFETCH(int, handle);
    QFETCH(QPoint, offset);
    QFETCH(QString, moves);
    EditingGraphicsImageViewer viewer;
    // Small enough a view to show the large picture at under 1/10, large enough for the small one.
    viewer.resize(imageSize.width() > 1000 ? QSize(300, 240) : QSize(500, 400));
    // Without this the 400 x 300 picture would be enlarged to fill the 500 x 400 view, and the
    // full-size rows need it at exactly 1:1.
    viewer.setExpandImage(false);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.showImage(solidPixmap(imageSize, Qt::red));
    // The middle half of the image leaves room on all sides, so the short drag below cannot run
    // into a border and hide which handle was grabbed.
    const QRect start(imageSize.width() / 4, imageSize.height() / 4, imageSize.width() / 2, imageSize.height() / 2);
    viewer.showCropRect(start);
    QVERIFY2(viewer.viewScale() < 0.1 || viewer.viewScale() == 1.0, qPrintable(QString::number(viewer.viewScale())));

    QWidget *vp = viewer.viewport();
    // The offset is added after mapping to the view, so it stays in screen pixels whatever the
    // scale is.
    const QPoint from = viewer.mapFromScene(viewer.cropRectItem()->handle(handle)->scenePos()) + offset;
    // The drag goes both left and up, so a corner shows up as two moved sides and an edge as one.
    const QPoint to = from + QPoint(-12, -10);
    sendMouse(vp, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(vp, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);

    const QRect r = viewer.cropRect();
    const bool left = r.left() != start.left(), right = r.right() != start.right();
    const bool top = r.top() != start.top(), bottom = r.bottom() != start.bottom();
    QString moved;
    // Four moved sides with an unchanged size mean the whole rectangle was shifted. Otherwise the
    // name is put together with the vertical part first, which gives the same spelling as the
    // rows, for example bottomright.
    if (left && right && top && bottom && r.size() == start.size())
        moved = QStringLiteral("interior");
    else
        moved = QString(top ? "top" : "") + (bottom ? "bottom" : "") + (left ? "left" : "") + (right ? "right" : "");
    QVERIFY2(moved == moves, qPrintable(QStringLiteral("%1 moved: %2 at scale %3 -> %4,%5 %6x%7")
                                            .arg(moves, moved).arg(QString::number(viewer.viewScale()))
                                            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
}

void TestCropItem::faceItems()
{
    EditingGraphicsImageViewer viewer;
    viewer.resize(400, 300);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.setFaceRects({QRect(10, 10, 20, 20)}); // no image: nothing
    QVERIFY(viewer.faceRectItems().isEmpty());

    viewer.showImage(solidPixmap(QSize(400, 300), Qt::red));
    viewer.setFaceRects({QRect(10, 10, 20, 20), QRect(200, 100, 50, 50)});
    // The 20 x 20 face at (10, 10) comes back larger by 2 pixels on each side: 10 - 2 = 8 and 20 +
    // 2 * 2 = 24.
    QCOMPARE(viewer.faceRectangles().first(), QRect(8, 8, 24, 24));
    IQGraphicsRectItem *first = viewer.faceRectItems().first();
    // The item's rectangle is in the pixmap item's coordinates, where the picture starts at
    // offset() and not at zero, so the face rectangle has to be shifted by it.
    const QPointF offset = static_cast<QGraphicsPixmapItem *>(first->parentItem())->offset();
    QCOMPARE(first->rect(), QRectF(8, 8, 24, 24).translated(offset));
    QVERIFY(!first->isVisible());

    // Qt delivers no mouse events to hidden items, so the double click below needs the items
    // visible first.
    viewer.setFaceItemsVisible(true, -1);
    QSignalSpy clicked(&viewer, &EditingGraphicsImageViewer::faceItemDoubleClicked);
    IQGraphicsRectItem *second = viewer.faceRectItems().at(1);
    const QPoint at = viewer.mapFromScene(second->sceneBoundingRect().center());
    sendMouse(viewer.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewer.viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), 1);
    QCOMPARE(clicked.first().at(1).toInt(), 1);
    QVERIFY(second->isHighlighted());
    QVERIFY(!first->isHighlighted());

    viewer.zoomToFace(0); // 24 pixels fill the height, up to the largest scale
    // Filling the height would take 300 / 24 = 12.5, which is cut to the largest scale of 10.
    QCOMPARE(viewer.viewScale(), 10.0);
    QCOMPARE(viewer.fitMode(), FitFree);

    QPointer<IQGraphicsRectItem> gone = first;
    viewer.showImage(solidPixmap(QSize(400, 300), Qt::blue));
    QVERIFY(viewer.faceRectItems().isEmpty());
    QVERIFY(viewer.faceRectangles().isEmpty());
    // The lists are empty at once, but objects waiting for deferred deletion live until that event
    // is handled. No event loop runs here, so the test sends it by hand before asking whether the
    // item is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
}

QTEST_MAIN(TestCropItem)
#include "tst_cropitem.moc"
