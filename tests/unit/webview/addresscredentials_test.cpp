#include "platform/addresscredentials.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

TEST(AddressCredentials, OnlyTheUserPartOfAnAddressGoes)
{
    struct Case
    {
        const char *address;
        const char *kept;
    };
    const Case cases[] = {
        {"http://alice:s3cr3tpw@host.test/", "http://host.test/"},
        {"https://alice@host.test:8080/a/b.html?q=1#top",
         "https://host.test:8080/a/b.html?q=1#top"},
        {"ftp://user:pw@ftp.test/pub/", "ftp://ftp.test/pub/"},
        {"HTTP://Alice:PW@Host.Test/Path", "HTTP://Host.Test/Path"},
        {"http://alice:p@ss@host.test/", "http://host.test/"},
        {"http://alice:pw@[::1]:8080/x", "http://[::1]:8080/x"},
        {"http://alice:pw@host.test", "http://host.test"},
        {"  http://alice:pw@host.test/  ", "  http://host.test/  "},
        // Typed without a scheme, it is opened as an http address.
        {"alice:pw@host.test:8080/", "host.test:8080/"},
        {"alice@host.test/page", "host.test/page"},
        // An "@" outside the authority, or in an address without one.
        {"http://host.test/people/@alice", "http://host.test/people/@alice"},
        {"http://host.test/?to=alice:pw@x#a@b", "http://host.test/?to=alice:pw@x#a@b"},
        {"mailto:alice@host.test", "mailto:alice@host.test"},
        {"javascript:alert('a:b@c')", "javascript:alert('a:b@c')"},
        {"file:///home/a@b/page.html", "file:///home/a@b/page.html"},
        {"/home/alice:pw@x/page.html", "/home/alice:pw@x/page.html"},
        {"about:blank", "about:blank"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AddressCredentials::stripped(QString::fromUtf8(c.address)),
                  QString::fromUtf8(c.kept))
            << c.address;
}

} // namespace
