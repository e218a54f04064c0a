// libFuzzer target for bookmark HTML import. Input: a bookmark file.
// Besides crashes and hangs it checks the round trip an export relies on:
// what was read, written out and read again, is the same tree.

#include "common/favorites/bookmarkhtml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const BookmarkNode tree = BookmarkHtml::parse(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!(BookmarkHtml::parse(BookmarkHtml::write(tree)) == tree))
        std::abort();
    return 0;
}
