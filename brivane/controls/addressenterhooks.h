#pragma once
// The plug-ins' say on a submitted address. The plug-in host provides one
// call per loaded plug-in, in slot order; each call offers the address (which
// the plug-in may change in place) and gives the plug-in's answer:
// kCancelSubmit stops the submit, any other non-empty text replaces the
// address bar's text, an empty text lets the next plug-in speak. A call that
// fails (no such member, an error inside the plug-in) must give an empty text.

#include <QList>
#include <QString>

#include <functional>

using AddressEnterDown = std::function<QString(QString &address)>;
// Asked at every submit, so plug-ins loaded or dropped since take part or not.
using AddressEnterHooks = std::function<QList<AddressEnterDown>()>;

// Compared exactly, letter case included.
inline const QString kCancelSubmit = QStringLiteral("Cancel");
