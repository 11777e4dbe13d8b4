#pragma once
#include <QComboBox>
#include <QSpinBox>

// Inputs inside a scrolling panel: the wheel scrolls the panel, so a value
// never changes just because the pointer passed over it.
class QNoMouseWheelCombo : public QComboBox {
    Q_OBJECT
public:
    explicit QNoMouseWheelCombo(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

class QNoMouseWheelSpinbox : public QSpinBox {
    Q_OBJECT
public:
    explicit QNoMouseWheelSpinbox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
