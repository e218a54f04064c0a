// Completion by the key held with Enter: which keys complete, with which
// stored affixes, and that the text itself is never looked at.

#include "brivane/controls/addresscompletion.h"
#include "brivane/controls/addressmodifiers.h"
#include "tests/support/casename.h"
#include "tests/unit/controls/addressstorefixture.h"

#include <optional>
#include <ostream>

namespace {

namespace M = AddressModifiers;

// One completion case: the key mask held with Enter, the typed text and the expected address.
struct CompletionCase
{
    const char *name;
    int modifiers;
    QString typed;
    std::optional<QString> completed; // nothing: no completion for these keys
};

void PrintTo(const CompletionCase &c, std::ostream *os)
{
    *os << c.name;
}

// The default prefix of the third pair, used by Alt. It is read once, when the namespace's objects
// are first set up.
const QString kSearch = Configuration::defaultSearchPrefix();

const CompletionCase kDefaultCases[] = {
    {"CtrlMakesDotCom", M::Ctrl, "example", "http://www.example.com"},
    {"ShiftMakesDotNet", M::Shift, "example", "http://www.example.net"},
    {"AltSearchesWithBlankUnencoded", M::Alt, "two words", kSearch + "two words"},
    {"AltKeepsOtherCharactersAsTyped", M::Alt, "a&b=c/\u00e9", kSearch + "a&b=c/\u00e9"},
    {"CompleteAddressGetsAffixesAgain", M::Ctrl, "http://www.example.com",
     "http://www.http://www.example.com.com"},
    {"EmptyTextGetsBareAffixes", M::Ctrl, "", "http://www..com"},
    {"NoKey", M::None, "example", std::nullopt},
    {"CtrlShift", M::Ctrl | M::Shift, "example", std::nullopt},
    {"CtrlAlt", M::Ctrl | M::Alt, "example", std::nullopt},
    {"ShiftAlt", M::Shift | M::Alt, "example", std::nullopt},
    {"AllThree", M::Ctrl | M::Shift | M::Alt, "example", std::nullopt},
};

// The store used by these cases comes from AddressStoreFixture.
class CompletionWithDefaultsTest : public AddressStoreFixture,
                                   public ::testing::WithParamInterface<CompletionCase>
{
};

TEST_P(CompletionWithDefaultsTest, Completes)
{
    const CompletionCase &c = GetParam();
    AddressCompletion completion(store);

    EXPECT_EQ(completion.complete(c.typed, c.modifiers), c.completed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionWithDefaultsTest, ::testing::ValuesIn(kDefaultCases),
                         CaseName());

// What the third pair's stored prefix and suffix make of "name"; nothing
// stored means the value is missing.
struct AffixCase
{
    const char *name;
    std::optional<QString> prefix;
    std::optional<QString> suffix;
    QString completed;
};

void PrintTo(const AffixCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each affix is read on its own. A missing value, or a 255-character prefix that cannot be read,
// adds nothing, while the other affix still applies.
const AffixCase kAffixCases[] = {
    {"BothEmpty", "", "", "name"},
    {"PrefixOnly", "ftp://", "", "ftp://name"},
    {"SuffixOnly", "", ".org", "name.org"},
    {"MissingValuesAddNothing", std::nullopt, std::nullopt, "name"},
    {"UnreadableLongPrefixAddsNothing", QString(255, QLatin1Char('p')), ".org", "name.org"},
};

class CompletionAffixTest : public AddressStoreFixture,
                            public ::testing::WithParamInterface<AffixCase>
{
protected:
    // nullopt deletes the value rather than writing empty text, so the case tests a missing value
    // and not an empty one.
    void storeAffix(const QString &name, const std::optional<QString> &text)
    {
        if (text)
            store.WriteText(Settings::Root, name, *text);
        else
            store.DeleteValue(Settings::Root, name);
    }
};

TEST_P(CompletionAffixTest, UsesStoredAffixes)
{
    const AffixCase &c = GetParam();
    storeAffix(QStringLiteral("Http3"), c.prefix);
    storeAffix(QStringLiteral("Com3"), c.suffix);

    // Alt selects the third pair, Http3 and Com3.
    EXPECT_EQ(AddressCompletion(store).complete(QStringLiteral("name"), M::Alt), c.completed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionAffixTest, ::testing::ValuesIn(kAffixCases), CaseName());

// The pair is changed after the completion object is built, and the next complete() uses the new
// values, so nothing is cached between calls.
TEST_F(AddressStoreFixture, CompletionReadsAffixesAtEveryUse)
{
    AddressCompletion completion(store);
    ASSERT_EQ(completion.complete(QStringLiteral("x"), M::Shift), "http://www.x.net");

    store.WriteText(Settings::Root, QStringLiteral("Http2"), QStringLiteral("https://"));
    store.WriteText(Settings::Root, QStringLiteral("Com2"), QStringLiteral(".org"));

    EXPECT_EQ(completion.complete(QStringLiteral("x"), M::Shift), "https://x.org");
}

// Maps a Qt modifier set to the expected Shift/Ctrl/Alt mask.
struct ModifierCase
{
    const char *name;
    Qt::KeyboardModifiers qt;
    int state;
};

void PrintTo(const ModifierCase &c, std::ostream *os)
{
    *os << c.name;
}

// The keypad flag is ignored, so Enter on the keypad with Ctrl still counts as Ctrl. Meta is
// dropped and only Shift remains.
const ModifierCase kModifierCases[] = {
    {"None", Qt::NoModifier, M::None},
    {"Shift", Qt::ShiftModifier, M::Shift},
    {"Ctrl", Qt::ControlModifier, M::Ctrl},
    {"Alt", Qt::AltModifier, M::Alt},
    {"CtrlAlt", Qt::ControlModifier | Qt::AltModifier, M::Ctrl | M::Alt},
    {"KeypadEnterWithCtrl", Qt::KeypadModifier | Qt::ControlModifier, M::Ctrl},
    {"MetaDoesNotCount", Qt::MetaModifier | Qt::ShiftModifier, M::Shift},
};

class ModifierStateTest : public ::testing::TestWithParam<ModifierCase>
{
};

TEST_P(ModifierStateTest, CountsShiftCtrlAltOnly)
{
    EXPECT_EQ(AddressModifiers::fromQt(GetParam().qt), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModifierStateTest, ::testing::ValuesIn(kModifierCases), CaseName());

} // namespace
