/*
 * Builds the translation menu's captions and target addresses from one table of kCount entries.
 * Each entry joins its host, its path and its suffix around the page's address. The separator
 * entry has the caption "-" and empty strings for the rest. caption and address both check the
 * index through inRange before indexing, and isSeparator goes through caption. So an out-of-range
 * index gives an empty caption or no address.
 */
#include "brivane/commands/external/translationservices.h"

#include <array>

namespace TranslationServices {

namespace {

// The services' hosts; the paths after them and the suffixes are what each
// service understands. Service C is reached by a numeric address, one port
// per language pair.
constexpr const char *kServiceA = "http://translate.zendralsoft.com";
constexpr const char *kServiceB = "http://xlate.zendralsoft.com";
constexpr const char *kServiceC = "http://203.0.113.10";
constexpr const char *kServiceD = "http://readworld.zendralsoft.com";

// Shared paths: the host is followed directly by one of these, then by the page address.
constexpr const char *kPathA = "/cb/trans_entry?input_type=url&url=";
constexpr const char *kPathB = "/scripts/prexlatepage.cgi?wb_url=";

// One menu entry; host + path + page address + suffix is the whole request address.
struct Entry
{
    const char *caption;
    const char *host;
    const char *path;
    const char *suffix;
};

// Row order is the menu order. Entry 10 is the separator, which puts the pairs out of English
// above the pairs into it. On the numeric host the path begins with the port, so the joined
// address reads host:port/…
constexpr std::array<Entry, kCount> kEntries{{
    {"English -> French", kServiceA, kPathA, "&lp=en_fr&lo=en&t=jj9_xxx_trans"},
    {"English -> German", kServiceA, kPathA, "&lp=en_ge&lo=en&t=jj9_xxx_trans"},
    {"English -> Italian", kServiceA, kPathA, "&lp=en_it&lo=en&t=jj9_xxx_trans"},
    {"English -> Portuguese", kServiceA, kPathA, "&lp=en_pt&lo=en&t=jj9_xxx_trans"},
    {"English -> Spanish", kServiceA, kPathA, "&lp=en_sp&lo=en&t=jj9_xxx_trans"},
    {"English -> Russian", kServiceB, kPathB, "&wb_lp=enru-ProMT&submit=Russian"},
    {"English -> Japanese", kServiceB, kPathB, "&wb_lp=enja-ATL&submit=Japanese"},
    {"English -> Chinese", kServiceC, ":1111/*1210", ""},
    {"English -> Chinese BIG5", kServiceC, ":1112/*1220", ""},
    {"English -> Chinese(ReadWorld)", kServiceD, "/?url=", "&mode=DestOnly"},
    {"-", "", "", ""},
    {"French -> English", kServiceA, kPathA, "&lp=fr_en&lo=en&t=jj9_xxx_trans"},
    {"German -> English", kServiceA, kPathA, "&lp=ge_en&lo=en&t=jj9_xxx_trans"},
    {"Italian -> English", kServiceA, kPathA, "&lp=it_en&lo=en&t=jj9_xxx_trans"},
    {"Spanish -> English", kServiceA, kPathA, "&lp=sp_en&lo=en&t=jj9_xxx_trans"},
    {"Portuguese -> English", kServiceA, kPathA, "&lp=pt_en&lo=en&t=jj9_xxx_trans"},
    {"Russian -> English", kServiceB, kPathB, "&wb_lp=ruen-ProMT&submit=English"},
    {"Japanese -> English", kServiceB, "/scripts/xlatepage.cgi?wb_url=", "&wb_lp=jaen-ATL"},
    {"Chinese -> English", kServiceC, ":2222/*1210", ""},
    {"Chinese BIG5 -> English", kServiceC, ":2223/*1220", ""},
    {"Japanese -> Chinese", kServiceC, ":1121/*0210", ""},
}};

bool inRange(int index)
{
    // Rejects negatives as well as indexes past the end.
    return index >= 0 && index < kCount;
}

} // namespace

QString caption(int index)
{
    return inRange(index) ? QString::fromLatin1(kEntries[index].caption) : QString();
}

bool isSeparator(int index)
{
    // Compares the caption, so an out-of-range index, whose caption is empty, is never a
    // separator.
    return caption(index) == QLatin1String("-");
}

std::optional<QString> address(int index, const QString &pageAddress)
{
    // The checks run in this order so that kEntries is indexed only after inRange has passed and
    // the separator is known.
    if (!inRange(index) || isSeparator(index) || pageAddress.isEmpty() ||
        pageAddress == QLatin1String("about:blank"))
        return std::nullopt;
    const Entry &entry = kEntries[index];
    // For entry 0 and a page P, the result is kServiceA + kPathA + P + entry 0's suffix, with P
    // inserted exactly as given.
    return QString::fromLatin1(entry.host) + QString::fromLatin1(entry.path) + pageAddress +
           QString::fromLatin1(entry.suffix);
}

} // namespace TranslationServices
