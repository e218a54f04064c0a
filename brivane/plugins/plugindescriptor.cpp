/*
 * Reads one key of a descriptor's "Info" section, with a missing value read as empty, and joins
 * "Copy" and "ExInfo" around a blank line.
 */
#include "brivane/plugins/plugindescriptor.h"

#include "common/ini/iniedit.h"

QString PlugInDescriptor::value(const QString &path, const QString &key)
{
    return IniReadValue(path, QStringLiteral("Info"), key).value_or(QString());
}

QString PlugInDescriptor::infoText(const QString &path)
{
    return value(path, QStringLiteral("Copy")) + QStringLiteral("\r\n\r\n") +
           value(path, QStringLiteral("ExInfo"));
}
