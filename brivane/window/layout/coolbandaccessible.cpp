/*
 * Exposes one rebar band, named by its key, to assistive technology, working out everything afresh
 * on each call from the CoolBar's model and layout. A QPointer to the bar makes the interface read
 * as invalid once the bar is destroyed or the key leaves the model. parts() gives the children:
 * the drag handle first on the address band, then the band's child widget, and child, childCount,
 * indexOfChild and childAt all index that same list.
 */
#include "brivane/window/layout/coolbandaccessible.h"

#include "brivane/window/layout/coolbar.h"
#include "brivane/window/layout/coolbarbands.h"

#include <QWindow>

CoolBandAccessible::CoolBandAccessible(CoolBar *bar, QString key)
    : m_bar(bar), m_key(std::move(key))
{}

// For example a caption "&Address:" gives "Address"; a band with an empty caption gets a fixed
// name for the three designed keys and the key itself otherwise.
QString CoolBandAccessible::nameOf(const QString &key, const QString &caption)
{
    QString name = caption;
    name.remove(QLatin1Char('&'));
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    if (!name.isEmpty())
        return name;
    if (key == CoolBarBands::Toolbar)
        return QStringLiteral("Standard Buttons");
    if (key == CoolBarBands::Address)
        return QStringLiteral("Address Bar");
    if (key == CoolBarBands::Links)
        return QStringLiteral("Links Bar");
    return key;
}

bool CoolBandAccessible::isValid() const
{
    return m_bar && m_bar->model().indexOf(m_key) >= 0;
}

QWindow *CoolBandAccessible::window() const
{
    // The top-level window's native handle, which may be null before that window has one.
    return m_bar ? m_bar->window()->windowHandle() : nullptr;
}

QAccessibleInterface *CoolBandAccessible::parent() const
{
    return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
}

QList<QWidget *> CoolBandAccessible::parts() const
{
    QList<QWidget *> parts;
    if (!isValid())
        return parts;
    // The handle comes first, as it stands left of the child on screen.
    if (m_key == CoolBarBands::Address && m_bar->dragHandle())
        parts.append(m_bar->dragHandle());
    // A band without a child adds nothing, so the list never holds a null entry.
    if (QWidget *child = m_bar->bandChild(m_key))
        parts.append(child);
    return parts;
}

QAccessibleInterface *CoolBandAccessible::child(int index) const
{
    const QList<QWidget *> widgets = parts();
    if (index < 0 || index >= widgets.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(widgets.at(index));
}

int CoolBandAccessible::childCount() const
{
    return static_cast<int>(parts().size());
}

int CoolBandAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // An interface whose object is not a widget in the list gives -1.
    return static_cast<int>(parts().indexOf(qobject_cast<QWidget *>(child->object())));
}

QAccessibleInterface *CoolBandAccessible::childAt(int x, int y) const
{
    // x and y are screen coordinates; hidden parts are passed over and the first part that holds
    // the point wins.
    for (QWidget *part : parts())
        if (part->isVisible() &&
            QRect(part->mapToGlobal(QPoint(0, 0)), part->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(part);
    return nullptr;
}

QString CoolBandAccessible::text(QAccessible::Text t) const
{
    // Only the name is given; every other text, and any text of an invalid band, is empty.
    if (t != QAccessible::Name || !isValid())
        return {};
    return nameOf(m_key, m_bar->bandCaption(m_key));
}

QRect CoolBandAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect local = m_bar->bandRect(m_key);
    // The band's rectangle from the current layout, moved into screen coordinates.
    return QRect(m_bar->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CoolBandAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // A band without a rectangle is hidden in the layout, so it reads as invisible even while the
    // bar is shown.
    state.invisible = !m_bar->isVisible() || m_bar->bandRect(m_key).isEmpty();
    return state;
}
