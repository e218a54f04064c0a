#include "platform/keptaddress.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QString kShown = QStringLiteral("http://shown.test/");
const QString kAsked = QStringLiteral("http://asked.test/page.html");

TEST(KeptAddress, TheAddressAskedForHoldsUntilAnotherPageTakesItsPlace)
{
    using Step = std::function<void(KeptAddress &)>;
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
        QString kept; // with kShown on the screen
    };
    const Step ask = [](KeptAddress &k) { k.requested(QUrl(kAsked)); };
    const Case cases[] = {
        {"nothing asked", {}, kShown},
        {"asked, no answer yet", {ask}, kAsked},
        // The engine shows the blank page it starts from until the answer;
        // it may even commit it after the request.
        {"asked, the first blank page commits",
         {ask, [](KeptAddress &k) { k.committed(QUrl(QStringLiteral("about:blank"))); }},
         kAsked},
        {"asked, the page commits",
         {ask, [](KeptAddress &k) { k.committed(QUrl(kAsked)); }},
         kShown},
        {"asked, a redirect commits",
         {ask, [](KeptAddress &k) { k.committed(QUrl(QStringLiteral("http://other.test/"))); }},
         kShown},
        {"asked, the request is cancelled",
         {ask, [](KeptAddress &k) { k.cancelled(QUrl(kAsked)); }},
         kShown},
        {"asked, the engine cancels it with a trailing slash",
         {[](KeptAddress &k) { k.requested(QUrl(QStringLiteral("http://asked.test"))); },
          [](KeptAddress &k) { k.cancelled(QUrl(QStringLiteral("http://asked.test/"))); }},
         kShown},
        // A handler of the earlier one sent the view on: the new request stands.
        {"asked again, the earlier request is cancelled",
         {[](KeptAddress &k) { k.requested(QUrl(QStringLiteral("http://first.test/"))); }, ask,
          [](KeptAddress &k) { k.cancelled(QUrl(QStringLiteral("http://first.test/"))); }},
         kAsked},
        {"asked, then the blank page asked",
         {ask, [](KeptAddress &k) { k.requested(QUrl(QStringLiteral("about:blank"))); }},
         kShown},
        {"asked, then nothing asked", {ask, [](KeptAddress &k) { k.requested(QUrl()); }}, kShown},
    };
    for (const Case &c : cases) {
        KeptAddress kept;
        for (const Step &step : c.steps)
            step(kept);
        EXPECT_EQ(kept.keep(kShown), c.kept) << c.name;
        EXPECT_EQ(kept.pending(), c.kept == kAsked) << c.name;
    }
}

} // namespace
