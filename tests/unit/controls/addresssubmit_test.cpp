// The submit sequence without a display: completion, the plug-ins' hook,
// where the address opens, what the field shows and what the history keeps.

#include "brivane/controls/addresscompletion.h"
#include "brivane/controls/addressfield.h"
#include "brivane/controls/addressmodifiers.h"
#include "brivane/controls/addresssubmit.h"
#include "brivane/controls/typedurlhistory.h"
#include "tests/support/casename.h"
#include "tests/unit/controls/addressstorefixture.h"

#include <optional>
#include <ostream>

namespace {

namespace M = AddressModifiers;

// Stands in for the address field with plain members the tests set and read, so no display is
// involved.
class FakeField : public AddressField
{
public:
    QString addressText() const override { return text; }
    void setAddressText(const QString &newText) override { text = newText; }
    void setListEntries(const QStringList &newEntries) override
    {
        entries = newEntries;
        // Replacing the list also empties the text, so a test only sees the expected text
        // afterwards if SubmitAddress sets the shown text after it has refreshed the list.
        text.clear();
    }

    QString text;
    // Starts as one marker entry so a test can tell whether the list was refreshed at all; the
    // cancelled cases expect it untouched.
    QStringList entries{QStringLiteral("(before)")};
};

// One plug-in: what it writes into the address it is offered, what it answers.
struct PlugIn
{
    // When set, it overwrites the address the hook receives by reference; when empty, the address
    // passes through unchanged.
    std::optional<QString> rewrite;
    // The hook's return value. The cases show that "Cancel", in exactly that letter case, stops
    // the submit, that an empty answer changes nothing, and that any other text replaces both what
    // opens and what the field shows.
    QString answer;
};

struct SubmitCase
{
    const char *name;
    QString typed;
    // AddressModifiers flags, combined with |.
    int modifiers;
    QList<PlugIn> plugIns;
    // "open <address>", "view <address>" or "" when nothing opens.
    QString opened;
    QString shownAfter;
    // The stored list afterwards; empty when the history is left as it was.
    QStringList history;
};

// Lets the test runner print a failing case by its name rather than as raw bytes.
void PrintTo(const SubmitCase &c, std::ostream *os)
{
    *os << c.name;
}

// The fixture stores this as the only history entry before each test, so every expected history
// ends with it.
const QString kOld = QStringLiteral("http://old.example/");
// The Alt case expects the typed text appended to this prefix as it is, space included.
const QString kSearch = Configuration::defaultSearchPrefix();

const SubmitCase kCases[] = {
    {"PlainEnterOpensAsTyped",
     "Example.org/Path",
     M::None,
     {},
     "open Example.org/Path",
     "Example.org/Path",
     {"example.org/path", kOld}},
    {"CtrlCompletesBeforeOpening",
     "example",
     M::Ctrl,
     {},
     "open http://www.example.com",
     "http://www.example.com",
     {"http://www.example.com", kOld}},
    {"AltSearches",
     "two words",
     M::Alt,
     {},
     "open " + kSearch + "two words",
     kSearch + "two words",
     {kSearch + "two words", kOld}},
    {"CtrlShiftOpensUnchanged",
     "example",
     M::Ctrl | M::Shift,
     {},
     "open example",
     "example",
     {"example", kOld}},
    {"CtrlAltGoesToCurrentViewUncompleted",
     "example",
     M::Ctrl | M::Alt,
     {},
     "view example",
     "example",
     {"example", kOld}},
    {"EmptyAddressStillOpensAndRecords", "", M::None, {}, "open ", "", {"", kOld}},
    {"CancelStopsEverything",
     "example",
     M::Ctrl,
     {{{}, "Cancel"}},
     "",
     "http://www.example.com",
     {}},
    {"CancelIsCaseSensitive", "a", M::None, {{{}, "cancel"}}, "open cancel", "cancel", {"a", kOld}},
    {"LaterAnswerWinsAndHistoryKeepsTheOffer",
     "Example",
     M::None,
     {{{}, "http://first/"}, {{}, "http://second/"}},
     "open http://second/",
     "http://second/",
     {"example", kOld}},
    {"EmptyAnswerLeavesTheText", "a", M::None, {{{}, ""}, {{}, ""}}, "open a", "a", {"a", kOld}},
    {"CancelAfterAReplacementKeepsIt",
     "a",
     M::None,
     {{{}, "http://first/"}, {{}, "Cancel"}},
     "",
     "http://first/",
     {}},
    {"RewrittenOfferIsRecordedButNotOpened",
     "a",
     M::None,
     {{"HTTP://Rewritten.example/", ""}},
     "open a",
     "a",
     {"http://rewritten.example/", kOld}},
};

class AddressSubmitOrderTest : public AddressStoreFixture
{
protected:
    // Seeds the typed-address key with one entry, so a test can tell a new record, put in front of
    // it, from an untouched history.
    AddressSubmitOrderTest() { storeTypedList({kOld}); }

    // The first opener handles ordinary opening and the second opening in the current view; each
    // logs its call, so a case can compare the log with its opened text.
    AddressSubmit::Openers openers()
    {
        return {[this](const QString &a) { opened << QStringLiteral("open ") + a; },
                [this](const QString &a) { opened << QStringLiteral("view ") + a; }};
    }

    FakeField field;
    QStringList opened;
    // Both are built on the fixture's store, which already exists because the base class is
    // constructed before these members.
    AddressCompletion completion{store};
    TypedUrlHistory history{store};
};

class AddressSubmitTest : public AddressSubmitOrderTest,
                          public ::testing::WithParamInterface<SubmitCase>
{
};

TEST_P(AddressSubmitTest, Submits)
{
    const SubmitCase &c = GetParam();
    AddressSubmit submit(completion, history, field, openers());
    QList<AddressEnterDown> calls;
    // Each PlugIn becomes one hook, captured by value so that the hook outlives the loop variable.
    for (const PlugIn &plugIn : c.plugIns)
        calls << [plugIn](QString &address) {
            if (plugIn.rewrite)
                address = *plugIn.rewrite;
            return plugIn.answer;
        };
    // The provider is called for the hook list; here it always returns the same copied list.
    submit.setPlugInHooks([calls] { return calls; });
    field.text = c.typed;
    // Taken before the submit, so the cancelled cases can check that the store is left as it was.
    const QStringList storedBefore = storedTyped();

    const AddressSubmit::Outcome outcome = submit.SubmitAddress(c.modifiers);

    EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
    EXPECT_EQ(field.text, c.shownAfter);
    // Only the two Cancel rows have an empty history; the empty-address row still records {"",
    // kOld}.
    const bool cancelled = c.history.isEmpty();
    EXPECT_EQ(outcome, cancelled                     ? AddressSubmit::Outcome::Cancelled
                       : c.opened.startsWith("view") ? AddressSubmit::Outcome::OpenedInCurrentView
                                                     : AddressSubmit::Outcome::Opened);
    // storedTyped reads all 25 positions, so the expected list is padded with empty texts.
    EXPECT_EQ(storedTyped(), cancelled ? storedBefore : padded(c.history));
    // A submit that goes through shows the field the same list it stored.
    EXPECT_EQ(field.entries, cancelled ? QStringList{"(before)"} : c.history);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddressSubmitTest, ::testing::ValuesIn(kCases), CaseName());

TEST_F(AddressSubmitOrderTest, PlugInsAreOfferedTheCompletedAddressInTurn)
{
    AddressSubmit submit(completion, history, field, openers());
    QStringList offers;
    // Logs each address it is offered and appends "/next", so the next hook's offer shows whether
    // that hook sees this rewrite.
    const AddressEnterDown record = [&offers](QString &address) {
        offers << address;
        address += QStringLiteral("/next");
        return QString();
    };
    // The default-constructed hook between the two is expected to be passed over, and the second
    // hook receives the first one's rewrite.
    submit.setPlugInHooks([record] { return QList<AddressEnterDown>{record, {}, record}; });
    field.text = QStringLiteral("example");

    submit.SubmitAddress(M::Ctrl);

    EXPECT_EQ(offers, (QStringList{"http://www.example.com", "http://www.example.com/next"}));
    EXPECT_EQ(history.entries().first(), "http://www.example.com/next/next");
}

TEST_F(AddressSubmitOrderTest, TextChangedByOpeningIsKept)
{
    // The opener changes the field text itself, and no view opener is given; the test expects that
    // text to be kept, not overwritten with the submitted address.
    AddressSubmit submit(
        completion, history, field,
        {[this](const QString &) { field.text = QStringLiteral("http://answered.example/"); }, {}});
    field.text = QStringLiteral("typed");

    submit.SubmitAddress(M::None);

    EXPECT_EQ(field.text, "http://answered.example/");
    // The list still holds the submitted "typed", not the text the opener wrote.
    EXPECT_EQ(field.entries, (QStringList{"typed", kOld}));
}

// With no hook provider set, the submit opens straight away and reports Opened.
TEST_F(AddressSubmitOrderTest, WithoutPlugInsNothingIsAsked)
{
    AddressSubmit submit(completion, history, field, openers());
    field.text = QStringLiteral("a");

    EXPECT_EQ(submit.SubmitAddress(M::None), AddressSubmit::Outcome::Opened);
    EXPECT_EQ(opened, QStringList{"open a"});
}

} // namespace
