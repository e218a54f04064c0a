/*
 * Presents a ProgressPicture to assistive technology as a progress bar. create builds an interface
 * only for that class. text supplies a default name and takes the value text from the picture
 * currently shown. interface_cast hands out the value interface, so that currentValue can report
 * the shown percentage.
 */
#include "brivane/window/status/progresspictureaccessible.h"

#include "brivane/window/status/progresspicture.h"

ProgressPictureAccessible::ProgressPictureAccessible(ProgressPicture *picture)
    : QAccessibleWidget(picture, QAccessible::ProgressBar)
{}

QAccessibleInterface *ProgressPictureAccessible::create(const QString &className, QObject *object)
{
    if (className == QLatin1String("ProgressPicture"))
        if (auto *picture = qobject_cast<ProgressPicture *>(object))
            return new ProgressPictureAccessible(picture);
    return nullptr;
}

ProgressPicture *ProgressPictureAccessible::picture() const
{
    // The static_cast holds because create and the constructor only ever receive a
    // ProgressPicture.
    return static_cast<ProgressPicture *>(widget());
}

QString ProgressPictureAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        text = QStringLiteral("Progress");
    // Until the picture has shown something, the value text stays whatever the base class
    // returned.
    if (t == QAccessible::Value && picture()->picture())
        text = picture()->picture()->text;
    return text;
}

void *ProgressPictureAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant ProgressPictureAccessible::currentValue() const
{
    const auto &shown = picture()->picture();
    // Before the first report the value is 0, which lies inside the 0 to 100 range the value
    // interface reports.
    return shown ? shown->percent : 0;
}
