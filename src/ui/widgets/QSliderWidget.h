#pragma once
#include <QString>
#include <QWidget>

class QLabel;
class QContinuesSlider;
class QNoMouseWheelSpinbox;

// One adjustment: a label and a typed value above a slider. Every change the
// user makes is reported with the property name the page gave it.
class QSliderWidget : public QWidget {
    Q_OBJECT
public:
    explicit QSliderWidget(QWidget* parent = nullptr);

    void setDesc(const QString& text);
    QString desc() const;
    // Both set the controls silently: loading a record is not a user change.
    void setValue(int value);
    void setMinMaxValue(int minimum, int maximum);
    int value() const;
    int minimum() const;
    int maximum() const;
    void setPropertyName(const QString& name) { m_propertyName = name; }
    QString propertyName() const { return m_propertyName; }

    QContinuesSlider* slider() const { return valueSlider; }
    QNoMouseWheelSpinbox* spinBox() const { return valueSpinBox; }

signals:
    void propertyValueChanged(QString name, int value);
    void propertyValueChanging(QString name, int value);

private:
    void setSpinSilently(int value);

    QLabel* valueDescLabel = nullptr;
    QNoMouseWheelSpinbox* valueSpinBox = nullptr;
    QContinuesSlider* valueSlider = nullptr;
    QString m_propertyName;
};
