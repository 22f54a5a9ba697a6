#pragma once
#include "browse/IQThumbsViewer.h"

#include <QStandardItem>

// Whether every tile from row first to row last shows its picture.
inline bool rowsLoaded(IQThumbsViewer *list, int first, int last)
{
    if (first < 0 || last < first)
        return false;
    for (int row = first; row <= last; ++row) {
        if (!list->modelItem(row)->data(IQThumbsViewer::ThumbLoadedRole).toBool())
            return false;
    }
    return true;
}

// Whether every visible tile shows its picture.
inline bool rowsLoaded(IQThumbsViewer *list)
{
    return rowsLoaded(list, list->firstVisibleRow(), list->lastVisibleRow());
}
