#pragma once
#include <QFrame>
#include <QStringList>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class QListWidgetItem;

// The import page: photos are added through the open dialog, a mode is
// chosen, and Next hands the selected paths to the analysis.
class LxTilesFrame : public QFrame {
    Q_OBJECT
public:
    explicit LxTilesFrame(QWidget* parent = nullptr);
    ~LxTilesFrame() override;

    void import();
    int mode() const { return m_mode; }
    QStringList paths() const;
    // Adds photos as the open dialog would hand them over; returns how many were new.
    int addFiles(const QStringList& files);

signals:
    void imageSelected(QStringList files);

public slots:
    void on_selectTileButn_clicked();
    void on_nextButn_clicked();
    void on_removeTileButn_clicked();
    void onListSelectionChanged(int count);
    void onModeToggled(int id, bool checked);

private:
    void initFrame();
    void showMessage(const QString& text);

    QToolButton* m_selectButton = nullptr;
    QToolButton* m_removeButton = nullptr;
    QListWidget* m_list = nullptr;
    QRadioButton* m_hdrButton = nullptr;
    QRadioButton* m_fotoButton = nullptr;
    QLabel* m_noteLabel = nullptr;
    QPushButton* m_nextButton = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    int m_mode = 0;
};
