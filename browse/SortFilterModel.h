#pragma once
#include <QSortFilterProxyModel>

// The proxy the thumbnail list shows: a case-insensitive "contains" filter on the display text.
class SortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit SortFilterModel(QObject *parent = nullptr);

    void setFilter(const QString &filter);
    QString filter() const { return filterText; }
    bool matches(const QString &text) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString filterText;
};
