/*
 * Implements the host's calls on plug-in command objects by member name, each through PlugInCall,
 * which gives no answer when a call fails. The helpers that take the table walk slots 1 to count
 * in order and pass table.at(slot), which is null for an empty slot.
 */
#include "brivane/plugins/pluginprotocol.h"

#include "brivane/plugins/plugincall.h"
#include "brivane/plugins/plugintable.h"

#include <QObject>
#include <QPointer>

namespace PlugInProtocol {

void tellCurrentPage(QObject *object, const CurrentPage &page)
{
    if (page.title)
        PlugInCall::setProperty(object, "ActName", *page.title);
    PlugInCall::setProperty(object, "ActURL", page.address);
    PlugInCall::invoke(object, "URLChange");
}

bool OpenPlugInTool(QObject *object)
{
    const std::optional<QVariant> answer = PlugInCall::invoke(object, "OpenPlugInTool");
    // A failed call, an answer with no value, or one that does not convert to true all give false.
    return answer && answer->isValid() && answer->toBool();
}

void NowClose(QObject *object)
{
    PlugInCall::invoke(object, "NowClose");
}

void nowCloseEvery(const PlugInTable &table)
{
    // Every slot is asked, empty ones included; a failing call does not stop the loop.
    for (int slot = 1; slot <= table.count(); ++slot)
        NowClose(table.at(slot));
}

void PlugInBarResize(QObject *object, float width, float height)
{
    QVariantList sizes{width, height};
    PlugInCall::invoke(object, "PlugInBarResize", sizes);
}

void MenuFov(QObject *object, double left, double top, double height)
{
    QVariantList place{left, top, height};
    PlugInCall::invoke(object, "MenuFov", place);
}

QList<AddressEnterDown> addressEnterHooks(const PlugInTable &table)
{
    QList<AddressEnterDown> hooks;
    for (int slot = 1; slot <= table.count(); ++slot) {
        // The object may go (a later scan) between building the list and the call.
        hooks.append([object = QPointer<QObject>(table.at(slot))](QString &address) {
            // The address is the only argument. The plug-in may change it in the argument list.
            QVariantList arguments{address};
            const std::optional<QVariant> answer =
                PlugInCall::invoke(object.data(), "AddressEnterDown", arguments);
            // On failure the caller's address is left untouched, and the hook answers an empty
            // text.
            if (!answer)
                return QString();
            // The possibly changed address is copied back to the caller only after a successful
            // call.
            address = arguments.at(0).toString();
            return answer->toString();
        });
    }
    return hooks;
}

bool BeforeNavigate(const PlugInTable &table, const QString &address)
{
    for (int slot = 1; slot <= table.count(); ++slot) {
        QVariantList arguments{address};
        const std::optional<QVariant> answer =
            PlugInCall::invoke(table.at(slot), "BeforeNavigate", arguments);
        // Later slots are not asked once one slot answers true.
        if (answer && answer->isValid() && answer->toBool())
            return true;
    }
    return false;
}

} // namespace PlugInProtocol
