#pragma once
#include <QDialog>

class QProgressIndicator;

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

public slots:
    // The work is done: close and let exec() return.
    void finish();
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QProgressIndicator* m_indicator = nullptr;
    bool m_finished = false;
};
