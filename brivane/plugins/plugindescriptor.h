#pragma once
// A plug-in descriptor: an INI file of the plug-in folder whose section
// "Info" names the plug-in ("Name"), its Tools menu caption ("MenuName"), the
// class of its command object ("RegistreName") and its info text ("Copy",
// "ExInfo"). A missing key, or a file that cannot be read, reads as "".

#include <QString>

struct PlugInDescriptor
{
    // The caption that declares the side-bar plug-in, compared exactly.
    static inline const QString kSideBarMenuName = QStringLiteral("Brivane &ExBar");

    static QString value(const QString &path, const QString &key);
    // "Copy", an empty line, "ExInfo": the text shown for the plug-in.
    static QString infoText(const QString &path);
};
