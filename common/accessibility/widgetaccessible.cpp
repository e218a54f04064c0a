/*
 * Extends Qt's widget accessibility with a fallback name and an optional default action. The
 * action comes first in the action list and runs only while the widget is enabled; otherwise the
 * request goes to Qt's own handling.
 */
#include "common/accessibility/widgetaccessible.h"

#include <QWidget>

WidgetAccessible::WidgetAccessible(QWidget *widget, QAccessible::Role role, QString name,
                                   std::function<void()> defaultAction, QString actionName)
    : QAccessibleWidget(widget, role), m_name(std::move(name)),
      m_defaultAction(std::move(defaultAction)), m_actionName(std::move(actionName))
{}

QString WidgetAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    // Only the Name text falls back, and only when Qt found no accessible name of the widget's
    // own.
    if (t == QAccessible::Name && text.isEmpty())
        text = m_name;
    return text;
}

QStringList WidgetAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (m_defaultAction) {
        // Removed first, so a name Qt already lists appears only once, at the front.
        names.removeAll(m_actionName);
        names.prepend(m_actionName);
    }
    return names;
}

void WidgetAccessible::doAction(const QString &actionName)
{
    if (m_defaultAction && actionName == m_actionName && widget()->isEnabled())
        m_defaultAction();
    else
        QAccessibleWidget::doAction(actionName);
}
