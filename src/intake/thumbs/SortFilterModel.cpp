/*
 * Rows pass when the filter text is empty or when column 0's filterRole data contains it, ignoring
 * case; setting new text re-checks every row.
 */
#include "SortFilterModel.h"

SortFilterModel::SortFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void SortFilterModel::setFilterText(const QString& text) {
    m_filterText = text;
    invalidateFilter();
}

bool SortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (m_filterText.isEmpty()) return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return sourceModel()
        ->data(index, filterRole())
        .toString()
        .contains(m_filterText, Qt::CaseInsensitive);
}
