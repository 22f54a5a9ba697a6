/*
 * Decides which source rows the list shows and in what order, reading the source model through the
 * proxy's filter and sort roles. matches holds the text test alone, so it can also be asked about
 * text outside the model.
 */
#include "browse/SortFilterModel.h"

#include <QDateTime>

SortFilterModel::SortFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

// Only stores the text; rows are tested again once the filter is invalidated.
void SortFilterModel::setFilter(const QString &filter) { filterText = filter; }

bool SortFilterModel::matches(const QString &text) const
{
    return filterText.isEmpty() || text.contains(filterText, Qt::CaseInsensitive);
}

bool SortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return matches(sourceModel()->data(index, filterRole()).toString());
}

// The left value's type picks the comparison: dates by time, strings by character code, so "Zoo"
// sorts before "apple". Other types, and a missing left value, go to the base class.
bool SortFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant l = sourceModel()->data(left, sortRole());
    const QVariant r = sourceModel()->data(right, sortRole());
    if (!l.isValid())
        return QSortFilterProxyModel::lessThan(left, right);
    if (l.metaType().id() == QMetaType::QDateTime)
        return l.toDateTime() < r.toDateTime();
    if (l.metaType().id() == QMetaType::QString)
        return QString::compare(l.toString(), r.toString(), Qt::CaseSensitive) < 0;
    return QSortFilterProxyModel::lessThan(left, right);
}
