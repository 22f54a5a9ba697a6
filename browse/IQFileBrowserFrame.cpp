/*
 * Maintains image entries in a thumbnail list on behalf of code that knows only file paths. Paths
 * come in through addFiles, which wraps new ones in entries, and go out through allFiles and
 * selectedFiles; renameItem changes an entry's path in place. The list view is attached with
 * setListView, and until then the methods do nothing or return empty results.
 */
#include "browse/IQFileBrowserFrame.h"

#include "browse/IQThumbsViewer.h"
#include "core/model/IQRegularFile.h"

#include <QStandardItem>
#include <QUuid>

IQFileBrowserFrame::IQFileBrowserFrame(QWidget *parent)
    : QFrame(parent)
{
}

IQFileBrowserFrame::~IQFileBrowserFrame() = default;

// The base accepts every path; a subclass narrows this.
bool IQFileBrowserFrame::isSupportedFile(const QString &) { return true; }

void IQFileBrowserFrame::removeSelected()
{
    if (listView)
        listView->removeSelected({});
}

// New entries are collected first and handed over in one addItems call. The keyboard focus moves
// to the list only if something was added.
bool IQFileBrowserFrame::addFiles(const QStringList &files)
{
    if (files.isEmpty() || !listView)
        return true;
    const IQThumbnailItemList listed = listView->items(false);
    IQThumbnailItemList added;
    for (const QString &path : files) {
        // Exact comparison: on this platform /p/a.jpg and /p/A.jpg are two files.
        const bool known = std::any_of(listed.cbegin(), listed.cend(),
                                       [&path](const IQThumbnailItemPtr &item) { return item->path() == path; });
        if (known || IQRegularFile::isOtherThanFile(path))
            continue;
        auto item = std::make_shared<IQImageFileItem>(path);
        // The random identifier keeps an entry's identity independent of its path, which
        // renameItem may change.
        item->identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item->added = QDateTime::currentDateTime();
        added << item;
    }
    if (!added.isEmpty()) {
        listView->addItems(added);
        listView->setFocus(Qt::NoFocusReason);
    }
    return true;
}

void IQFileBrowserFrame::initUi() {}

// Null is allowed and detaches the list. The view is not owned, so it has to stay alive while it
// is set here.
void IQFileBrowserFrame::setListView(IQThumbsViewer *view)
{
    listView = view;
    if (!listView)
        return;
    listView->setViewMode(QListView::IconMode);
    listView->setIconSize(QSize(120, 120));
    listView->setStyleSheet(QStringLiteral(
        "QListView::Item{padding-top:0px; padding-bottom:0px; }"
        "QListView::Item:hover{background:rgb(79,79,79); }"
        "QListView::Item:selected{background:rgb(79,79,79); }"
        "QListView::item:selected:!active{border-width:2px; background:rgb(49,49,49); }"));
}

bool IQFileBrowserFrame::renameItem(const QString &oldPath, const QString &newPath)
{
    if (!listView)
        return true;
    // Every row is searched, not only the selected ones: a renamer that finishes after a Cancel
    // reports while the user may already have changed the selection.
    const int rows = listView->count();
    for (int r = 0; r < rows; ++r) {
        QStandardItem *row = listView->modelItem(r);
        if (!row)
            continue;
        // The cast gives null for an entry that is not an image file, and such rows are skipped.
        auto item = std::dynamic_pointer_cast<IQImageFileItem>(
            listView->itemById(row->data(IQThumbsViewer::IdRole).toString()));
        // Exact comparison: a path that differs only in case is another file here.
        if (!item || item->path() != oldPath)
            continue;
        // The row holds its own display and tooltip texts, so they are set again from the entry
        // once it has the new path. The search goes on, so further rows with the same old path are
        // updated too.
        item->setPath(newPath);
        row->setData(item->displayName(), Qt::DisplayRole);
        row->setData(item->fileName(), Qt::ToolTipRole);
    }
    return true;
}

namespace {

// Entries that are not image files are left out, so the result can be shorter than the list given;
// the order is kept.
QStringList pathsOf(const IQThumbnailItemList &items)
{
    QStringList paths;
    for (const IQThumbnailItemPtr &entry : items) {
        if (auto item = std::dynamic_pointer_cast<IQImageFileItem>(entry))
            paths << item->path();
    }
    return paths;
}

} // namespace

QStringList IQFileBrowserFrame::allFiles() const
{
    return listView ? pathsOf(listView->items(false)) : QStringList();
}

QStringList IQFileBrowserFrame::selectedFiles() const
{
    return listView ? pathsOf(listView->selectedItems()) : QStringList();
}

int IQFileBrowserFrame::itemCount() const { return listView ? listView->count() : 0; }
