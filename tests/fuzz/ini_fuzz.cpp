// libFuzzer target for the INI routines: the keyed reader, both character
// scanners, the string tables and the keyed writer, over any file.
// Input: "section<TAB>key", a line feed, then the file's bytes.
// Besides crashes and hangs it checks that a write reported as done leaves a
// file the keyed reader can read.

#include "common/ini/iniedit.h"
#include "common/ini/setini.h"
#include "common/ini/stringtable.h"
#include "fuzzfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const SplitInput input = splitAtFirstLine(data, size);
    const QStringList names = input.head.split(QLatin1Char('\t'));
    const QString section = names.value(0);
    const QString key = names.value(1);
    const QString path = fuzzFile(input.rest, input.restSize);

    (void)IniReadValue(path, section, key);
    (void)IniScanValue(path, section, key);
    int characters = 0;
    (void)IniScanValueLoose(path, section, key, [&characters] { ++characters; });
    StringTable table;
    table.setActiveLanguageFile(path);
    (void)table.StringTableLookup(key);
    (void)table.StringTableKeyOf(key);

    // Names a keyed reader can find again: no line breaks, no "=" in the
    // key, a section name without "]", neither empty nor starting a section.
    const bool plainNames = !section.isEmpty() && !key.isEmpty() &&
                            !section.contains(QLatin1Char(']')) &&
                            !key.contains(QLatin1Char('=')) && !key.startsWith(QLatin1Char('[')) &&
                            !(section + key).contains(QLatin1Char('\n')) &&
                            !(section + key).contains(QLatin1Char('\r'));
    if (plainNames) {
        const QString value = QStringLiteral("v\u00e9\u4e2d");
        if (IniWriteValue(path, section, key, value)) {
            const std::optional<QString> back = IniReadValue(path, section, key);
            if (!back)
                std::abort();
        }
    }
    return 0;
}
