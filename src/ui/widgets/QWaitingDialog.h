#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QProgressIndicator;
class QPushButton;

// Small translucent modal dialog with a spinning indicator, shown while the
// analysis or a tone-stage run works. It cannot be dismissed (Esc, a close
// request) while the work runs: the input it holds off would otherwise start
// a second run on the same engine. Only finish() closes it.
class QWaitingDialog : public QDialog {
    Q_OBJECT
public:
    explicit QWaitingDialog(QWidget* parent = nullptr);
    ~QWaitingDialog() override;
    QProgressIndicator* indicator() const { return m_indicator; }
    bool isFinished() const { return m_finished; }

    // Shows what is happening under the indicator and a bar of `done` of
    // `total` (a busy bar when total is 0).
    void setProgress(const QString& text, int done, int total);
    // Offers a Cancel button; pressing it emits cancelled() and closes the
    // dialog at once, whatever the work is doing. Esc still does nothing.
    void setCancellable(bool on);

signals:
    void cancelled();

public slots:
    // The work is done: close and let exec() return.
    void finish();
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QProgressIndicator* m_indicator = nullptr;
    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_finished = false;
};
