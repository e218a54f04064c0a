/*
 * Stacks view widgets as full-size children and records the one shown in m_front. hideView clears
 * it, and being a QPointer it also becomes null when that widget is destroyed.
 */
#include "brivane/window/tabs/viewstack.h"

#include <QResizeEvent>

ViewStack::ViewStack(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewStack"));
}

void ViewStack::addView(QWidget *view)
{
    if (!view)
        return;
    view->setParent(this);
    view->setGeometry(rect());
    view->hide();
}

void ViewStack::bringToFront(QWidget *view)
{
    if (!view)
        return;
    // A widget that never went through addView is adopted first, so it gets parented and sized
    // before it is shown.
    if (view->parentWidget() != this)
        addView(view);
    if (m_front && m_front != view)
        m_front->hide();
    m_front = view;
    view->setGeometry(rect());
    view->show();
    view->raise();
}

void ViewStack::hideView(QWidget *view)
{
    if (!view)
        return;
    view->hide();
    if (m_front == view)
        m_front = nullptr;
}

void ViewStack::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QObject *child : children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            widget->setGeometry(rect());
    }
}
