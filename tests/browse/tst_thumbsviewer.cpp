// The thumbnail grid: which rows are decoded and in what order, error tiles, removal (also while a
// removal is already running), input events and the signals the page listens to; the files decoded
// ahead on the pool: the same tiles, nearest first, dropped when they leave the range, bounded, and
// stopped with the list.
#include "browse/IQThumbsViewer.h"
#include "core/workers/IQDecodeAhead.h"
#include "tests/browse/TestFormatPlugin.h"
#include "tests/common/FailOnWarnings.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QtEndian>
#include <QtPlugin>

#include <atomic>
#include <mutex>

// What the reads of the test format did, on whichever thread they ran.
struct SlowReads {
    // Pool threads write these while the GUI thread reads them, hence atomics for the numbers and
    // a mutex for the list. The counter `live` is the number of reads running at this moment,
    // while offGuiThread adds up over the whole test.
    static inline std::atomic<int> delayMs{0};
    static inline std::atomic<int> live{0};
    static inline std::atomic<int> offGuiThread{0};
    static inline std::mutex mutex;
    static inline QList<int> started; // file numbers, in the order their reads began

    // The counter of running reads is left alone on purpose: each read lowers it again when it
    // ends, and setting it to zero during a read would take it to -1.
    static void reset(int delay)
    {
        delayMs = delay;
        offGuiThread = 0;
        std::lock_guard<std::mutex> lock(mutex);
        started.clear();
    }
    // Takes an earlier startedCount() as its starting point and returns the reads begun since
    // then. The result is a list of its own, so the caller can go through it without the lock
    // while reads go on.
    static QList<int> startedSince(int from)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return started.mid(from);
    }
    static int startedCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return int(started.size());
    }
};

// A test-only format whose reads take a set time and are noted, so that the decode-ahead pool can
// be watched: "SLOW", width, height and the file's number (16-bit big-endian each). The picture is
// a colour of the number's own with a white left quarter, so every file and its turn show.
class SlowHandler : public TestFormatHandler<SlowHandler>
{
public:
    static constexpr const char *name = "slow";
    static constexpr const char *magic = "SLOW";
    bool supportsOption(ImageOption option) const override { return option == Size; }
    QVariant option(ImageOption option) const override
    {
        // Peeking leaves the header in place for the read() that follows. It also means that
        // asking for the size is not noted as a read.
        const QByteArray head = device()->peek(10);
        if (option != Size || head.size() != 10)
            return {};
        return QSize(qFromBigEndian<quint16>(head.constData() + 4), qFromBigEndian<quint16>(head.constData() + 6));
    }
    bool read(QImage *image) override
    {
        const QByteArray head = device()->read(10);
        // This return comes before any counter is touched, so the counter of running reads rises
        // and falls in pairs.
        if (head.size() != 10)
            return false;
        const int w = qFromBigEndian<quint16>(head.constData() + 4);
        const int h = qFromBigEndian<quint16>(head.constData() + 6);
        const int number = qFromBigEndian<quint16>(head.constData() + 8);
        {
            // Noted before the delay, so the list shows the order in which reads begin, even if
            // they finish in another. The lock is released before the sleep; held longer, it would
            // make the pool threads wait for each other.
            std::lock_guard<std::mutex> lock(SlowReads::mutex);
            SlowReads::started << number;
        }
        ++SlowReads::live;
        // The application object lives on the GUI thread, so any other current thread belongs to
        // the pool.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++SlowReads::offGuiThread;
        QThread::msleep(ulong(SlowReads::delayMs.load()));
        QImage out(w, h, QImage::Format_RGB32);
        // File 1 gets hue 47 and value 101. Since 47 and 360 share no factor, hues repeat only
        // after 360 numbers, and by then the value differs: file 0 has 100, file 360 has 160. A
        // tile showing another file's picture is therefore noticed.
        out.fill(QColor::fromHsv(number * 47 % 360, 200, 100 + number % 150));
        QPainter(&out).fillRect(0, 0, w / 4, h, Qt::white);
        *image = out;
        --SlowReads::live;
        return true;
    }
};

class SlowPlugin : public TestFormatPlugin<SlowHandler>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "slow.json")
};

// Needed at global scope, because the macro declares the function that registers the static
// plugin.
Q_IMPORT_PLUGIN(SlowPlugin)

namespace {

// What the fake entries did, shared by all entries of one list.
struct Journal {
    // The entries keep a plain pointer to the journal, so it has to be alive whenever one of them
    // is decoded.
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
        // Noted before the hook runs, so a hook that scrolls or changes the list already finds its
        // own number in the journal. A failing entry is noted as well, which is how a retry would
        // show.
        journal->decoded << number;
        if (journal->onDecode)
            journal->onDecode(number);
        if (fails)
            return {};
        // Half as high as asked for: a 100 x 100 request gives 100 x 50. The tile then has empty
        // room above and below the picture, which the tests can probe.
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

// Numbers run from first to first + count - 1, and the identifiers follow them, so lists added to
// the same view need separate ranges: fakeItems(3, &journal, 10) makes id-10 to id-12.
IQThumbnailItemList fakeItems(int count, Journal *journal, int first = 0, std::function<bool(int)> fails = {})
{
    IQThumbnailItemList list;
    for (int i = first; i < first + count; ++i)
        list << std::make_shared<FakeItem>(i, journal, fails && fails(i));
    return list;
}

// Both ends are included and the direction follows the arguments: span(429, 343) counts down
// through 87 rows, as a pass walking upwards does.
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
    // Comparing the sizes first keeps all.at(row) inside the list below.
    if (all.size() != view->count())
        return false;
    for (int row = 0; row < view->count(); ++row) {
        const QString id = view->modelItem(row)->data(IQThumbsViewer::IdRole).toString();
        const IQThumbnailItemPtr item = view->itemById(id);
        // The same entry must be reached by row and by identifier, and the row's text must be that
        // entry's name. A removal that takes a row but the wrong entry fails here.
        if (!item || item != all.at(row) || item->displayName() != view->modelItem(row)->text())
            return false;
    }
    return true;
}

IQThumbnailItemList fileItems(const QStringList &paths)
{
    IQThumbnailItemList list;
    for (const QString &path : paths) {
        auto item = std::make_shared<IQImageFileItem>(path);
        // The number is the position in this list, so two calls give the same identifiers. Each
        // list goes into a view of its own.
        item->identifier = QStringLiteral("file-%1").arg(list.size());
        list << item;
    }
    return list;
}

// Both rows are included. The flag means that the tile is settled, with a picture or with the
// error icon, so it does not prove that the decode worked.
bool rowsLoaded(IQThumbsViewer *view, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (!view->modelItem(row)->data(IQThumbsViewer::ThumbLoadedRole).toBool())
            return false;
    }
    return true;
}

// Runs fn at the walk's first event processing after the tile of the row is in, while the pool is
// at work ahead of it (adding the rows processes events too, earlier).
struct WhenTileIn {
    IQThumbsViewer *view;
    int row;
    std::function<void()> fn;
    // The check is queued, so it runs when the walk next processes events. With the view as
    // context, pending checks vanish with the view, but they point to this struct too, so it must
    // stay alive until fn has run.
    void arm() { QMetaObject::invokeMethod(view, [this] { check(); }, Qt::QueuedConnection); }
    void check()
    {
        // The count is tested first because the row may not have been added yet. Once fn has run,
        // nothing is queued again, so it runs a single time.
        if (view->count() > row && view->modelItem(row)->data(IQThumbsViewer::ThumbLoadedRole).toBool())
            fn();
        else
            arm();
    }
};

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
    // Rows are selected one by one in the given order, which becomes the order of the selection;
    // itemsInSelectionOrder() depends on that. The current index is not moved.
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
        // The frame values hold the difference between widget and viewport, including the scroll
        // bar, so the viewport ends up at exactly the size computed here.
        return QSize(viewportWidth + frameWidth, viewportHeight + frameHeight);
    }
    // All zero until initTestCase() has measured the probe list; sizes asked for earlier would be
    // useless.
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
        // The same policy as in gridView(). With the bar shown in only one of them, the measured
        // frame width would be wrong for the other.
        probe.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        probe.resize(1000, 700);
        probe.show();
        // Tile positions are read only after the window is up and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        Journal journal;
        probe.addItems(fakeItems(40, &journal));
        const QRect r0 = probe.visualRect(viewIndex(&probe, 0));
        const QRect r1 = probe.visualRect(viewIndex(&probe, 1));
        int cols = 0;
        // Counts the tiles of the first line: the first tile with another top edge starts the
        // second line, and its position gives the vertical pitch.
        while (probe.visualRect(viewIndex(&probe, cols)).top() == r0.top())
            ++cols;
        QVERIFY(cols > 4);
        const int pitchX = r1.left() - r0.left();
        grid.top = r0.top();
        grid.pitchY = probe.visualRect(viewIndex(&probe, cols)).top() - r0.top();
        grid.tileHeight = r0.height();
        // Room for four tiles and half of a fifth, so each line holds exactly four and small
        // differences in width do not matter. The row numbers in the tests rest on this: five
        // lines show rows 0 to 19.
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
        // Rows 0 to 19 are visible and 3 * 19 = 57 more are loaded below, so the last is 19 + 57 =
        // 76. Shorter lists end the pass at their last row.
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
        // Compared without waiting: the fake entries are decoded before addItems() returns.
        QCOMPARE(journal.decoded, span(0, last));
        // Waits on purpose: no later pass may decode more.
        QTest::qWait(20);
        QCOMPARE(journal.decoded, span(0, last));
        // The row just past the range must be untouched: no loaded flag and no tooltip, which
        // arrives together with the picture.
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
        // Starting from the bottom makes the next move an upward one. The journal is cleared
        // afterwards, so the rows decoded on the way do not count.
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
        // Computed before the hook is set, and the hook is set after the first pass, so that
        // neither disturbs the scroll being tested.
        const int far = contentTop(view.get(), 600);
        bool armed = true;
        journal.onDecode = [&](int) {
            // The exchange lets the hook scroll once, at the first decode, and leaves the bar
            // alone for the decodes that follow.
            if (std::exchange(armed, false))
                bar->setValue(far);
        };
        journal.decoded.clear();
        bar->setValue(contentTop(view.get(), 200));
        // The pass at row 200 stops after the file in hand; a queued pass covers rows 600 to 676.
        QTRY_COMPARE(journal.decoded.size(), 1 + 77);
        // Waits on purpose: the handed-over pass is the only one, nothing more is decoded.
        QTest::qWait(20);
        // Row 200 was already being decoded when the view moved. Then come the 20 visible rows
        // from 600 and 57 more, which makes 77.
        QCOMPARE(journal.decoded, QList<int>{200} + span(600, 676));
    }

    void errorTilesAreMarkedAndNeverRetried()
    {
        Journal journal;
        auto view = gridView(2);
        view->setLoadingIcon(loadingIcon);
        view->setErrorIcon(errorIcon);
        // Entries 1, 4, 7 and so on fail. Two lines show rows 0 to 7, so the first pass ends at 7
        // + 3 * 7 = 28.
        view->addItems(fakeItems(60, &journal, 0, [](int i) { return i % 3 == 1; }));
        QCOMPARE(journal.decoded, span(0, 28));

        // A picture sits at the top of its tile, centred in a 100 x 100 box 10 pixels from the left.
        QCOMPARE(decorationPixel(view.get(), 0, QPoint(60, 50)), qRgb(0, 255, 0));
        // The 100 x 50 picture covers y 25 to 74 of the box, so y 10 is above it and must be
        // transparent.
        QCOMPARE(qAlpha(decorationPixel(view.get(), 0, QPoint(60, 10))), 0);
        QCOMPARE(qAlpha(decorationPixel(view.get(), 0, QPoint(5, 50))), 0);
        QCOMPARE(view->modelItem(0)->toolTip(), QStringLiteral("tile-0.png"));

        QCOMPARE(decorationPixel(view.get(), 1, QPoint(60, 50)), qRgb(255, 0, 0));
        QCOMPARE(qAlpha(decorationPixel(view.get(), 1, QPoint(5, 50))), 0);
        QCOMPARE(view->modelItem(1)->toolTip(), QStringLiteral("tile-1.png"));
        QVERIFY(view->modelItem(1)->data(IQThumbsViewer::ThumbLoadedRole).toBool());

        // Row 40 lies beyond the first pass and still shows the blue loading icon, without a
        // tooltip.
        QCOMPARE(decorationPixel(view.get(), 40, QPoint(60, 50)), qRgb(0, 0, 255));
        QVERIFY(view->modelItem(40)->toolTip().isEmpty());

        QScrollBar *bar = view->verticalScrollBar();
        // Going to the end and back brings rows that failed into range a second time.
        bar->setValue(bar->maximum());
        bar->setValue(0);
        QTRY_VERIFY(journal.decoded.contains(59));
        // Waits on purpose: no pass may come back for a tile that gave none.
        QTest::qWait(20);
        // A set drops duplicates, so equal sizes mean that no entry was decoded twice.
        QCOMPARE(journal.decoded.toVector().size(), QSet<int>(journal.decoded.cbegin(), journal.decoded.cend()).size());
        QCOMPARE(decorationPixel(view.get(), 1, QPoint(60, 50)), qRgb(255, 0, 0));
    }

    void emptyListLoadsNothing()
    {
        auto view = gridView(5);
        QCOMPARE(view->firstVisibleRow(), -1);
        view->loadVisibleThumbs(0);
        // A scroll value without any rows must find nothing to do; there is no first visible row
        // to start from.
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
        // Queued before the rows are added, so it fires the first time addItems() processes
        // events. It then queues itself again and stops after three notes.
        QMetaObject::invokeMethod(view.get(), probe, Qt::QueuedConnection);
        // Each hundred goes in as one insertion, not row by row.
        QSignalSpy inserted(view->model(), &QAbstractItemModel::rowsInserted);
        view->addItems(fakeItems(250, &journal));
        QCOMPARE(seen.mid(0, 2), (QList<int>{100, 200}));
        // 250 rows go in as 100, 100 and 50, so the third insertion covers rows 200 to 249. The
        // count signal comes once, for the whole addition.
        QCOMPARE(inserted.size(), 3);
        QCOMPARE(inserted.at(2).at(1).toInt(), 200);
        QCOMPARE(inserted.at(2).at(2).toInt(), 249);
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
        // The new entries start at number 5, so their identifiers do not clash with the first
        // five. The selection made in between must survive the addition.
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

        // The filter is asked from the highest row down, whatever the order of selection. Taking
        // row 7 first leaves rows 5 and 2 where they were.
        QTest::newRow("three-from-the-bottom") << QList<int>{5, 2, 7} << "keep-going" << QList<int>{7, 5, 2}
                                               << QList<int>{0, 1, 3, 4, 6, 8, 9};
        // Refusing keeps row 5 and also ends the run: row 2 is never asked about and stays, while
        // row 7 is already gone.
        QTest::newRow("refused-second") << QList<int>{2, 5, 7} << "refuse-second" << QList<int>{7, 5}
                                        << QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9};
        // Setting the stop flag while agreeing removes row 5 first and then ends the run. Only row
        // 2 of the selection is left.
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
        // A weak pointer watches the first selected entry without keeping it alive. If its row was
        // removed, nothing may hold the entry any longer.
        std::weak_ptr<IQThumbnailItem> gone = view->itemById(QStringLiteral("id-%1").arg(selected.value(0, 0)));
        view->removeSelected(filter);

        QCOMPARE(seen, asked);
        QCOMPARE(positions.size(), asked.size());
        for (int i = 0; i < positions.size(); ++i)
            QCOMPARE(positions.at(i), i);
        QCOMPARE(names(view.get()), tileNames(remaining));
        QVERIFY(rowsMatchEntries(view.get()));
        // One signal for the whole removal, not one per row, and also one when nothing was
        // selected.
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
        // The queued calls wait until the removal processes events, so they run in the middle of
        // it. The nested case instead calls from inside the filter, before the first row is taken.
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

        // Waits because a queued call may be handled only after removeSelected() has returned.
        QTRY_COMPARE(names(v), tileNames(remaining));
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
        // Shift selects rows 1 to 3. With several tiles selected, the double click must not be
        // reported, which -1 stands for.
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
        // Shift extends from the current tile, so it is set explicitly; NoUpdate leaves the
        // selection made above as it is.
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
        // The reported index must belong to the model that owns the row items, because listeners
        // use its row number there.
        QCOMPARE(index.model(), view->modelItem(0)->model());
        QCOMPARE(view->selectedCount(), 1);
    }

    void wheelMovesOneTileStep_data()
    {
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("moved");
        QTest::newRow("notch-down") << QPoint(0, -120) << 120;
        // Just the direction counts, not the size: a delta of -1 moves as far as -120, and 360
        // moves back a single step.
        QTest::newRow("tiny-down") << QPoint(0, -1) << 120;
        QTest::newRow("three-notches-up") << QPoint(0, 360) << -120;
        // The vertical delta is zero here, and zero is treated like a turn upwards.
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
        // Starting away from the top leaves room to move either way without being clamped.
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
        // Three tiles leave the fourth column and the lower lines free, so the bottom right corner
        // has no tile under it.
        const QPoint empty(view->viewport()->width() - 5, view->viewport()->height() - 5);
        QContextMenuEvent emptyClick(QContextMenuEvent::Mouse, empty, view->viewport()->mapToGlobal(empty));
        QApplication::sendEvent(view->viewport(), &emptyClick);
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus.first().first().value<QModelIndex>().row(), 2);
        // The view only reports the click; opening a menu is left to the listener.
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
        // The filter ignores case. It hides rows without removing them: items(true) follows it,
        // while items(false) still returns all eight.
        view->applyFilter(QStringLiteral("TILE-1"));
        QCOMPARE(view->visibleCount(), 1);
        QCOMPARE(view->items(true).first()->displayName(), QStringLiteral("tile-1.png"));
        QCOMPARE(view->items(false).size(), 8);
    }

    // The list's pool decodes the files of the rows ahead with the item's own reader calls; every
    // row must still show its own file's picture, exactly as the item makes it alone.
    void tilesEqualThePicturesTheItemDecodesAlone()
    {
        SlowReads::reset(5);
        QStringList paths = slowFiles(QStringLiteral("same"), 40);
        for (int i = 0; i < 3; ++i) {
            QImage photo(640 + 160 * i, 480, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(100 * i, 180, 200));
            QPainter(&photo).fillRect(0, 0, 200, 120, Qt::white);
            paths << dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
            QVERIFY(photo.save(paths.last(), "JPEG", 90));
            paths << dir.filePath(QStringLiteral("photo%1.png").arg(i));
            QVERIFY(photo.save(paths.last(), "PNG"));
        }
        // 40 slow files and 6 photos make 46 rows, fewer than the 77 of a first pass over five
        // lines, so each row is loaded without scrolling.
        auto view = gridView(5);
        view->addItems(fileItems(paths));
        QTRY_VERIFY(rowsLoaded(view.get(), 0, int(paths.size()) - 1));
        // Without this check the comparison below would also pass if the pool had never decoded
        // anything.
        QVERIFY(SlowReads::offGuiThread > 0);

        IQThumbsViewer alone;
        // A second set of entries, so no picture can come from an entry the first view has already
        // used.
        for (const IQThumbnailItemPtr &item : fileItems(paths))
            alone.addItem(item);
        for (int row = 0; row < paths.size(); ++row) {
            const QImage ahead = decoration(view.get(), row).pixmap(QSize(120, 120)).toImage();
            // Checked first, because two null images would compare as equal.
            QVERIFY2(!ahead.isNull(), qPrintable(paths.at(row)));
            QVERIFY2(ahead == decoration(&alone, row).pixmap(QSize(120, 120)).toImage(), qPrintable(paths.at(row)));
        }
    }

    // A decode slower than anyone should wait for: the list stays responsive, the tiles keep the
    // placeholder while it runs, and each gets its picture when its decode is done.
    void slowDecodeShowsThePlaceholderUntilItIsDone()
    {
        constexpr int delay = 800;
        SlowReads::reset(delay);
        const QStringList paths = slowFiles(QStringLiteral("placeholder"), 12);
        auto view = gridView(2);
        IQThumbsViewer *v = view.get();
        view->setLoadingIcon(loadingIcon);

        // The heartbeat: a zero timer fires on every pass of event handling.
        QElapsedTimer clock;
        clock.start();
        qint64 lastBeat = 0;
        qint64 longestGap = 0;
        QTimer beat;
        // Measures the longest time between two beats. Any wait on the GUI thread, such as for a
        // decode, shows as a gap of about that length.
        connect(&beat, &QTimer::timeout, this, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - lastBeat);
            lastBeat = clock.elapsed();
        });
        beat.start(0);
        view->addItems(fileItems(paths));
        // Waiting for a single slow decode would take the whole delay; the rest is margin for a
        // loaded machine.
        QVERIFY2(clock.elapsed() < delay * 3 / 4, qPrintable(QString::number(clock.elapsed())));
        const int last = view->lastVisibleRow();
        // Two lines of four tiles, so rows 0 to 7.
        QCOMPARE(last, 7);
        for (int row = 0; row <= last; ++row) {
            QVERIFY(!v->modelItem(row)->data(IQThumbsViewer::ThumbLoadedRole).toBool());
            QCOMPARE(decorationPixel(v, row, QPoint(60, 50)), QColor(Qt::blue).rgb());
            QVERIFY(!v->modelItem(row)->data(Qt::ToolTipRole).isValid());
        }

        // Several decodes of 800 ms follow each other here, so the limit is raised to 16 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(rowsLoaded(v, 0, last), 20 * delay);
        QVERIFY2(longestGap < delay * 3 / 4, qPrintable(QString::number(longestGap)));
        // The 400 x 300 picture becomes 100 x 75 in the tile, which puts its white quarter at x 10
        // to 34; the probe at x 15 lies inside it.
        for (int row = 0; row <= last; ++row) {
            // The picture's white left quarter, where the placeholder is see-through.
            QCOMPARE(decorationPixel(v, row, QPoint(15, 50)), qRgb(255, 255, 255));
            QCOMPARE(v->modelItem(row)->data(Qt::ToolTipRole).toString(), QFileInfo(paths.at(row)).fileName());
        }
        // The two numbers are equal only if no read ran on the GUI thread.
        QCOMPARE(SlowReads::offGuiThread.load(), SlowReads::startedCount());
    }

    void jumpDropsTheRowsThatLeftTheRange()
    {
        SlowReads::reset(20);
        const QStringList paths = slowFiles(QStringLiteral("jump"), 400);
        auto view = gridView(5);
        IQThumbsViewer *v = view.get();
        view->addItems(fileItems(paths));
        QScrollBar *bar = view->verticalScrollBar();
        int readsBeforeJump = -1;
        // While the pool decodes ahead of row 150, the view jumps on to row 300. The count is taken
        // before the jump: a pool thread may start on row 300 before setValue() returns.
        WhenTileIn jump{v, 150, [&] {
                            readsBeforeJump = SlowReads::startedCount();
                            bar->setValue(contentTop(v, 300));
                        }};
        // Armed before the scroll, because the walk that setValue() starts is what processes the
        // queued check.
        jump.arm();
        bar->setValue(contentTop(v, 150));
        QTRY_COMPARE(view->firstVisibleRow(), 300);
        QTRY_VERIFY(rowsLoaded(v, 300, 376));
        QVERIFY(readsBeforeJump > 0);

        const QList<int> after = SlowReads::startedSince(readsBeforeJump);
        QList<int> fresh;
        int stale = 0;
        for (int number : after) {
            // The first range starts at row 148, the line holding row 150, and ends at 148 + 76 =
            // 224. The two ranges do not overlap, so the number alone tells which one a read
            // belongs to.
            if (number >= 300)
                fresh << number;
            else
                ++stale;
        }
        // Only the decodes already running when the view jumped may still read a row it left.
        QVERIFY2(stale <= IQThumbsViewer::aheadThreads, qPrintable(QString::number(stale)));
        // Each row of the new range is read once, nearest first.
        QCOMPARE(fresh.size(), 77);
        // Several threads start reads at nearly the same time, so neighbours may swap places. The
        // order is therefore checked to within the number of threads plus one.
        for (int i = 0; i < fresh.size(); ++i)
            QVERIFY2(qAbs(fresh.at(i) - (300 + i)) <= IQThumbsViewer::aheadThreads + 1,
                     qPrintable(QStringLiteral("read %1 at turn %2").arg(fresh.at(i)).arg(i)));
    }

    void decodeAheadStopsWithTheList_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cleared-while-decoding") << "clear";
        QTest::newRow("destroyed-while-decoding") << "destroy";
        QTest::newRow("stopped-walk-holds-a-bounded-cache") << "stop";
    }
    void decodeAheadStopsWithTheList()
    {
        QFETCH(QString, how);
        SlowReads::reset(30);
        const QStringList paths = slowFiles(how, 300);
        auto view = gridView(5);
        IQThumbsViewer *v = view.get();
        // A guarded pointer turns null when the object is destroyed, which lets the destroy case
        // check that the pool went with the list.
        QPointer<IQDecodeAhead> ahead = view->findChild<IQDecodeAhead *>();
        QVERIFY(ahead);
        IQThumbnailItemList items = fileItems(paths);
        // Weak pointers to both ends of the list show later whether the view or a pool task still
        // holds an entry.
        const std::weak_ptr<IQThumbnailItem> first = items.first();
        const std::weak_ptr<IQThumbnailItem> last = items.last();

        int liveBefore = -1;
        QList<int> afterClear;
        WhenTileIn meanwhile{v, 0, [&] {
                                      // The pool is ahead of the walk; catch one of its reads.
                                      QDeadlineTimer patience(5000);
                                      while (SlowReads::live == 0 && !patience.hasExpired())
                                          QThread::usleep(200);
                                      liveBefore = SlowReads::live;
                                      if (how == QLatin1String("clear")) {
                                          v->clear();
                                          // Taken straight after clear() with no event handling in
                                          // between, so clear() itself has to wait for the running
                                          // reads and empty the queue and the cache.
                                          afterClear = {SlowReads::live, ahead->runningCount(), ahead->queuedCount(),
                                                        ahead->readyCount()};
                                      } else {
                                          v->stopLoading();
                                      }
                                  }};
        meanwhile.arm();
        view->addItems(items);
        // Drops the test's own references; otherwise the entries could not expire together with
        // the view.
        items.clear();
        QTRY_VERIFY(liveBefore > 0);

        if (how == QLatin1String("clear")) {
            QCOMPARE(afterClear, (QList<int>{0, 0, 0, 0}));
        } else if (how == QLatin1String("destroy")) {
            // The walk was stopped, but the pool continues. Waiting for a live read makes sure
            // that the view is destroyed in the middle of one.
            QTRY_VERIFY(SlowReads::live > 0);
            view.reset();
            // No read may outlive the view, so the destructor has to wait for those in progress.
            QCOMPARE(SlowReads::live.load(), 0);
            QVERIFY(ahead.isNull());
            QVERIFY(first.expired() && last.expired());
        } else {
            // The loader stopped once its first tile was in; the tiles shown by then took their
            // pictures, and ahead of them the pool fills its cache and stops.
            QTRY_VERIFY(ahead->runningCount() == 0 && ahead->readyCount() == IQThumbsViewer::aheadPictures);
            // Files are still waiting, so the pool stopped because its cache is full and not
            // because it ran out of work.
            QVERIFY(ahead->queuedCount() > 0);
            int shown = 0;
            for (int row = 0; row < v->count(); ++row)
                shown += v->modelItem(row)->data(IQThumbsViewer::ThumbLoadedRole).toBool() ? 1 : 0;
            QVERIFY(shown >= 1);
            // Each read ended either in a tile on screen or in the cache; none was thrown away or
            // repeated.
            QCOMPARE(SlowReads::startedCount(), shown + IQThumbsViewer::aheadPictures);
        }
        // Waits on purpose: no read may begin after this point.
        const int reads = SlowReads::startedCount();
        // Five times the 30 ms of one read, long enough for a forgotten task to show itself.
        QTest::qWait(150);
        QCOMPARE(SlowReads::startedCount(), reads);
        QCOMPARE(SlowReads::live.load(), 0);
    }

private:
    // count files of the slow test format in a folder of their own, numbered from 0.
    QStringList slowFiles(const QString &folder, int count)
    {
        QDir().mkpath(dir.filePath(folder));
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            QByteArray bytes("SLOW");
            // The same layout SlowHandler reads, high byte first. File 258 ends in 01 02.
            for (quint16 v : {quint16(400), quint16(300), quint16(i)})
                bytes.append(char(v >> 8)).append(char(v & 0xff));
            // Three digits with leading zeros, such as slow007.slow.
            paths << dir.filePath(QStringLiteral("%1/slow%2.slow").arg(folder).arg(i, 3, 10, QLatin1Char('0')));
            QFile file(paths.last());
            // A warning instead of QVERIFY, which returns without a value and cannot be used in a
            // function that returns a list.
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                qWarning("cannot write %s", qPrintable(paths.last()));
        }
        return paths;
    }

    QString solidIcon(const QString &name, Qt::GlobalColor color)
    {
        // An opaque single colour, so one probed pixel tells which icon a tile shows.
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
        // The size is set before the view is shown, so the first layout already has four columns
        // and tileRows full lines.
        view->resize(grid.viewSizeFor(tileRows));
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            qWarning("view not exposed");
        return view;
    }

    int contentTop(IQThumbsViewer *view, int row)
    {
        // visualRect() is relative to the viewport and moves with scrolling; adding the bar's
        // value undoes that. A tile at y 50 with the bar at 1000 is at 1050 in the content, and
        // setting the bar to 1050 brings it to the top edge.
        return view->visualRect(viewIndex(view, row)).top() + view->verticalScrollBar()->value();
    }

    // Shared by the tests of this class and deleted with the test object, so each test uses folder
    // or file names of its own.
    QTemporaryDir dir;
    QString loadingIcon;
    QString errorIcon;
    Grid grid;
};

QTEST_MAIN(TestThumbsViewer)
#include "tst_thumbsviewer.moc"
