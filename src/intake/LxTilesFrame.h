#pragma once
#include <QFrame>
#include <QStringList>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QModelIndex;

namespace Ui {
class LxTilesFrame;
}

// The import page: photos are added through the open dialog and shown in the
// thumbnail list, a mode is chosen, and Next hands the selected paths to the
// analysis once their number fits the mode.
class LxTilesFrame : public QFrame {
    Q_OBJECT
public:
    explicit LxTilesFrame(QWidget* parent = nullptr);
    ~LxTilesFrame() override;

    void import();
    // 0 for Bracketing Mode, 1 for Single Photo Mode.
    int mode() const { return m_mode; }
    // Whether the next bracketing merge removes ghosts (the check box).
    bool removeGhosts() const;
    // Adds photos as the open dialog hands them over, skipping paths already
    // listed (in any letter case) and unsupported files; returns how many
    // were added.
    int addFiles(const QStringList& files);
    // Adds imported, dropped or command-line paths: files, and the photos
    // directly inside folders (not their subfolders), in name order.
    // Unsupported files are skipped and counted in one message. Into an
    // empty page the new photos come selected and the mode follows their
    // number: one photo is Single Photo Mode, three or more a bracket set.
    // Photos the user already gathered keep their selection and mode. Emits
    // imported() with the photos added; returns how many.
    int importPaths(const QStringList& paths);
    // Files handed over by the desktop (an "Open with" or the launcher).
    int openPaths(const QStringList& paths) { return importPaths(paths); }
    // Empties the page and imports `files` as one set (File › Open Recent).
    int reopen(const QStringList& files);
    // While an analysis runs the page takes no drops.
    void setBusy(bool busy) { m_busy = busy; }
    bool isBusy() const { return m_busy; }

signals:
    // Photos were added to the page, in the order they were listed.
    void imported(QStringList files);
    void imageSelected(QStringList files);

public slots:
    void on_selectTileButn_clicked();
    void on_nextButn_clicked();
    void on_removeTileButn_clicked();
    void onListSelectionChanged(int count);
    void onListDoubleClicked(const QModelIndex& index);
    void onModeToggled(int id, bool checked);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initFrame();
    void initGhostCheck();
    void showMessage(const QString& text);

    std::unique_ptr<Ui::LxTilesFrame> ui;
    QButtonGroup* m_modeGroup = nullptr;
    QCheckBox* m_ghostCheck = nullptr;
    int m_mode = 0;
    bool m_busy = false;
};
