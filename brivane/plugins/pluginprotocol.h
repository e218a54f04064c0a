#pragma once
// The host's side of the plug-in protocol: the members it sets and calls on
// a command object, by name, with what each answer means. Every call may fail
// (a member the plug-in lacks, an error inside it, an empty slot); a failure
// counts as the answer that changes nothing.

#include "brivane/controls/addressenterhooks.h"

#include <QString>

#include <optional>

class QObject;
class PlugInTable;

// The current page as the host tells it; no title when there is no document.
struct CurrentPage
{
    std::optional<QString> title;
    QString address;
};

namespace PlugInProtocol {

// ActName (when there is a title), ActURL, then URLChange().
void tellCurrentPage(QObject *object, const CurrentPage &page);

// OpenPlugInTool(): true only when the call succeeds and answers true.
bool OpenPlugInTool(QObject *object);
void NowClose(QObject *object);
void nowCloseEvery(const PlugInTable &table);
// Sizes in twips, passed as 32-bit floats the plug-in receives converted.
void PlugInBarResize(QObject *object, float width, float height);
// Screen point and height in twips, passed as 64-bit floats.
void MenuFov(QObject *object, double left, double top, double height);

// The address bar's hooks: one AddressEnterDown per slot, in slot order.
QList<AddressEnterDown> addressEnterHooks(const PlugInTable &table);
// BeforeNavigate on every slot in order; true at the first that answers true.
bool BeforeNavigate(const PlugInTable &table, const QString &address);

} // namespace PlugInProtocol
