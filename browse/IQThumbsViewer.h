#pragma once
#include "browse/IQThumbnailItem.h"

#include <QColor>
#include <QHash>
#include <QItemSelection>
#include <QListView>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <functional>
#include <memory>

class IQDecodeAhead;
class QStandardItem;
class QStandardItemModel;
class SortFilterModel;

using IQThumbnailItemPtr = std::shared_ptr<IQThumbnailItem>;
using IQThumbnailItemList = QList<IQThumbnailItemPtr>;
// Asked before each row goes: (item, position, stop flag). False keeps the row and ends the removal.
using IQRemoveFilter = std::function<bool(IQThumbnailItemPtr item, int position, bool *stop)>;

// The grid of thumbnail tiles. Thumbnails are loaded on the GUI thread, one call per tile with event
// processing after each, only for the rows around the visible area. Behind those calls a small pool
// decodes the files of the rows the list will ask for next, nearest first; a call takes its
// picture from there, or leaves the placeholder while the pool is still at it and shows the
// picture when the pool reports it; only entries the pool does not decode are made on the spot.
class IQThumbsViewer : public QListView
{
    Q_OBJECT
public:
    enum ItemRole {
        IdRole = Qt::UserRole + 1,
        NameRole = Qt::UserRole + 2,
        SuffixRole = Qt::UserRole + 3,
        BirthTimeRole = Qt::UserRole + 4,
        AddedTimeRole = Qt::UserRole + 5,
        ThumbLoadedRole = Qt::UserRole + 6,
    };

    static constexpr int thumbnailSize = 120;
    static constexpr int lookAheadFactor = 2;
    static constexpr int iconMargin = 10;
    // The decode-ahead pool, and the pictures it may hold decoded and not yet shown.
    static constexpr int aheadThreads = 6;
    static constexpr int aheadPictures = 48;
    static const QColor viewBackground;
    static const QColor viewTextColor;

    explicit IQThumbsViewer(QWidget *parent = nullptr);
    ~IQThumbsViewer() override;

    void addItems(const IQThumbnailItemList &items);
    void addItem(const IQThumbnailItemPtr &item);
    void setItems(const IQThumbnailItemList &items);
    void removeSelected(const IQRemoveFilter &filter);
    void clear();

    IQThumbnailItemList items(bool visibleOnly) const;
    IQThumbnailItemList selectedItems() const;
    int count() const;
    int selectedCount() const;
    int visibleCount() const;
    IQThumbnailItemPtr itemById(const QString &id) const;
    QStandardItem *modelItem(int row) const;
    QModelIndexList selectedSourceIndexes() const;

    void setLoadingIcon(const QString &path);
    void setErrorIcon(const QString &path);
    void stopLoading();
    void setScrollToTopOnClear(bool enabled);
    void updateCount();
    void applyStyle();

    int currentRow() const;
    void setCurrentRow(int row);
    int nextRow() const;
    int previousRow() const;
    int lastRow() const;
    int randomRow() const;
    void selectRow(int row);

    int firstVisibleRow() const;
    int lastVisibleRow() const;

signals:
    void selectionCountChanged(int selection);
    void countChanged(int count);
    void contextMenu(QModelIndex index);

public slots:
    void loadVisibleThumbs(int scrollBarValue = 0);
    void loadThumbsRange();
    void onSelectionChanged(const QItemSelection &selected);
    void onThumbDecoded(const QString &key);
    void applyFilter(const QString &filter);
    void invertSelection();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QStandardItem *makeRow(const IQThumbnailItemPtr &item, QSize sizeHint) const;
    QSize tileSizeHint() const;
    bool rowCountsVisible(int row) const;
    QSize thumbnailBox() const;
    void requestAhead();
    bool takeThumbnail(const IQThumbnailItemPtr &item, QStandardItem *entry, QImage *image);
    void showThumbnail(QStandardItem *entry, const IQThumbnailItemPtr &item, const QImage &image) const;
    QPixmap iconPixmap(const QString &path) const;
    QPixmap boxed(const QImage &image) const;

    QStandardItemModel *itemModel = nullptr;
    SortFilterModel *proxyModel = nullptr;
    int thumbSize = thumbnailSize;
    QMap<QString, IQThumbnailItemPtr> itemMap;
    QModelIndex currentViewIndex;
    bool abortLoading = false;
    bool scrollToTopOnClear = false;
    int currentRowValue = 0;
    bool forward = true;
    int rangeFirst = -1;
    int rangeLast = -1;
    QPixmap loadingPixmap;
    QPixmap errorPixmap;
    IQDecodeAhead *ahead = nullptr;
    // Rows left with their placeholder while the pool decodes their picture, by picture key.
    QHash<QString, QPersistentModelIndex> waitingRows;
    // A removal processes events between rows; a Remove that arrives meanwhile is ignored.
    bool removing = false;

    static int lastScrollValue;
    static bool loadingBusy;
};
