#pragma once
#include "LxThumbnailItem.h"

#include <QListView>
#include <QMap>
#include <QPixmap>

#include <functional>
#include <memory>

class QStandardItemModel;
class SortFilterModel;

// The import page's grid of photo tiles. Thumbnails are decoded lazily on the
// GUI thread: only the rows in view plus a read-ahead in the scroll direction,
// one at a time, with pending events processed between two decodes.
class LxThumbsViewer : public QListView {
    Q_OBJECT
public:
    enum Roles {
        TagRole = Qt::UserRole + 1,
        NameRole,
        SuffixRole,
        FileTimeRole,
        AddedTimeRole,
        LoadedRole,
    };

    using ItemPtr = std::shared_ptr<LxThumbnailItem>;
    // Asked before each photo is removed, highest row first, with its position
    // in that order; false keeps the photo and stops. Setting the flag stops
    // after the current photo.
    using RemoveCallback = std::function<bool(const ItemPtr& item, int position, bool* abort)>;

    explicit LxThumbsViewer(QWidget* parent = nullptr);
    ~LxThumbsViewer() override;

    void loadPrepare();
    void setLoadingIcon(const QString& path);
    void setLoadFailedIcon(const QString& path);
    QPixmap loadingIcon() const { return m_loadingIcon; }
    QPixmap loadFailedIcon() const { return m_loadFailedIcon; }
    // Shown in the middle of the empty list.
    void setPlaceholderText(const QString& text);
    QString placeholderText() const { return m_placeholderText; }

    void addThumbs(const QList<ItemPtr>& list);
    QList<ItemPtr> getAllThumbnails(bool viaProxy) const;
    // Newest end of the selection first (a shift-click range comes out
    // highest row first).
    QList<ItemPtr> getSelectedThumbs() const;
    void removeSelected(const RemoveCallback& callback = RemoveCallback());
    void selectThumbByRow(int row);

    // The tile of one photo at the view's device pixel ratio: the thumbnail
    // fitted into the area below the top edge and inside the side margins;
    // null when the photo cannot be decoded.
    QPixmap readThumbnail(const ItemPtr& item) const;

    QStandardItemModel* sourceModel() const { return thumbsModel; }
    int getFirstVisibleThumb() const;
    int getLastVisibleThumb() const;

signals:
    void selectionCountChanged(int count);

public slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void loadVisibleThumbs(int scrollValue);
    void loadThumbsRange();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap readIcon(const QString& path) const;
    QPixmap makeTile(const QImage& image) const;
    bool isRowVisible(int row) const;
    void reportSelectionCount();

    QStandardItemModel* thumbsModel = nullptr;
    SortFilterModel* proxyModel = nullptr;
    int thumbSize;
    QMap<QString, ItemPtr> items;
    QPixmap m_loadingIcon;
    QPixmap m_loadFailedIcon;
    QString m_placeholderText;
    bool abortLoading = false;
    bool scrolledForward = true;
    int firstLoadRow = -1;
    int lastLoadRow = -1;
    bool needToScroll = false;

    // Shared by every viewer of the process.
    static int readAheadPages;
    static int iconMargin;
    static int defaultThumbSize;
    static int lastScrollValue;
    static bool loadingActive;
    static QSize itemSizeHint;
};
