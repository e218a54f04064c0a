#include "platform/webengine/engineswitches.h"

#include "tests/support/casename.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase
{
    const char *name;
    QByteArray flags;
    QByteArray expected;
};

class AddedSwitch : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(AddedSwitch, KeepsTheEnvironmentsFlags)
{
    EXPECT_EQ(EngineSwitches::withSwitch(GetParam().flags, EngineSwitches::kOneRendererPerSite),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, AddedSwitch,
    ::testing::Values(SwitchCase{"None", "", "--process-per-site"},
                      SwitchCase{"Others", " --disable-gpu  --lang=de ",
                                 "--disable-gpu  --lang=de --process-per-site"},
                      SwitchCase{"AlreadyThere", "--disable-gpu\t--process-per-site",
                                 "--disable-gpu\t--process-per-site"},
                      SwitchCase{"OnlyALongerSwitch", "--process-per-site-x",
                                 "--process-per-site-x --process-per-site"}),
    CaseName());

TEST(EngineSwitches, AreAddedToTheEnvironment)
{
    qputenv(EngineSwitches::kFlagsVariable, "--disable-gpu");
    EngineSwitches::add(EngineSwitches::kOneRendererPerSite);
    EngineSwitches::add(EngineSwitches::kOneRendererPerSite);
    EXPECT_EQ(qgetenv(EngineSwitches::kFlagsVariable), "--disable-gpu --process-per-site");
}

} // namespace
