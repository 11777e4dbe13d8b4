#pragma once
#include <QSortFilterProxyModel>

// The proxy between the photo model and the view. Rows pass when the filter
// text is empty or the row's display text contains it, ignoring case.
class SortFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SortFilterModel(QObject* parent = nullptr);

    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_filterText;
};
