#pragma once
#include <QDialog>

class QProgressIndicator;

// Small translucent modal dialog with a spinning indicator, shown while the
// analysis runs.
class QWaitingDialog : public QDialog {
    Q_OBJECT
public:
    explicit QWaitingDialog(QWidget* parent = nullptr);
    ~QWaitingDialog() override;
    QProgressIndicator* indicator() const { return m_indicator; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QProgressIndicator* m_indicator = nullptr;
};
