// libFuzzer target for the store tool's text format, line by line as an
// import reads it. Input: the text of an export file.
// Besides crashes and hangs it checks the round trip an import relies on:
// every line read back as a value or key is written again as a line that
// reads as the same name, type and data.

#include "brivane/regtool/storetextformat.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        QString error;
        const std::optional<StoreTextFormat::Line> parsed =
            StoreTextFormat::parseLine(line, &error);
        if (!parsed) {
            if (error.isEmpty())
                std::abort(); // a refused line always says why
            continue;
        }
        QString again;
        if (parsed->kind == StoreTextFormat::Line::Kind::Value)
            again = StoreTextFormat::valueLine(parsed->name, parsed->value);
        else if (parsed->kind == StoreTextFormat::Line::Kind::Key)
            again = StoreTextFormat::keyLine(parsed->name);
        else
            continue;
        const std::optional<StoreTextFormat::Line> back = StoreTextFormat::parseLine(again, &error);
        if (!back || back->kind != parsed->kind || back->name != parsed->name ||
            back->value != parsed->value)
            std::abort();
    }
    return 0;
}
