/*
 * Exposes a CoolBar to assistive technology as a grouping whose children are its model's bands, in
 * model order. child() makes band interfaces lazily on first request, registers them with
 * QAccessible and remembers them by band key in m_bands. indexOfChild therefore maps an interface
 * back through its key to the model's index. The destructor unregisters every interface child()
 * made.
 */
#include "brivane/window/layout/coolbaraccessible.h"

#include "brivane/window/layout/coolbandaccessible.h"
#include "brivane/window/layout/coolbar.h"

CoolBarAccessible::CoolBarAccessible(CoolBar *bar) : QAccessibleWidget(bar, QAccessible::Grouping)
{}

CoolBarAccessible::~CoolBarAccessible()
{
    // Every id here was registered by child(), so the rebar's interface deletes them and none
    // outlive it.
    for (const QAccessible::Id id : std::as_const(m_bands))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *CoolBarAccessible::create(const QString &className, QObject *object)
{
    if (className == QLatin1String("CoolBar"))
        if (auto *bar = qobject_cast<CoolBar *>(object))
            return new CoolBarAccessible(bar);
    return nullptr;
}

CoolBar *CoolBarAccessible::bar() const
{
    return static_cast<CoolBar *>(widget());
}

int CoolBarAccessible::childCount() const
{
    return bar()->model().count();
}

QAccessibleInterface *CoolBarAccessible::child(int index) const
{
    if (!bar()->model().contains(index))
        return nullptr;
    const QString key = bar()->model().band(index).key;
    // The map is keyed by band key, so the same band always gets the same interface back.
    if (const auto known = m_bands.constFind(key); known != m_bands.cend())
        return QAccessible::accessibleInterface(*known);
    auto *created = new CoolBandAccessible(bar(), key);
    m_bands.insert(key, QAccessible::registerAccessibleInterface(created));
    return created;
}

int CoolBarAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (auto known = m_bands.cbegin(); known != m_bands.cend(); ++known)
        if (QAccessible::accessibleInterface(known.value()) == child)
            return bar()->model().indexOf(known.key());
    return -1;
}

QAccessibleInterface *CoolBarAccessible::childAt(int x, int y) const
{
    // Hit-testing goes through child(), so it creates any band interfaces not yet made. Bands
    // reporting invisible are skipped, and the first band whose rect holds the point wins.
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface *band = child(index);
        if (band && !band->state().invisible && band->rect().contains(x, y))
            return band;
    }
    return nullptr;
}

QString CoolBarAccessible::text(QAccessible::Text t) const
{
    QString text = QAccessibleWidget::text(t);
    // Only the name falls back to a default; other empty texts stay empty.
    if (t == QAccessible::Name && text.isEmpty())
        text = QStringLiteral("Toolbars");
    return text;
}
