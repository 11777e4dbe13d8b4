#pragma once
#include <QList>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class PixmapButton;

// A collapsible section of the adjustment panel: a header that folds the
// content away, a Restore action that asks the page to reset the section,
// and the content below a thin rule.
class QToolBoxWidget : public QWidget {
    Q_OBJECT
public:
    // A top-level section (non-zero) indents its content; a nested one does not.
    enum ToolboxType { NestedToolbox = 0, SectionToolbox = 1 };

    explicit QToolBoxWidget(QWidget* parent = nullptr, ToolboxType type = SectionToolbox);

    void addWidget(const QString& title, QWidget* content, bool expanded);
    // An extra widget below the content that folds away with it.
    void addWidget(QWidget* widget);
    void expand();
    void collapse();
    bool isExpanded() const { return m_expanded; }
    void setCollapsible(bool collapsible);
    bool isCollapsible() const { return m_collapsible; }
    void setEnabled(bool enabled);
    void setActionName(const QString& name) { m_actionName = name; }
    QString actionName() const { return m_actionName; }
    QString title() const;

    QPushButton* headerButton() const { return closureButn; }
    PixmapButton* actionButton() const { return actionButn; }

signals:
    void actionTrigged(QString name);

private:
    void setArrow(const QString& path);
    void toggle();

    QPushButton* closureButn = nullptr;
    QLabel* arrowLabel = nullptr;
    QLabel* titleLabel = nullptr;
    PixmapButton* actionButn = nullptr;
    QFrame* line = nullptr;
    QWidget* widgetContent = nullptr;
    QVBoxLayout* verticalLayoutContent = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QList<QWidget*> m_extraWidgets;
    ToolboxType m_type;
    QString m_actionName;
    bool m_collapsible = true;
    bool m_expanded = false;
};
