#include "common/windowhandle/windowhandle.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace {

// The widget's number, and the last number given, on the application object:
// the program and each plug-in link their own copy of this code, and all of
// them share the one application.
constexpr const char *kHandleProperty = "brivaneWindowHandle";
constexpr const char *kLastHandleProperty = "brivaneLastWindowHandle";

} // namespace

namespace WindowHandle {

qlonglong of(QWidget *widget)
{
    if (!widget)
        return 0;
    const QVariant given = widget->property(kHandleProperty);
    if (given.isValid())
        return given.toLongLong();
    const qlonglong next = qApp->property(kLastHandleProperty).toLongLong() + 1;
    qApp->setProperty(kLastHandleProperty, next);
    widget->setProperty(kHandleProperty, next);
    return next;
}

QWidget *find(qlonglong handle)
{
    if (handle == 0)
        return nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        const QVariant given = widget->property(kHandleProperty);
        if (given.isValid() && given.toLongLong() == handle)
            return widget;
    }
    return QWidget::find(static_cast<WId>(handle));
}

} // namespace WindowHandle
