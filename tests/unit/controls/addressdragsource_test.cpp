// What a drag of the address carries.

#include "brivane/controls/addressdragsource.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// One drag case: the address text and whether the drag should also carry it as a URL.
struct DragCase
{
    const char *name;
    QString address;
    bool asUrl;
};

void PrintTo(const DragCase &c, std::ostream *os)
{
    *os << c.name;
}

// Only addresses with a scheme count as URLs: http and file do, while a bare host, words or empty
// text travel as plain text only.
const DragCase kCases[] = {
    {"AbsoluteUrl", "http://www.example.com/a?b=c", true},
    {"FileUrl", "file:///tmp/page.html", true},
    {"NoScheme", "www.example.com", false},
    {"NotAUrl", "two words", false},
    {"Empty", "", false},
};

class AddressDragDataTest : public ::testing::TestWithParam<DragCase>
{
};

TEST_P(AddressDragDataTest, CarriesTextAndUrlWhenAbsolute)
{
    const DragCase &c = GetParam();
    // The test takes ownership of the returned mime data and deletes it at the end of the case.
    const std::unique_ptr<QMimeData> data(AddressDragSource::mimeDataFor(c.address));

    // Plain text is carried in every case, even for an empty address.
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/plain")));
    EXPECT_EQ(data->text(), c.address);
    EXPECT_EQ(data->hasFormat(QStringLiteral("text/uri-list")), c.asUrl);
    if (c.asUrl) {
        // When a URL is carried, the list holds exactly the one URL made from the whole address.
        EXPECT_EQ(data->urls(), QList<QUrl>{QUrl(c.address)});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AddressDragDataTest, ::testing::ValuesIn(kCases), CaseName());

} // namespace
