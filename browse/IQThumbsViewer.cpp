/*
 * Shows entries as rows of an item model behind a sorting and filtering proxy, and fills in their
 * pictures lazily. Each row carries an id, which itemMap resolves to the shared entry. Scrolling
 * or changing the rows leads to loadVisibleThumbs, which picks a range of source rows;
 * loadThumbsRange queues decodes for it and walks it, while pictures that finish later come in
 * through onThumbDecoded. The walk, bulk adding and removal process events, so methods can be
 * re-entered in the middle; the range fields, abortLoading and loadingBusy exist to cope with
 * that.
 */
#include "browse/IQThumbsViewer.h"

#include "browse/SortFilterModel.h"
#include "core/workers/IQDecodeAhead.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTime>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

const QColor IQThumbsViewer::viewBackground = QColor(34, 34, 34);
const QColor IQThumbsViewer::viewTextColor = QColor(Qt::white);

int IQThumbsViewer::lastScrollValue = 0;
// Static, so only one walk runs at a time across all viewers.
bool IQThumbsViewer::loadingBusy = false;

IQThumbsViewer::IQThumbsViewer(QWidget *parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setResizeMode(QListView::Adjust);
    setWordWrap(false);
    setDragEnabled(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideMiddle);
    setSpacing(0);

    itemModel = new QStandardItemModel(this);
    itemModel->setSortRole(NameRole);
    // Has no parent, so the destructor deletes it; the item model belongs to the view.
    proxyModel = new SortFilterModel();
    proxyModel->setSourceModel(itemModel);
    proxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setSortRole(NameRole);
    proxyModel->setFilterRole(Qt::DisplayRole);
    setModel(proxyModel);

    thumbSize = thumbnailSize;
    ahead = new IQDecodeAhead(aheadThreads, aheadPictures, this);
    // Queued, so the slot runs from the event loop and not inside the pool's emit.
    connect(ahead, &IQDecodeAhead::decoded, this, &IQThumbsViewer::onThumbDecoded, Qt::QueuedConnection);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &IQThumbsViewer::loadVisibleThumbs);
    // Must follow setModel(), which creates the selection model connected here.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &IQThumbsViewer::onSelectionChanged);

    std::srand(unsigned(QTime::currentTime().msec()));
    // Uses the models and the pool, so it has to come after their creation.
    clear();
}

IQThumbsViewer::~IQThumbsViewer()
{
    // Detach first, so the view never refers to a released proxy.
    setModel(nullptr);
    delete proxyModel;
}

QSize IQThumbsViewer::tileSizeHint() const
{
    // Leaves one and a half text lines under the picture: with a font height of 16, a tile is 120
    // by 144.
    return QSize(thumbSize, thumbSize + int(fontMetrics().height() * 1.5));
}

// Builds a row that shows the placeholder. The caller owns it until it is appended to the model.
QStandardItem *IQThumbsViewer::makeRow(const IQThumbnailItemPtr &item, QSize sizeHint) const
{
    auto *row = new QStandardItem;
    row->setData(item->displayName(), Qt::DisplayRole);
    row->setData(QIcon(loadingPixmap), Qt::DecorationRole);
    row->setData(int(Qt::AlignTop | Qt::AlignHCenter), Qt::TextAlignmentRole);
    row->setData(QColor(0x27, 0x27, 0x27), Qt::BackgroundRole);
    row->setData(sizeHint, Qt::SizeHintRole);
    row->setData(item->id(), IdRole);
    row->setData(item->displayName(), NameRole);
    row->setData(item->suffix(), SuffixRole);
    row->setData(item->birthTime(), BirthTimeRole);
    row->setData(item->addedTime(), AddedTimeRole);
    // Marks the row as still needing its picture; showThumbnail() sets it to true.
    row->setData(false, ThumbLoadedRole);
    return row;
}

void IQThumbsViewer::addItems(const IQThumbnailItemList &items)
{
    const QSize hint = tileSizeHint();
    // Rows go in a hundred at a time, each batch one insertion for the models and the view, with
    // events processed after it. A counter of this call's own: a nested add during the event
    // processing must not disturb it.
    constexpr int batch = 100;
    QList<QStandardItem *> rows;
    int added = 0;
    for (const IQThumbnailItemPtr &item : items) {
        // Ids have to be unique: a repeated one replaces the entry here, and both rows then lead
        // to the newer entry.
        itemMap[item->id()] = item;
        rows << makeRow(item, hint);
        if (++added % batch == 0 || added == items.size()) {
            itemModel->invisibleRootItem()->appendRows(rows);
            rows.clear();
            // A short last batch skips the event processing: 250 items go in as 100, 100 and 50,
            // with events handled after the first two.
            if (added % batch == 0)
                QCoreApplication::processEvents();
        }
    }
    emit countChanged(proxyModel->rowCount());
    // Forgets the last range, so that loadVisibleThumbs() does not take an equal range of row
    // numbers for one already loaded.
    rangeFirst = rangeLast = -1;
    loadVisibleThumbs(0);
    if (!itemMap.isEmpty() && selectionModel()->selectedIndexes().isEmpty())
        selectRow(0);
}

// Gets the picture on the calling thread before the row is appended, so the row arrives finished
// and the walk passes over it. No count is emitted; updateCount() can do that.
void IQThumbsViewer::addItem(const IQThumbnailItemPtr &item)
{
    itemMap[item->id()] = item;
    QStandardItem *row = makeRow(item, tileSizeHint());
    showThumbnail(row, item, item->thumbnail(thumbnailBox()));
    itemModel->appendRow(row);
}

void IQThumbsViewer::setItems(const IQThumbnailItemList &items)
{
    clear();
    // clear() empties the rows but leaves the map, so the old entries are released here.
    itemMap.clear();
    addItems(items);
}

// Empties the rows, the filter and all loading state, and lifts an earlier stopLoading(). itemMap
// is left as it is.
void IQThumbsViewer::clear()
{
    itemModel->clear();
    proxyModel->setFilter(QString());
    proxyModel->invalidate();
    setIconSize(QSize(thumbSize, thumbSize));
    setSpacing(fontMetrics().height());
    if (scrollToTopOnClear)
        scrollToTop();
    abortLoading = false;
    rangeFirst = rangeLast = -1;
    // Without waiting rows, a decode report that is still queued finds nothing to update.
    waitingRows.clear();
    ahead->clear();
}

// Removes the selected rows from the highest source row down, asking the filter before each. For
// selected rows 2, 5 and 9 it is asked about 9 at position 0, then 5 at position 1, then 2 at
// position 2. An empty filter removes them all.
void IQThumbsViewer::removeSelected(const IQRemoveFilter &filter)
{
    // Rows are removed one by one with events processed in between, so a second Remove can
    // arrive in the middle; it would work on rows this call is about to take away.
    if (removing)
        return;
    removing = true;
    // Keeps the selection counts of the intermediate states from going out; the totals are emitted
    // once at the end.
    const bool wasBlocked = blockSignals(true);

    // Persistent indexes follow the rows whatever happens to the model while events are processed.
    QList<QPersistentModelIndex> rows;
    for (const QModelIndex &index : selectedSourceIndexes())
        rows << QPersistentModelIndex(index);
    std::sort(rows.begin(), rows.end(),
              [](const QPersistentModelIndex &a, const QPersistentModelIndex &b) { return a.row() < b.row(); });

    int position = 0;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        // The row has already gone while events were processed; it does not advance the position.
        if (!it->isValid())
            continue;
        const int row = it->row();
        const QString id = itemModel->data(itemModel->index(row, 0), IdRole).toString();
        const IQThumbnailItemPtr item = itemMap.value(id);
        bool stop = false;
        if (filter && !filter(item, position, &stop))
            break;
        // The callback may have processed events too.
        if (!it->isValid())
            continue;
        itemMap.remove(id);
        itemModel->removeRows(it->row(), 1);
        // Unlike a false result, the stop flag takes effect only after the current row has been
        // removed.
        if (stop)
            break;
        ++position;
        QCoreApplication::processEvents();
    }

    // The remaining rows have moved up, so the old range numbers now mean other rows.
    rangeFirst = rangeLast = -1;
    // Has to come before the two emits below, which would otherwise be swallowed.
    blockSignals(wasBlocked);
    removing = false;
    loadVisibleThumbs(0);
    emit selectionCountChanged(int(selectionModel()->selectedIndexes().size()));
    emit countChanged(proxyModel->rowCount());
}

// With visibleOnly, gives the entries that pass the filter, in displayed order, whether or not
// they are scrolled into view. Otherwise gives all rows in source order.
IQThumbnailItemList IQThumbsViewer::items(bool visibleOnly) const
{
    IQThumbnailItemList out;
    if (visibleOnly) {
        for (int row = 0; row < proxyModel->rowCount(); ++row)
            out << itemMap.value(proxyModel->index(row, 0).data(IdRole).toString());
    } else {
        for (int row = 0; row < itemModel->rowCount(); ++row)
            out << itemMap.value(itemModel->index(row, 0).data(IdRole).toString());
    }
    return out;
}

IQThumbnailItemList IQThumbsViewer::selectedItems() const
{
    IQThumbnailItemList out;
    for (const QModelIndex &index : selectedSourceIndexes())
        out << itemMap.value(index.data(IdRole).toString());
    return out;
}

int IQThumbsViewer::count() const { return itemModel->rowCount(); }

int IQThumbsViewer::selectedCount() const { return int(selectionModel()->selectedIndexes().size()); }

int IQThumbsViewer::visibleCount() const { return proxyModel->rowCount(); }

// Null for an unknown id.
IQThumbnailItemPtr IQThumbsViewer::itemById(const QString &id) const { return itemMap.value(id); }

QStandardItem *IQThumbsViewer::modelItem(int row) const { return itemModel->item(row, 0); }

// The selection model speaks in proxy indexes; these are mapped to source rows, which itemModel
// needs for reading and removing.
QModelIndexList IQThumbsViewer::selectedSourceIndexes() const
{
    QModelIndexList out;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        out << proxyModel->mapToSource(index);
    return out;
}

// Affects only rows made afterwards, since makeRow() stores the icon in the row. Set it before
// adding items.
void IQThumbsViewer::setLoadingIcon(const QString &path) { loadingPixmap = iconPixmap(path); }

void IQThumbsViewer::setErrorIcon(const QString &path) { errorPixmap = iconPixmap(path); }

// Only raises a flag. A running walk sees it before its next row and lowers it on ending; clear()
// lowers it too.
void IQThumbsViewer::stopLoading() { abortLoading = true; }

void IQThumbsViewer::setScrollToTopOnClear(bool enabled) { scrollToTopOnClear = enabled; }

void IQThumbsViewer::updateCount() { emit countChanged(proxyModel->rowCount()); }

void IQThumbsViewer::applyStyle()
{
    setStyleSheet(QStringLiteral("QListView { ")
                  + QStringLiteral("background: rgb(%1, %2, %3); ")
                        .arg(viewBackground.red())
                        .arg(viewBackground.green())
                        .arg(viewBackground.blue())
                  + QStringLiteral("background-attachment: fixed; }"));
    // Saved and put back because a palette set on the view passes down to its children, and the
    // scroll bar would take on the text colour.
    const QPalette scrollBarPalette = verticalScrollBar()->palette();
    QPalette p = palette();
    p.setColor(QPalette::All, QPalette::Text, viewTextColor);
    setPalette(p);
    verticalScrollBar()->setPalette(scrollBarPalette);
}

int IQThumbsViewer::currentRow() const { return currentRowValue; }

void IQThumbsViewer::setCurrentRow(int row) { currentRowValue = std::max(0, row); }

// With 5 rows, row 3 gives 4 and row 4 gives -1, meaning there is no next row.
int IQThumbsViewer::nextRow() const
{
    return currentRowValue == lastRow() ? -1 : currentRowValue + 1;
}

// At row 0 this is -1, meaning there is no previous row.
int IQThumbsViewer::previousRow() const { return currentRowValue - 1; }

int IQThumbsViewer::lastRow() const { return count() - 1; }

int IQThumbsViewer::randomRow() const
{
    const int n = count();
    // The check avoids a division by zero on an empty list, which gives 0.
    return n > 0 ? std::rand() % n : 0;
}

// Takes a source row but stores the proxy row as the current one; the two differ once the list is
// sorted or filtered. A row that is out of range or filtered out maps to an invalid index and
// leaves the current row unchanged.
void IQThumbsViewer::selectRow(int row)
{
    const QModelIndex index = proxyModel->mapFromSource(itemModel->index(row, 0));
    if (index.isValid()) {
        currentViewIndex = index;
        currentRowValue = index.row();
    }
    if (currentViewIndex.isValid() && itemModel->rowCount() > 0) {
        scrollTo(currentViewIndex, QAbstractItemView::EnsureVisible);
        setCurrentIndex(currentViewIndex);
    }
}

// Tests a point just below the tile's bottom edge, so a tile cut off at the top counts and one cut
// off at the bottom does not. In a viewport 500 high, a tile 144 high counts with its top at -100
// (point at 45) or 300 (445), but not at 400 (545).
bool IQThumbsViewer::rowCountsVisible(int row) const
{
    const QRect r = visualRect(proxyModel->mapFromSource(itemModel->index(row, 0)));
    const QPoint probe(0, r.top() + r.height() + 1);
    return QRect(0, 0, viewport()->width(), viewport()->height()).contains(probe);
}

// Tries source rows from the lowest number up; -1 when none counts as visible.
int IQThumbsViewer::firstVisibleRow() const
{
    for (int row = 0; row < count(); ++row) {
        if (rowCountsVisible(row))
            return row;
    }
    return -1;
}

int IQThumbsViewer::lastVisibleRow() const
{
    for (int row = count() - 1; row >= 0; --row) {
        if (rowCountsVisible(row))
            return row;
    }
    return -1;
}

// Widens the visible rows by three times their span in the scroll direction and loads that range.
// Visible rows 10 to 21 give a margin of 33: forward the range is 10 to 54, backward 0 to 31, both
// cut at the last row.
void IQThumbsViewer::loadVisibleThumbs(int scrollBarValue)
{
    forward = scrollBarValue >= lastScrollValue;
    lastScrollValue = scrollBarValue;
    // Loading processes events, during which the user may scroll or resize, so the range is worked
    // out again until it comes out the same.
    for (;;) {
        int f = firstVisibleRow();
        int l = lastVisibleRow();
        // Nothing to load in an empty list, where both rows are -1.
        if (abortLoading || f < 0 || l < 0)
            return;
        const int d = (lookAheadFactor + 1) * (l - f);
        if (forward) {
            l += d;
        } else {
            l += 10;
            f = std::max(0, f - d);
        }
        if (l >= count())
            l = count() - 1;
        if (f == rangeFirst && l == rangeLast)
            return;
        rangeFirst = f;
        rangeLast = l;
        loadThumbsRange();
        // Set when the range was handed over to a delayed pass; looping on would only hand it over
        // again.
        if (abortLoading)
            return;
    }
}

// Walks the range from the end the user comes from, asking for each missing picture. Only one walk
// may be active, because the event processing inside it can call this method again.
void IQThumbsViewer::loadThumbsRange()
{
    // The rows of this range the walk below will ask for, before any pass asks: a pass that only
    // hands over to a fresh one drops at once what left the range.
    requestAhead();
    if (loadingBusy) {
        // A pass further up the stack stops after its current file; a fresh one takes over.
        abortLoading = true;
        QTimer::singleShot(0, this, SLOT(loadThumbsRange()));
        return;
    }
    loadingBusy = true;
    const int rows = count();
    int row = forward ? rangeFirst : rangeLast;
    // The bounds are read afresh for each row, since a nested call may have moved the range during
    // event processing.
    while (row >= rangeFirst && row <= rangeLast && !abortLoading) {
        // Rows were added or removed during event processing, so the row number may no longer mean
        // the same entry.
        if (count() != rows || row < 0)
            break;
        QStandardItem *entry = itemModel->item(row, 0);
        if (!entry)
            break;
        if (!entry->data(ThumbLoadedRole).toBool()) {
            const IQThumbnailItemPtr item = itemMap.value(entry->data(IdRole).toString());
            QImage image;
            // A row whose id is not in the map gets the error icon and counts as loaded. The order
            // of the test also keeps a null entry away from takeThumbnail().
            if (!item || takeThumbnail(item, entry, &image)) {
                showThumbnail(entry, item, image);
                QCoreApplication::processEvents();
            }
        }
        row += forward ? 1 : -1;
    }
    loadingBusy = false;
    // An abort ends one walk only; left raised, it would stop the delayed pass before its first
    // row.
    abortLoading = false;
}

void IQThumbsViewer::onThumbDecoded(const QString &key)
{
    // A stopped loader shows no more tiles; rows the walk has not reached yet take their picture
    // when it comes to them.
    if (abortLoading)
        return;
    // Taking the key out makes each report count once. The index is invalid for an unknown key or
    // a row removed meanwhile.
    const QPersistentModelIndex row = waitingRows.take(key);
    QStandardItem *entry = row.isValid() ? itemModel->itemFromIndex(row) : nullptr;
    if (!entry || entry->data(ThumbLoadedRole).toBool())
        return;
    QImage image;
    // If the picture is not there to take, the row stays marked as not loaded, so a later walk
    // asks for it again.
    if (ahead->takeReady(key, &image))
        showThumbnail(entry, itemMap.value(entry->data(IdRole).toString()), image);
}

void IQThumbsViewer::onSelectionChanged(const QItemSelection &)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    const int n = int(selected.size());
    // Only a single selected tile moves the current row; an empty or multiple selection leaves it
    // where it was.
    if (n == 1)
        currentRowValue = std::max(0, selected.first().row());
    emit selectionCountChanged(n);
}

void IQThumbsViewer::applyFilter(const QString &filter)
{
    proxyModel->setFilter(filter);
    proxyModel->invalidate();
    // Filtering can drop selected rows from the view, so the selection count is sent along with
    // the row count.
    emit selectionCountChanged(int(selectionModel()->selectedIndexes().size()));
    emit countChanged(proxyModel->rowCount());
}

// Covers only rows that pass the filter. With 5 rows shown and rows 1 and 2 selected, rows 0, 3
// and 4 end up selected.
void IQThumbsViewer::invertSelection()
{
    const int rows = proxyModel->rowCount();
    if (rows == 0)
        return;
    const QItemSelection all(proxyModel->index(0, 0), proxyModel->index(rows - 1, 0));
    selectionModel()->select(all, QItemSelectionModel::Toggle);
}

// Centres the picture in a transparent square of device pixels, with a margin left, right and
// below. At ratio 1 the square is 120 and the inner box 100, so a 120 by 90 picture shrinks to 100
// by 75. At ratio 2 they are 240 and 220, as the margin does not scale.
QPixmap IQThumbsViewer::boxed(const QImage &image) const
{
    const qreal ratio = devicePixelRatioF();
    const int side = int(thumbSize * ratio);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int box = int(thumbSize * ratio - 2 * iconMargin);
    QIcon(QPixmap::fromImage(image)).paint(&painter, QRect(iconMargin, 0, box, box), Qt::AlignCenter,
                                           QIcon::Normal, QIcon::Off);
    return pixmap;
}

// In device pixels, so pictures stay sharp on dense screens: 120 at a ratio of 1.5 gives 180 by
// 180.
QSize IQThumbsViewer::thumbnailBox() const
{
    const int side = int(thumbSize * devicePixelRatioF());
    return QSize(side, side);
}

namespace {

// Everything a decoded-ahead picture depends on: a renamed file or another pixel ratio misses.
QString aheadKey(const IQThumbnailItemPtr &item, QSize box)
{
    // The box is square, so its width alone stands for its size.
    return item->id() + QLatin1Char('|') + item->path() + QLatin1Char('|') + QString::number(box.width());
}

} // namespace

void IQThumbsViewer::requestAhead()
{
    // The walk that follows notes again the rows still waiting for the pool.
    waitingRows.clear();
    QList<IQDecodeAhead::Job> jobs;
    const QSize box = thumbnailBox();
    const int step = forward ? 1 : -1;
    // Runs in the same order as the walk, so the rows it reaches first are queued first. A
    // rangeFirst of -1 means no range is set and skips the loop.
    for (int row = forward ? rangeFirst : rangeLast; rangeFirst >= 0 && row >= rangeFirst && row <= rangeLast;
         row += step) {
        const QStandardItem *entry = itemModel->item(row, 0);
        if (!entry)
            break;
        if (entry->data(ThumbLoadedRole).toBool())
            continue;
        // Only files have a decode that can run away from the GUI thread; other entries are
        // asked when their turn comes.
        const IQThumbnailItemPtr item = itemMap.value(entry->data(IdRole).toString());
        if (!std::dynamic_pointer_cast<IQImageFileItem>(item))
            continue;
        const QString path = item->path();
        // The job holds copies of the path and the box, so the pool thread touches neither the
        // entry nor the view.
        jobs.append({aheadKey(item, box), [path, box] { return IQImageFileItem::decodeThumbnail(path, box); }});
    }
    ahead->request(jobs);
}

// True means the result is final, even if the image is null because decoding failed. False means
// the row waits for onThumbDecoded() and must not be marked as loaded.
bool IQThumbsViewer::takeThumbnail(const IQThumbnailItemPtr &item, QStandardItem *entry, QImage *image)
{
    const QSize box = thumbnailBox();
    if (std::dynamic_pointer_cast<IQImageFileItem>(item)) {
        // A slow decode is never waited for: the row keeps its placeholder until the pool is done.
        const QString key = aheadKey(item, box);
        switch (ahead->take(key, image)) {
        case IQDecodeAhead::Take::Taken:
            return true;
        case IQDecodeAhead::Take::Pending:
            // A persistent index, because rows can move or go before the decode is done.
            waitingRows.insert(key, QPersistentModelIndex(entry->index()));
            return false;
        // The pool has no such job, so the picture is made below on this thread.
        case IQDecodeAhead::Take::NotAhead:
            break;
        }
    }
    *image = item->thumbnail(box);
    return true;
}

// Puts the picture, or the error icon for a null image, into the row. Both count as loaded, so an
// unreadable file is not decoded again on every pass. Works on a row not yet in the model too, as
// addItem() needs.
void IQThumbsViewer::showThumbnail(QStandardItem *entry, const IQThumbnailItemPtr &item, const QImage &image) const
{
    const QPixmap pixmap = image.isNull() ? QPixmap() : boxed(image);
    entry->setData(QIcon(pixmap.isNull() ? errorPixmap : pixmap), Qt::DecorationRole);
    if (item)
        entry->setData(item->fileName(), Qt::ToolTipRole);
    entry->setData(true, ThumbLoadedRole);
}

// Null when the file cannot be loaded as a picture.
QPixmap IQThumbsViewer::iconPixmap(const QString &path) const
{
    const QPixmap source(path);
    if (source.isNull())
        return {};
    return boxed(source.toImage());
}

void IQThumbsViewer::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Acts as a press, so the clicked tile becomes the selection as with a single click.
    QAbstractItemView::mousePressEvent(event);
    const QModelIndexList selected = selectedSourceIndexes();
    // Sends a source index, not the view's own. Nothing is sent if the press leaves several tiles
    // selected, or none.
    if (selected.size() == 1)
        emit doubleClicked(selected.first());
}

void IQThumbsViewer::mousePressEvent(QMouseEvent *event) { QAbstractItemView::mousePressEvent(event); }

// Moves by one thumbnail side, 120 pixels, per event, however large the wheel delta is. The scroll
// bar keeps the value in its range and, when it changes, triggers loading.
void IQThumbsViewer::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    if (event->angleDelta().y() < 0)
        bar->setValue(bar->value() + thumbSize);
    else
        bar->setValue(bar->value() - thumbSize);
    event->accept();
}

void IQThumbsViewer::contextMenuEvent(QContextMenuEvent *event)
{
    // This is a proxy index, unlike the source index sent on a double click.
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit contextMenu(index);
}

// Replaces the base version with nothing, so no drag operation starts although dragging is enabled
// in the constructor.
void IQThumbsViewer::startDrag(Qt::DropActions) {}
