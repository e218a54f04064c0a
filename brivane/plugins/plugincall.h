#pragma once
// Calls into a plug-in's command object by member name, found at run time
// through the object's meta-object; the host shares no header with a plug-in.
//
// The convention, for host and plug-ins alike:
// - a property is a Q_PROPERTY the object declares; a name it does not
//   declare is never created on it (writing such a name fails);
// - a method is a public Q_INVOKABLE member (or slot) with that name and
//   as many parameters as the host passes;
// - the host passes each argument as a QVariant, converted to the type the
//   plug-in declares; a floating-point value going to an integer parameter
//   is rounded to the nearest integer first;
// - a parameter declared as a non-const reference (`int &Width`) is by
//   reference: what the plug-in leaves in it is written back into the
//   caller's argument, converted to the declared type.
// Every failure (no such member, arguments that do not convert, an exception
// inside the plug-in, no object at all) gives no result and changes nothing
// on the caller's side, so the caller can pass it over.

#include <QVariant>
#include <QVariantList>

#include <optional>

class QObject;

namespace PlugInCall {

// The method's result; an invalid QVariant for a method without one.
std::optional<QVariant> invoke(QObject *object, const char *method, QVariantList &arguments);
std::optional<QVariant> invoke(QObject *object, const char *method);

bool setProperty(QObject *object, const char *name, const QVariant &value);
std::optional<QVariant> property(const QObject *object, const char *name);

} // namespace PlugInCall
