#pragma once
// The line format in which brivane-reg lists, exports and imports store keys.
//
//   brivane-store 1
//   key "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane"
//   value "Home0" text "about:blank"
//   value "Color" number 0
//   value "Record" bytes 3c00ff
//
// Names and texts are quoted with backslash escapes (\\ \" \n \r \t and \uXXXX
// for other control characters and lone surrogates); everything else stands as
// UTF-8. A line therefore holds any name or text, newlines included, and an
// export read back gives the same names, types and data. Empty lines and lines
// starting with '#' are skipped when read.

#include "platform/storebackend.h"

#include <QString>
#include <QStringView>

#include <optional>

class StoreTextFormat
{
public:
    struct Line
    {
        enum class Kind { Skip, Header, Key, Value };
        Kind kind = Kind::Skip;
        // The key path of a key line, the name of a value line.
        QString name;
        StoreBackend::Value value;
    };

    static QString headerLine();
    static QString keyLine(const QString &keyPath);
    static QString valueLine(const QString &name, const StoreBackend::Value &value);
    static QString typeName(StoreBackend::ValueType type);

    // The line read, or nothing with *error saying why.
    static std::optional<Line> parseLine(QStringView line, QString *error);

    static QString quote(const QString &text);
    // Reads a quoted text starting at *position and moves past it.
    static std::optional<QString> unquote(QStringView text, qsizetype *position);
};
