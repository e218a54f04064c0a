/*
 * Checks OutsideAddress::isScript against a table of addresses. The expectations accept the scheme
 * in any letter case, after blanks, quotes or a control character, and with a tab or newline
 * inside it. They reject the word without its colon, a longer scheme name, and the scheme
 * appearing later inside a web address.
 */
#include "brivane/window/tabs/outsideaddress.h"

#include <gtest/gtest.h>

namespace {

struct ScriptCase
{
    const char *name;
    const char *address;
    bool script;
};

class OutsideAddressIsScript : public ::testing::TestWithParam<ScriptCase>
{
};

TEST_P(OutsideAddressIsScript, AsTheViewWouldReadIt)
{
    EXPECT_EQ(OutsideAddress::isScript(QString::fromUtf8(GetParam().address)), GetParam().script)
        << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutsideAddressIsScript,
    ::testing::Values(ScriptCase{"Plain", "javascript:alert(1)", true},
                      ScriptCase{"AnyLetterCase", "JaVaScRiPt:alert(1)", true},
                      ScriptCase{"LeadingBlanks", " \t javascript:alert(1)", true},
                      ScriptCase{"Quoted", "\"javascript:alert(1)\"", true},
                      ScriptCase{"QuotesAndBlanks", " ' \"JAVASCRIPT:x", true},
                      ScriptCase{"ControlCharacterInFront", "\x01javascript:x", true},
                      ScriptCase{"TabAndNewlineInsideTheScheme", "java\tscr\nipt:x", true},
                      ScriptCase{"Web", "http://a.test/?q=javascript:x", false},
                      ScriptCase{"OtherScheme", "javascripts:x", false},
                      ScriptCase{"BareWord", "javascript", false},
                      ScriptCase{"Blank", "about:blank", false}, ScriptCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<ScriptCase> &testCase) {
        // gtest needs each generated name to be unique and made of letters, digits or underscores.
        return std::string(testCase.param.name);
    });

} // namespace
