#pragma once
// What assistive technology sees of one of our own widgets that draws itself:
// a role, a name (the widget's accessible name when one is set, else the
// given one) and optionally a default action, offered first among the
// widget's actions. Children stay the widget's real child widgets.

#include <QAccessibleWidget>

#include <functional>

class WidgetAccessible : public QAccessibleWidget
{
public:
    WidgetAccessible(QWidget *widget, QAccessible::Role role, QString name,
                     std::function<void()> defaultAction = {},
                     QString actionName = QAccessibleActionInterface::pressAction());

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QString m_name;
    std::function<void()> m_defaultAction;
    QString m_actionName;
};
