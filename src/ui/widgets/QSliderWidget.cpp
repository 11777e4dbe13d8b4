/*
 * Builds one labelled adjustment from a description label, a spin box and a slider, and keeps the
 * two value controls in step. User changes in either control are mirrored into the other and
 * reported with m_propertyName. Values set from code go through SignalsBlocked, so they emit
 * nothing. The spin box is updated silently whenever the slider moves, which keeps a change from
 * echoing back.
 */
#include "QSliderWidget.h"

#include "QContinuesSlider.h"
#include "QNoMouseWheelWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

QSliderWidget::QSliderWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    valueDescLabel = new QLabel(this);
    valueDescLabel->setObjectName(QStringLiteral("valueDescLabel"));
    valueDescLabel->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    valueDescLabel->setWordWrap(false);
    row->addWidget(valueDescLabel);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    valueSpinBox = new QNoMouseWheelSpinbox(this);
    valueSpinBox->setObjectName(QStringLiteral("valueSpinBox"));
    valueSpinBox->setAlignment(Qt::AlignCenter);
    valueSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // With tracking off, a typed value is reported only on Enter or focus loss, not digit by
    // digit.
    valueSpinBox->setKeyboardTracking(false);
    valueSpinBox->setStyleSheet(QStringLiteral("QSpinBox\n{\n\tborder:1px solid #242424;\nheight:"
                                               "14\n\n}\n \nQSpinBox::up-button,QSpinBox::down-"
                                               "button\n{\n\twidth:0px;\n}\n"));
    row->addWidget(valueSpinBox);
    layout->addLayout(row);
    valueSlider = new QContinuesSlider(this);
    valueSlider->setObjectName(QStringLiteral("valueSlider"));
    layout->addWidget(valueSlider);
    // The constructor starts with a 0..100 range. Signals are already blocked there, so this emits
    // nothing.
    setMinMaxValue(0, 100);

    // The spin box is updated silently because its own valueChanged would otherwise push the value
    // back into the slider and report it a second time.
    connect(valueSlider, &QSlider::valueChanged, this, [this](int v) {
        setSpinSilently(v);
        emit propertyValueChanged(m_propertyName, v);
    });
    connect(valueSlider, &QContinuesSlider::valueChanging, this, [this](int v) {
        setSpinSilently(v);
        emit propertyValueChanging(m_propertyName, v);
    });
    connect(valueSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        // The second argument is true here, and the change is reported once, by the emit that
        // follows.
        valueSlider->setValue(v, true);
        emit propertyValueChanged(m_propertyName, v);
    });
}

void QSliderWidget::setSpinSilently(int value) {
    // The earlier blocked state is restored rather than cleared, so a caller that had blocked the
    // spin box keeps it blocked.
    const bool wasBlocked = valueSpinBox->blockSignals(true);
    valueSpinBox->setValue(value);
    valueSpinBox->blockSignals(wasBlocked);
}

void QSliderWidget::setDesc(const QString& text) {
    valueDescLabel->setText(text);
}

QString QSliderWidget::desc() const {
    return valueDescLabel->text();
}

namespace {
// Blocks a widget and all its children for one scope.
class SignalsBlocked {
public:
    // findChildren searches recursively, so the root and every descendant that exists now are
    // blocked. Children added later are not covered. Each previous state is saved at the same
    // index for the destructor to restore.
    explicit SignalsBlocked(QWidget* root) {
        m_objects.append(root);
        for (QObject* child : root->findChildren<QObject*>())
            m_objects.append(child);
        for (QObject* o : m_objects)
            m_states.append(o->blockSignals(true));
    }
    ~SignalsBlocked() {
        for (int i = 0; i < m_objects.size(); ++i)
            m_objects[i]->blockSignals(m_states[i]);
    }

private:
    QList<QObject*> m_objects;
    QList<bool> m_states;
};
} // namespace

void QSliderWidget::setValue(int value) {
    // Blocking includes this widget itself, so neither propertyValueChanged nor
    // propertyValueChanging fires while a record is loaded.
    SignalsBlocked blocked(this);
    valueSpinBox->setValue(value);
    valueSlider->setValue(value, true);
}

// A narrower range may clamp the current value; with signals blocked, that clamp is not reported
// either.
void QSliderWidget::setMinMaxValue(int minimum, int maximum) {
    SignalsBlocked blocked(this);
    valueSpinBox->setRange(minimum, maximum);
    valueSlider->setRange(minimum, maximum);
}

// The slider holds the reported value; the spin box only mirrors it.
int QSliderWidget::value() const {
    return valueSlider->value();
}
int QSliderWidget::minimum() const {
    return valueSlider->minimum();
}
int QSliderWidget::maximum() const {
    return valueSlider->maximum();
}
