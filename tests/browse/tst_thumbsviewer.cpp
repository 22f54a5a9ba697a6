// The thumbnail grid: which rows are decoded and in what order, error tiles, removal (also while a
// removal is already running), input events and the signals the page listens to.
#include "browse/IQThumbsViewer.h"
#include "tests/common/FailOnWarnings.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

// What the fake entries did, shared by all entries of one list.
struct Journal {
    QList<int> decoded;                      // row numbers, in decoding order
    std::function<void(int row)> onDecode;   // runs inside a decode, like a slow decoder's events
};

// An entry that draws a plain picture (or none) and notes every decode.
class FakeItem : public IQThumbnailItem
{
public:
    FakeItem(int number, Journal *journal, bool fails = false)
        : number(number), journal(journal), fails(fails),
          identifier(QStringLiteral("id-%1").arg(number)), name(QStringLiteral("tile-%1.png").arg(number))
    {
    }
    QImage thumbnail(QSize size) override
    {
        journal->decoded << number;
        if (journal->onDecode)
            journal->onDecode(number);
        if (fails)
            return {};
        QImage img(size.width(), size.height() / 2, QImage::Format_ARGB32);
        img.fill(Qt::green);
        return img;
    }
    QString displayName() override { return name; }
    QString fileName() override { return name; }
    QString id() override { return identifier; }

    const int number;
    Journal *journal;
    const bool fails;
    const QString identifier;
    const QString name;
};

IQThumbnailItemList fakeItems(int count, Journal *journal, int first = 0, std::function<bool(int)> fails = {})
{
    IQThumbnailItemList list;
    for (int i = first; i < first + count; ++i)
        list << std::make_shared<FakeItem>(i, journal, fails && fails(i));
    return list;
}

QList<int> span(int from, int to)
{
    QList<int> out;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        out << i;
    return out;
}

QModelIndex viewIndex(IQThumbsViewer *view, int row) { return view->model()->index(row, 0); }

QStringList names(IQThumbsViewer *view)
{
    QStringList out;
    for (int row = 0; row < view->count(); ++row)
        out << view->modelItem(row)->text();
    return out;
}

QStringList tileNames(const QList<int> &numbers)
{
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("tile-%1.png").arg(n);
    return out;
}

// Rows and map entries belong together: every row's identifier leads to its own entry.
bool rowsMatchEntries(IQThumbsViewer *view)
{
    const IQThumbnailItemList all = view->items(false);
    if (all.size() != view->count())
        return false;
    for (int row = 0; row < view->count(); ++row) {
        const QString id = view->modelItem(row)->data(IQThumbsViewer::IdRole).toString();
        const IQThumbnailItemPtr item = view->itemById(id);
        if (!item || item != all.at(row) || item->displayName() != view->modelItem(row)->text())
            return false;
    }
    return true;
}

QIcon decoration(IQThumbsViewer *view, int row)
{
    return qvariant_cast<QIcon>(view->modelItem(row)->data(Qt::DecorationRole));
}

QRgb decorationPixel(IQThumbsViewer *view, int row, QPoint at)
{
    return decoration(view, row).pixmap(QSize(120, 120)).toImage().pixel(at);
}

void select(IQThumbsViewer *view, const QList<int> &rows)
{
    view->selectionModel()->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(viewIndex(view, row), QItemSelectionModel::Select);
}

// Tile geometry of the offscreen platform, learnt once from a probe list.
struct Grid {
    QSize viewSizeFor(int tileRows) const
    {
        // Rows of tiles 0 .. tileRows-1 have their test point (just below the tile) inside the
        // viewport, the next row has not.
        const int viewportHeight = top + (tileRows - 1) * pitchY + tileHeight + 2;
        return QSize(viewportWidth + frameWidth, viewportHeight + frameHeight);
    }
    int top = 0, pitchY = 0, tileHeight = 0, viewportWidth = 0, frameWidth = 0, frameHeight = 0;
};

} // namespace

class TestThumbsViewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        loadingIcon = solidIcon(QStringLiteral("loading.png"), Qt::blue);
        errorIcon = solidIcon(QStringLiteral("error.png"), Qt::red);

        IQThumbsViewer probe;
        probe.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        probe.resize(1000, 700);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        Journal journal;
        probe.addItems(fakeItems(40, &journal));
        const QRect r0 = probe.visualRect(viewIndex(&probe, 0));
        const QRect r1 = probe.visualRect(viewIndex(&probe, 1));
        int cols = 0;
        while (probe.visualRect(viewIndex(&probe, cols)).top() == r0.top())
            ++cols;
        QVERIFY(cols > 4);
        const int pitchX = r1.left() - r0.left();
        grid.top = r0.top();
        grid.pitchY = probe.visualRect(viewIndex(&probe, cols)).top() - r0.top();
        grid.tileHeight = r0.height();
        grid.viewportWidth = r0.left() + 4 * pitchX + pitchX / 2;
        grid.frameWidth = probe.width() - probe.viewport()->width();
        grid.frameHeight = probe.height() - probe.viewport()->height();
    }

    // Every list starts as if nothing had been scrolled before (the last scroll value is shared).
    void init()
    {
        failOnUnexpectedWarnings();
        IQThumbsViewer().loadVisibleThumbs(0);
    }

    void firstPassCoversTheVisibleRowsAndThreeTimesMoreBelow_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last");
        QTest::newRow("1000-rows") << 1000 << 76;
        QTest::newRow("30-rows-clipped") << 30 << 29;
        QTest::newRow("20-rows-all-visible") << 20 << 19;
    }
    void firstPassCoversTheVisibleRowsAndThreeTimesMoreBelow()
    {
        QFETCH(int, count);
        QFETCH(int, last);
        Journal journal;
        auto view = gridView(5);
        view->addItems(fakeItems(count, &journal));
        QCOMPARE(view->firstVisibleRow(), 0);
        QCOMPARE(view->lastVisibleRow(), 19);
        QCOMPARE(journal.decoded, span(0, last));
        QTest::qWait(20);
        QCOMPARE(journal.decoded, span(0, last));
        if (last + 1 < count) {
            QVERIFY(!view->modelItem(last + 1)->data(IQThumbsViewer::ThumbLoadedRole).toBool());
            QVERIFY(!view->modelItem(last + 1)->data(Qt::ToolTipRole).isValid());
        }
    }

    void scrollingUpLoadsAboveFromTheBottom()
    {
        Journal journal;
        auto view = gridView(5);
        view->addItems(fakeItems(1000, &journal));
        QScrollBar *bar = view->verticalScrollBar();
        bar->setValue(bar->maximum());
        journal.decoded.clear();

        bar->setValue(contentTop(view.get(), 400));
        QCOMPARE(view->firstVisibleRow(), 400);
        QCOMPARE(view->lastVisibleRow(), 419);
        // 3 x 19 rows above the first visible row, 10 below the last, walked upwards.
        QCOMPARE(journal.decoded, span(429, 343));
    }

    void fastScrollHandsOverToOneFreshPass()
    {
        Journal journal;
        auto view = gridView(5);
        view->addItems(fakeItems(1000, &journal));
        QScrollBar *bar = view->verticalScrollBar();
        const int far = contentTop(view.get(), 600);
        bool armed = true;
        journal.onDecode = [&](int) {
            if (std::exchange(armed, false))
                bar->setValue(far);
        };
        journal.decoded.clear();
        bar->setValue(contentTop(view.get(), 200));
        // The pass at row 200 stops after the file in hand; a queued pass covers rows 600 to 676.
        QTRY_COMPARE(journal.decoded.size(), 1 + 77);
        QTest::qWait(20);
        QCOMPARE(journal.decoded, QList<int>{200} + span(600, 676));
    }

    void errorTilesAreMarkedAndNeverRetried()
    {
        Journal journal;
        auto view = gridView(2);
        view->setLoadingIcon(loadingIcon);
        view->setErrorIcon(errorIcon);
        view->addItems(fakeItems(60, &journal, 0, [](int i) { return i % 3 == 1; }));
        QCOMPARE(journal.decoded, span(0, 28));

        // A picture sits at the top of its tile, centred in a 100 x 100 box 10 pixels from the left.
        QCOMPARE(decorationPixel(view.get(), 0, QPoint(60, 50)), qRgb(0, 255, 0));
        QCOMPARE(qAlpha(decorationPixel(view.get(), 0, QPoint(60, 10))), 0);
        QCOMPARE(qAlpha(decorationPixel(view.get(), 0, QPoint(5, 50))), 0);
        QCOMPARE(view->modelItem(0)->toolTip(), QStringLiteral("tile-0.png"));

        QCOMPARE(decorationPixel(view.get(), 1, QPoint(60, 50)), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(decorationPixel(view.get(), 1, QPoint(5, 50))), 0);
        QCOMPARE(view->modelItem(1)->toolTip(), QStringLiteral("tile-1.png"));
        QVERIFY(view->modelItem(1)->data(IQThumbsViewer::ThumbLoadedRole).toBool());

        QCOMPARE(decorationPixel(view.get(), 40, QPoint(60, 50)), qRgb(0, 0, 255));
        QVERIFY(view->modelItem(40)->toolTip().isEmpty());

        QScrollBar *bar = view->verticalScrollBar();
        bar->setValue(bar->maximum());
        bar->setValue(0);
        QTest::qWait(20);
        QCOMPARE(journal.decoded.toVector().size(), QSet<int>(journal.decoded.cbegin(), journal.decoded.cend()).size());
        QVERIFY(journal.decoded.contains(59));
        QCOMPARE(decorationPixel(view.get(), 1, QPoint(60, 50)), qRgb(255, 0, 0));
    }

    void emptyListLoadsNothing()
    {
        auto view = gridView(5);
        QCOMPARE(view->firstVisibleRow(), -1);
        view->loadVisibleThumbs(0);
        view->loadVisibleThumbs(400);
        QCOMPARE(view->count(), 0);
    }

    void addingProcessesEventsEveryHundredRows()
    {
        Journal journal;
        auto view = gridView(2);
        QSignalSpy counts(view.get(), &IQThumbsViewer::countChanged);
        // Notes the row count each time events are processed, then waits for the next round.
        QList<int> seen;
        std::function<void()> probe = [&] {
            seen << view->count();
            if (seen.size() < 3)
                QMetaObject::invokeMethod(view.get(), probe, Qt::QueuedConnection);
        };
        QMetaObject::invokeMethod(view.get(), probe, Qt::QueuedConnection);
        view->addItems(fakeItems(250, &journal));
        QCOMPARE(seen.mid(0, 2), (QList<int>{100, 200}));
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.first().first().toInt(), 250);
        QCOMPARE(journal.decoded.first(), 0);
    }

    void addingSelectsTheFirstTileOnlyWithoutSelection()
    {
        Journal journal;
        auto view = gridView(2);
        QSignalSpy selections(view.get(), &IQThumbsViewer::selectionCountChanged);
        view->addItems(fakeItems(5, &journal));
        QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList{viewIndex(view.get(), 0)});
        QCOMPARE(view->currentIndex(), viewIndex(view.get(), 0));
        QCOMPARE(selections.last().first().toInt(), 1);

        select(view.get(), {3});
        view->addItems(fakeItems(5, &journal, 5));
        QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList{viewIndex(view.get(), 3)});
        QCOMPARE(view->selectedItems().first()->displayName(), QStringLiteral("tile-3.png"));
        QVERIFY(rowsMatchEntries(view.get()));
    }

    void removeSelected_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("callback");
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<QList<int>>("remaining");

        QTest::newRow("three-from-the-bottom") << QList<int>{5, 2, 7} << "keep-going" << QList<int>{7, 5, 2}
                                               << QList<int>{0, 1, 3, 4, 6, 8, 9};
        QTest::newRow("refused-second") << QList<int>{2, 5, 7} << "refuse-second" << QList<int>{7, 5}
                                        << QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9};
        QTest::newRow("stop-after-second") << QList<int>{2, 5, 7} << "stop-second" << QList<int>{7, 5}
                                           << QList<int>{0, 1, 2, 3, 4, 6, 8, 9};
        QTest::newRow("everything") << span(0, 9) << "none" << QList<int>{} << QList<int>{};
        QTest::newRow("nothing-selected") << QList<int>{} << "keep-going" << QList<int>{} << span(0, 9);
    }
    void removeSelected()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QString, callback);
        QFETCH(QList<int>, asked);
        QFETCH(QList<int>, remaining);

        Journal journal;
        auto view = gridView(2);
        view->addItems(fakeItems(10, &journal));
        select(view.get(), selected);
        QSignalSpy counts(view.get(), &IQThumbsViewer::countChanged);
        QSignalSpy selections(view.get(), &IQThumbsViewer::selectionCountChanged);

        QList<int> seen;
        QList<int> positions;
        IQRemoveFilter filter;
        if (callback != QLatin1String("none")) {
            filter = [&](IQThumbnailItemPtr item, int position, bool *stop) {
                seen << static_cast<FakeItem *>(item.get())->number;
                positions << position;
                if (callback == QLatin1String("refuse-second") && position == 1)
                    return false;
                if (callback == QLatin1String("stop-second") && position == 1)
                    *stop = true;
                return true;
            };
        }
        std::weak_ptr<IQThumbnailItem> gone = view->itemById(QStringLiteral("id-%1").arg(selected.value(0, 0)));
        view->removeSelected(filter);

        QCOMPARE(seen, asked);
        QCOMPARE(positions.size(), asked.size());
        for (int i = 0; i < positions.size(); ++i)
            QCOMPARE(positions.at(i), i);
        QCOMPARE(names(view.get()), tileNames(remaining));
        QVERIFY(rowsMatchEntries(view.get()));
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.first().first().toInt(), remaining.size());
        QCOMPARE(selections.size(), 1);
        QCOMPARE(selections.first().first().toInt(), view->selectedCount());
        if (!remaining.contains(selected.value(0, 0)))
            QVERIFY(gone.expired());
    }

    // Removal processes events between rows; whatever arrives meanwhile must not make it take
    // other rows than the ones selected when it began.
    void removalStaysRightWhileEventsArrive_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QList<int>>("remaining");
        const QList<int> kept{0, 1, 3, 4, 6, 8, 9};
        QTest::newRow("remove-clicked-again") << "remove" << kept;
        QTest::newRow("remove-called-from-callback") << "nested" << kept;
        QTest::newRow("files-added") << "add" << kept + QList<int>{10, 11, 12};
        QTest::newRow("scrolled") << "scroll" << kept;
    }
    void removalStaysRightWhileEventsArrive()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QList<int>, remaining);

        Journal journal;
        auto view = gridView(1);
        view->addItems(fakeItems(10, &journal));
        select(view.get(), {2, 5, 7});
        IQThumbsViewer *v = view.get();
        IQRemoveFilter filter;
        if (meanwhile == QLatin1String("remove")) {
            QMetaObject::invokeMethod(v, [v] { v->removeSelected({}); }, Qt::QueuedConnection);
        } else if (meanwhile == QLatin1String("add")) {
            QMetaObject::invokeMethod(v, [v, &journal] { v->addItems(fakeItems(3, &journal, 10)); },
                                      Qt::QueuedConnection);
        } else if (meanwhile == QLatin1String("scroll")) {
            QMetaObject::invokeMethod(v, [v] { v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum()); },
                                      Qt::QueuedConnection);
        } else {
            filter = [v](IQThumbnailItemPtr, int position, bool *) {
                if (position == 0)
                    v->removeSelected({});
                return true;
            };
        }
        QSignalSpy counts(v, &IQThumbsViewer::countChanged);
        v->removeSelected(filter);
        QTest::qWait(20);

        QCOMPARE(names(v), tileNames(remaining));
        QVERIFY(rowsMatchEntries(v));
        QCOMPARE(counts.last().first().toInt(), remaining.size());
    }

    void removingEverythingReportsZero()
    {
        Journal journal;
        auto view = gridView(2);
        view->addItems(fakeItems(3, &journal));
        view->selectAll();
        QSignalSpy counts(view.get(), &IQThumbsViewer::countChanged);
        view->removeSelected({});
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.first().first().toInt(), 0);
        QVERIFY(view->items(false).isEmpty());
        QVERIFY(view->selectedItems().isEmpty());
        QCOMPARE(view->firstVisibleRow(), -1);
    }

    void doubleClickReportsASingleSelectedTile_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("reported");
        QTest::newRow("plain") << QList<int>{0} << 4 << Qt::KeyboardModifiers() << 4;
        QTest::newRow("two-others-selected") << QList<int>{1, 2} << 6 << Qt::KeyboardModifiers() << 6;
        QTest::newRow("shift-extends") << QList<int>{1} << 3 << Qt::KeyboardModifiers(Qt::ShiftModifier) << -1;
    }
    void doubleClickReportsASingleSelectedTile()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, clicked);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, reported);

        Journal journal;
        auto view = gridView(2);
        view->addItems(fakeItems(8, &journal));
        select(view.get(), before);
        view->selectionModel()->setCurrentIndex(viewIndex(view.get(), before.first()), QItemSelectionModel::NoUpdate);
        QSignalSpy doubles(view.get(), &QAbstractItemView::doubleClicked);
        const QPoint at = view->visualRect(viewIndex(view.get(), clicked)).center();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, modifiers, at);
        if (reported < 0) {
            QVERIFY(view->selectedCount() > 1);
            QCOMPARE(doubles.size(), 0);
            return;
        }
        QCOMPARE(doubles.size(), 1);
        const QModelIndex index = doubles.first().first().value<QModelIndex>();
        QCOMPARE(index.row(), reported);
        QCOMPARE(index.model(), view->modelItem(0)->model());
        QCOMPARE(view->selectedCount(), 1);
    }

    void wheelMovesOneTileStep_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("moved");
        QTest::newRow("notch-down") << QPoint(0, -120) << 120;
        QTest::newRow("tiny-down") << QPoint(0, -1) << 120;
        QTest::newRow("three-notches-up") << QPoint(0, 360) << -120;
        QTest::newRow("horizontal-only") << QPoint(-120, 0) << -120;
    }
    void wheelMovesOneTileStep()
    {
        QFETCH(QPoint, angle);
        QFETCH(int, moved);
        Journal journal;
        auto view = gridView(3);
        view->addItems(fakeItems(200, &journal));
        QScrollBar *bar = view->verticalScrollBar();
        bar->setValue(1000);
        const QPoint at = view->viewport()->rect().center();
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        QCOMPARE(bar->value(), 1000 + moved);
    }

    void rightClickOnlyReportsTiles()
    {
        Journal journal;
        auto view = gridView(3);
        view->addItems(fakeItems(3, &journal));
        QSignalSpy menus(view.get(), &IQThumbsViewer::contextMenu);
        const QPoint onTile = view->visualRect(viewIndex(view.get(), 2)).center();
        QContextMenuEvent tileClick(QContextMenuEvent::Mouse, onTile, view->viewport()->mapToGlobal(onTile));
        QApplication::sendEvent(view->viewport(), &tileClick);
        const QPoint empty(view->viewport()->width() - 5, view->viewport()->height() - 5);
        QContextMenuEvent emptyClick(QContextMenuEvent::Mouse, empty, view->viewport()->mapToGlobal(empty));
        QApplication::sendEvent(view->viewport(), &emptyClick);
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus.first().first().value<QModelIndex>().row(), 2);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    void itemsInSelectionOrder()
    {
        Journal journal;
        auto view = gridView(2);
        view->addItems(fakeItems(8, &journal));
        select(view.get(), {6, 1, 4});
        QStringList got;
        for (const auto &item : view->selectedItems())
            got << item->displayName();
        QCOMPARE(got, tileNames({6, 1, 4}));
        QCOMPARE(view->items(true).size(), 8);
        view->applyFilter(QStringLiteral("TILE-1"));
        QCOMPARE(view->visibleCount(), 1);
        QCOMPARE(view->items(true).first()->displayName(), QStringLiteral("tile-1.png"));
        QCOMPARE(view->items(false).size(), 8);
    }

private:
    QString solidIcon(const QString &name, Qt::GlobalColor color)
    {
        QImage img(64, 64, QImage::Format_ARGB32);
        img.fill(color);
        const QString path = dir.filePath(name);
        img.save(path);
        return path;
    }

    std::unique_ptr<IQThumbsViewer> gridView(int tileRows)
    {
        auto view = std::make_unique<IQThumbsViewer>();
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->resize(grid.viewSizeFor(tileRows));
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            qWarning("view not exposed");
        return view;
    }

    int contentTop(IQThumbsViewer *view, int row)
    {
        return view->visualRect(viewIndex(view, row)).top() + view->verticalScrollBar()->value();
    }

    QTemporaryDir dir;
    QString loadingIcon;
    QString errorIcon;
    Grid grid;
};

QTEST_MAIN(TestThumbsViewer)
#include "tst_thumbsviewer.moc"
