// libFuzzer target for Internet shortcut files and the names they are saved
// under. Input: the first line is a name to make safe, the rest a shortcut
// file. Besides crashes and hangs it checks that a safe name stays one file
// in its folder: no slash, NUL or control character, not "." or "..", not
// empty, at most 200 characters.

#include "common/favorites/internetshortcut.h"
#include "fuzzfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const SplitInput input = splitAtFirstLine(data, size);
    (void)InternetShortcut::url(fuzzFile(input.rest, input.restSize, ".url"));

    const QString safe = InternetShortcut::safeFileName(input.head);
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String("..") ||
        safe.size() > 200)
        std::abort();
    for (const QChar character : safe)
        if (character == u'/' || character.unicode() < 0x20)
            std::abort();
    return 0;
}
