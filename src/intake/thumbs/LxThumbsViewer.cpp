/*
 * Shows import-list items as icon tiles in a list view, backed by a QStandardItemModel under a
 * sorting, filtering proxy. Each row carries its item's tag, which resolves through the `items`
 * map to the shared item. addThumbs appends rows with the loading icon, and loadVisibleThumbs
 * works out a window of rows around the visible ones. loadThumbsRange then decodes that window row
 * by row on the GUI thread, processing events between tiles, so loads can be re-entered; the
 * class-wide loadingActive flag and abortLoading hand the work back to the event loop.
 * firstLoadRow and lastLoadRow are reset to -1 whenever rows change, so the next load is not
 * skipped.
 */
#include "LxThumbsViewer.h"

#include "SortFilterModel.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

// How many pages past the visible rows are decoded ahead in the scroll direction; with 2, three
// pages' worth of rows beyond the last visible one.
int LxThumbsViewer::readAheadPages = 2;
// In device pixels: makeTile does not scale it by the pixel ratio.
int LxThumbsViewer::iconMargin = 10;
int LxThumbsViewer::defaultThumbSize = 120;
int LxThumbsViewer::lastScrollValue = 0;
bool LxThumbsViewer::loadingActive = false;
QSize LxThumbsViewer::itemSizeHint;

namespace {
const QColor kTileBackground(39, 39, 39);
} // namespace

LxThumbsViewer::LxThumbsViewer(QWidget* parent) : QListView(parent), thumbSize(defaultThumbSize) {
    setViewMode(QListView::IconMode);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setResizeMode(QListView::Adjust);
    setWordWrap(false);
    setDragEnabled(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideMiddle);

    thumbsModel = new QStandardItemModel(this);
    thumbsModel->setSortRole(NameRole);
    proxyModel = new SortFilterModel(this);
    proxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    // Sorted by file name, ignoring case; the filter matches the displayed text.
    proxyModel->setSortRole(NameRole);
    proxyModel->setFilterRole(Qt::DisplayRole);
    proxyModel->setSourceModel(thumbsModel);
    setModel(proxyModel);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &LxThumbsViewer::loadVisibleThumbs);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LxThumbsViewer::onSelectionChanged);
    loadPrepare();
}

LxThumbsViewer::~LxThumbsViewer() = default;

void LxThumbsViewer::loadPrepare() {
    thumbsModel->clear();
    proxyModel->setFilterText(QString());
    proxyModel->invalidate();
    setIconSize(QSize(thumbSize, thumbSize));
    // Spacing between tiles is one line of the font.
    setSpacing(fontMetrics().height());
    if (needToScroll) scrollToTop();
    abortLoading = false;
    // -1 matches no real range, so the next loadVisibleThumbs is not taken for a repeat and
    // skipped.
    firstLoadRow = lastLoadRow = -1;
}

void LxThumbsViewer::setLoadingIcon(const QString& path) {
    m_loadingIcon = readIcon(path);
}

void LxThumbsViewer::setLoadFailedIcon(const QString& path) {
    m_loadFailedIcon = readIcon(path);
}

void LxThumbsViewer::setPlaceholderText(const QString& text) {
    m_placeholderText = text;
    viewport()->update();
}

void LxThumbsViewer::addThumbs(const QList<ItemPtr>& list) {
    // One size for every tile: the icon plus one and a half lines for the caption, for example 120
    // x 144 with a 16-pixel font.
    itemSizeHint = QSize(thumbSize, thumbSize + int(1.5 * fontMetrics().height()));
    int counter = 1;
    for (const ItemPtr& item : list) {
        items.insert(item->tag(), item);
        auto* row = new QStandardItem;
        // False until loadThumbsRange has tried the tile; a row marked loaded is never decoded
        // again.
        row->setData(false, LoadedRole);
        row->setData(item->text(), NameRole);
        row->setData(item->suffix(), SuffixRole);
        row->setData(item->fileTime(), FileTimeRole);
        row->setData(item->addedTime(), AddedTimeRole);
        row->setData(item->tag(), TagRole);
        row->setData(int(Qt::AlignHCenter | Qt::AlignTop), Qt::TextAlignmentRole);
        row->setData(itemSizeHint, Qt::SizeHintRole);
        row->setText(item->text());
        // The tile's caption is elided; the tip always has the whole name.
        row->setToolTip(item->fileName());
        row->setBackground(kTileBackground);
        row->setData(m_loadingIcon, Qt::DecorationRole);
        thumbsModel->appendRow(row);
        // Keeps the window alive while hundreds of photos arrive at once.
        if (++counter > 100) {
            counter = 1;
            QCoreApplication::processEvents();
        }
    }
    // New rows may be visible now, so the stored range is dropped and loading restarts from the
    // view.
    firstLoadRow = lastLoadRow = -1;
    loadVisibleThumbs(0);
    // The first row of the sorted view becomes current only when nothing is selected yet.
    if (!items.isEmpty() && !selectionModel()->hasSelection()) selectThumbByRow(0);
}

QList<LxThumbsViewer::ItemPtr> LxThumbsViewer::getAllThumbnails(bool viaProxy) const {
    // viaProxy gives the sorted and filtered order; otherwise all rows come in the order they were
    // added. Rows whose tag is not in `items` are left out.
    const QAbstractItemModel* model =
        viaProxy ? static_cast<const QAbstractItemModel*>(proxyModel) : thumbsModel;
    QList<ItemPtr> result;
    for (int row = 0; row < model->rowCount(); ++row) {
        const ItemPtr item = items.value(model->index(row, 0).data(TagRole).toString());
        if (item) result.append(item);
    }
    return result;
}

QList<LxThumbsViewer::ItemPtr> LxThumbsViewer::getSelectedThumbs() const {
    const QModelIndexList indexes =
        proxyModel->mapSelectionToSource(selectionModel()->selection()).indexes();
    QList<ItemPtr> result;
    // Walks the mapped selection backwards, so the result is in the reverse of the selection's
    // index order.
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it) {
        const ItemPtr item = items.value(it->data(TagRole).toString());
        if (item) result.append(item);
    }
    return result;
}

void LxThumbsViewer::removeSelected(const RemoveCallback& callback) {
    const QModelIndexList selected =
        proxyModel->mapSelectionToSource(selectionModel()->selection()).indexes();
    // Persistent indexes: events are processed between two removals, and a
    // removal started from there must not make this loop hit the wrong rows.
    QList<QPersistentModelIndex> rows(selected.cbegin(), selected.cend());
    // Removed from the highest row down, so each removal leaves the rows still to go where they
    // were.
    std::sort(rows.begin(), rows.end(),
              [](const QPersistentModelIndex& a, const QPersistentModelIndex& b) {
                  return a.row() < b.row();
              });
    bool abort = false;
    int position = 0;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        if (!it->isValid()) continue; // already gone
        const QString tag = it->data(TagRole).toString();
        // A callback returning false stops before this item is removed; setting *abort removes it
        // and then stops. `position` counts the items removed so far.
        if (callback && !callback(items.value(tag), position, &abort)) break;
        items.remove(tag);
        thumbsModel->removeRow(it->row());
        if (abort) break;
        QCoreApplication::processEvents();
        ++position;
    }
    // Rows have shifted, so the stored range is dropped and the visible tiles reloaded; the
    // selection count is then sent again.
    firstLoadRow = lastLoadRow = -1;
    loadVisibleThumbs(0);
    reportSelectionCount();
}

void LxThumbsViewer::selectThumbByRow(int row) {
    // Rows of the proxy view, as shown; an out-of-range row does nothing.
    const QModelIndex index = model()->index(row, 0);
    if (!index.isValid() || model()->rowCount() == 0) return;
    scrollTo(index);
    setCurrentIndex(index);
}

void LxThumbsViewer::onSelectionChanged(const QItemSelection&, const QItemSelection&) {
    reportSelectionCount();
}

void LxThumbsViewer::reportSelectionCount() {
    // Selected indexes of the one column, so this is the number of selected tiles.
    emit selectionCountChanged(int(selectionModel()->selectedIndexes().size()));
}

bool LxThumbsViewer::isRowVisible(int row) const {
    // A row counts as visible when the point one pixel below its bottom edge lies in the viewport:
    // a tile at top 100 with height 144 is tested at y 245.
    const QRect rect = visualRect(model()->index(row, 0));
    return viewport()->rect().contains(QPoint(0, rect.top() + rect.height() + 1));
}

int LxThumbsViewer::getFirstVisibleThumb() const {
    const int count = model()->rowCount();
    for (int row = 0; row < count; ++row)
        if (isRowVisible(row)) return row;
    return -1;
}

int LxThumbsViewer::getLastVisibleThumb() const {
    for (int row = model()->rowCount() - 1; row >= 0; --row)
        if (isRowVisible(row)) return row;
    return -1;
}

void LxThumbsViewer::loadVisibleThumbs(int scrollValue) {
    // The direction decides which side of the visible rows gets the read-ahead.
    scrolledForward = scrollValue >= lastScrollValue;
    lastScrollValue = scrollValue;
    do {
        int first = getFirstVisibleThumb();
        int last = getLastVisibleThumb();
        if (abortLoading || first < 0 || last < 0) return;
        const int pageRows = last - first;
        // With rows 10 to 30 visible, pageRows is 20: forward loads rows 10 to 90, backward rows 0
        // to 40, and then `last` is clamped to the final row.
        if (scrolledForward) {
            last += pageRows * (readAheadPages + 1);
        } else {
            first = std::max(0, first - pageRows * (readAheadPages + 1));
            last += 10;
        }
        last = std::min(last, model()->rowCount() - 1);
        // An unchanged range means those tiles are loaded or being loaded, and it ends the loop.
        if (first == firstLoadRow && last == lastLoadRow) return;
        firstLoadRow = first;
        lastLoadRow = last;
        // Events processed inside may scroll or resize the view, so the loop works the range out
        // again until it stops changing or a load is aborted.
        loadThumbsRange();
    } while (!abortLoading);
}

void LxThumbsViewer::loadThumbsRange() {
    // A loop further down the stack is processing events: have it stop and
    // run again from the event loop with the range stored by then.
    if (loadingActive) {
        abortLoading = true;
        QTimer::singleShot(0, this, &LxThumbsViewer::loadThumbsRange);
        return;
    }
    loadingActive = true;
    const int rowCount = model()->rowCount();
    int row = scrolledForward ? firstLoadRow : lastLoadRow;
    while (row >= firstLoadRow && row <= lastLoadRow) {
        // Rows added or removed while events were processed end the pass, since the positions no
        // longer match.
        if (abortLoading || model()->rowCount() != rowCount || row < 0) break;
        QStandardItem* entry =
            thumbsModel->itemFromIndex(proxyModel->mapToSource(model()->index(row, 0)));
        if (entry && !entry->data(LoadedRole).toBool()) {
            const ItemPtr item = items.value(entry->data(TagRole).toString());
            const QPixmap tile = item ? readThumbnail(item) : QPixmap();
            // A tile that cannot be decoded gets the failed icon and, when the item gives a
            // reason, a tip naming it; either way it is marked loaded and not tried again.
            entry->setData(tile.isNull() ? m_loadFailedIcon : tile, Qt::DecorationRole);
            if (item && tile.isNull() && !item->errorString().isEmpty())
                entry->setToolTip(
                    tr("%1\nCannot be opened: %2").arg(item->fileName(), item->errorString()));
            entry->setData(true, LoadedRole);
            QCoreApplication::processEvents();
        }
        row += scrolledForward ? 1 : -1;
    }
    // Both are cleared after any pass, so a deferred call queued above starts clean.
    loadingActive = false;
    abortLoading = false;
}

QPixmap LxThumbsViewer::makeTile(const QImage& image) const {
    const qreal ratio = devicePixelRatioF();
    // Drawn in device pixels: 120 at a ratio of 2 gives a 240-pixel square, with the image placed
    // in the area from 10 to 230 across and 0 to 220 down, then shown at 120 logical pixels.
    const int side = int(thumbSize * ratio);
    QPixmap tile(side, side);
    tile.fill(Qt::transparent);
    {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect area(iconMargin, 0, side - 2 * iconMargin, side - 2 * iconMargin);
        QIcon(QPixmap::fromImage(image)).paint(&painter, area, Qt::AlignCenter);
    }
    tile.setDevicePixelRatio(ratio);
    return tile;
}

QPixmap LxThumbsViewer::readThumbnail(const ItemPtr& item) const {
    // Asks for the device-pixel size, so thumbnails stay sharp on high-density screens.
    const int side = int(thumbSize * devicePixelRatioF());
    const QImage image = item->thumbnail(QSize(side, side));
    return image.isNull() ? QPixmap() : makeTile(image);
}

QPixmap LxThumbsViewer::readIcon(const QString& path) const {
    return makeTile(QImage(path));
}

void LxThumbsViewer::wheelEvent(QWheelEvent* event) {
    // Mice without high-resolution scrolling report no pixel delta; their
    // notch angle still gives the direction.
    int delta = event->pixelDelta().y();
    if (delta == 0) delta = event->angleDelta().y();
    if (delta == 0) return;
    QScrollBar* bar = verticalScrollBar();
    // One tile height per wheel event, whatever the size of the delta; a negative delta scrolls
    // down.
    bar->setValue(bar->value() + (delta < 0 ? thumbSize : -thumbSize));
    event->accept();
}

void LxThumbsViewer::mouseDoubleClickEvent(QMouseEvent* event) {
    // Handled as a press, and the base double-click handler does not run. So doubleClicked comes
    // only from here, with a source-model index and only when exactly one tile is selected.
    QListView::mousePressEvent(event);
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() == 1) emit doubleClicked(proxyModel->mapToSource(selected.first()));
}

// Empty, so dragging tiles starts no drag.
void LxThumbsViewer::startDrag(Qt::DropActions) {}

void LxThumbsViewer::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    // The placeholder shows only on an empty list, inset 24 pixels and word-wrapped.
    if (m_placeholderText.isEmpty() || model()->rowCount() > 0) return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect().adjusted(24, 24, -24, -24),
                     Qt::AlignCenter | Qt::TextWordWrap, m_placeholderText);
}

void LxThumbsViewer::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Rows that come into view because the view grew would otherwise keep
    // their placeholder until the next scroll. Deferred so the new layout is
    // in place first.
    QTimer::singleShot(0, this, [this] { loadVisibleThumbs(verticalScrollBar()->value()); });
}
