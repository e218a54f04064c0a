// libFuzzer target for URL group files. Input: the file's bytes.
// Besides crashes and hangs it checks the list's own promises: at most
// 201 entries, none of them empty.

#include "brivane/collections/groupfile.h"
#include "fuzzfile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList entries = GroupFile::entries(fuzzFile(data, size, ".nrp"));
    if (entries.size() > GroupFile::kMaxEntries)
        std::abort();
    for (const QString &entry : entries)
        if (entry.isEmpty())
            std::abort();
    return 0;
}
