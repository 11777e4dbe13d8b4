#pragma once
#include <QFrame>
#include <QStringList>

#include <memory>

class QButtonGroup;
class QCheckBox;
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

signals:
    void imageSelected(QStringList files);

public slots:
    void on_selectTileButn_clicked();
    void on_nextButn_clicked();
    void on_removeTileButn_clicked();
    void onListSelectionChanged(int count);
    void onListDoubleClicked(const QModelIndex& index);
    void onModeToggled(int id, bool checked);

private:
    void initFrame();
    void initGhostCheck();
    void showMessage(const QString& text);

    std::unique_ptr<Ui::LxTilesFrame> ui;
    QButtonGroup* m_modeGroup = nullptr;
    QCheckBox* m_ghostCheck = nullptr;
    int m_mode = 0;
};
