#pragma once
#include "LxHDREngineController.h"
#include "LxEnvironment.h"

#include <QImage>
#include <QMainWindow>
#include <QStringList>

class QAction;
class QActionGroup;
class QFrame;
class QHBoxLayout;
class QMenu;
class LxTilesFrame;
class LxAdjustingFrame;

namespace Ui {
struct MainWindow;
}

// The single window: import page or editing workspace, the menus, the
// analysis hand-over and the unsaved-result question on close.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum componentFrame : int32_t { BrowserFrame = 0, AdjustingFrame = 1 };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Three quarters of the available area per side, rounded as the window system would.
    static QSize initialSize(const QSize& available);
    // Centre of the available size, ignoring its offset.
    static QPoint centredPosition(const QSize& available, const QSize& window);
    // Translation key of the message for a failed analysis.
    static const char* errorKey(int errorCode);

    // Lets tests stand in for the desktop's browser: returns whether the page
    // opened. Null uses the desktop services.
    using UrlOpener = bool (*)(const QUrl& url);
    static void setUrlOpener(UrlOpener opener);

    LxTilesFrame* browserFrame();
    LxAdjustingFrame* adjustingFrame();
    componentFrame currentFrame() const { return m_currentFrame; }
    QMenu* initLanguageOptions();

public slots:
    void onHDRImageSelected(QStringList files);
    void onHDRFinished(QImage before, QImage after, int errorCode);
    // The analysis thread's whole result; shown through onHDRFinished().
    void onAnalysed(const LxAnalysisResult& result);
    void finish(QFrame* frame);
    void import();
    void save();
    // Writes the radiance map of the last bracketing merge (.hdr or .exr).
    void exportRadianceMap();
    // Writes the last bracketing merge as an HDR image (AVIF or JPEG XL).
    void exportHdrImage();
    void zoomActual();
    void zoomFit();
    void zoomIn();
    void zoomOut();
    void updateMenuActions();
    // Edit › Undo and Redo follow the editing page's history.
    void updateUndoActions();
    void onlineHelp();
    void faq();
    void ccs();
    void about();

signals:
    // The analysis result message is about to be shown (tests watch this).
    void analysisMessage(QString text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initStyle();
    void initMenu();
    void onLanguageTriggered(QAction* action);
    // File › Open Recent: rebuilt from the settings whenever a set is added.
    void updateRecentMenu();
    void openRecent(int index);
    void showAnalysisMessage(const QString& text);
    // Opens a shipped help page in the browser, or says where it is.
    void openPage(LxEnvironment::Page page);

    QAction* m_actualSizeAction = nullptr;
    QAction* m_fitInAction = nullptr;
    QAction* m_zoomInAction = nullptr;
    QAction* m_zoomOutAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_importAction = nullptr;
    QAction* m_exportMapAction = nullptr;
    QAction* m_exportHdrAction = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    // Edit › Save Look and Import Look, for the editing page with an image.
    QAction* m_saveLookAction = nullptr;
    QAction* m_importLookAction = nullptr;
    // The last analysis: its files, reference photo, failure text and, for
    // a merge, the radiance map Export Radiance Map writes.
    LxAnalysisResult m_analysis;
    // The median linear luminance of the merge's 8-bit result, which sets
    // the brightness of its HDR image; the result itself is not kept.
    double m_hdrReferenceMedian = 0.18;
    bool haveRadianceMap() const;
    QActionGroup* m_languageGroup = nullptr;
    Ui::MainWindow* ui = nullptr;
    LxTilesFrame* m_tilesFrame = nullptr;
    LxAdjustingFrame* m_adjustingFrame = nullptr;
    componentFrame m_currentFrame = BrowserFrame;
};
