#include "brivane/window/tabs/doubleclickgate.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Runs a script of blank-separated steps and gives one character per click,
// "x" for a click that closes its tab and "." for one that does not:
//   t   one timer tick            cT  click on the tab with tag T
//   d0 / d1  the "DoubleClick" setting
std::string run(const QString &script)
{
    bool setting = false;
    DoubleClickGate gate([&setting] { return setting; });
    std::string clicks;
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar op = step.at(0);
        const int arg = step.mid(1).toInt();
        if (op == QLatin1Char('t'))
            gate.tick();
        else if (op == QLatin1Char('c'))
            clicks += gate.click(arg) ? 'x' : '.';
        else if (op == QLatin1Char('d'))
            setting = arg == 1;
        else
            ADD_FAILURE() << "unknown step " << step.toStdString();
    }
    return clicks;
}

struct GateCase
{
    const char *script;
    const char *expected;
};

void PrintTo(const GateCase &c, std::ostream *os)
{
    *os << '"' << c.script << '"';
}

class DoubleClickTiming : public ::testing::TestWithParam<GateCase>
{
};

TEST_P(DoubleClickTiming, ClosesOnlyQuickSecondClicks)
{
    EXPECT_EQ(run(QString::fromLatin1(GetParam().script)), GetParam().expected)
        << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleClickTiming,
                         ::testing::Values(
                             // second click before the second tick closes
                             GateCase{"d1 t t c1 c1", ".x"}, GateCase{"d1 t t c1 t c1", ".x"},
                             // two ticks later it is a new first click
                             GateCase{"d1 t t c1 t t c1", ".."},
                             GateCase{"d1 t t c1 t t c1 c1", "..x"},
                             // another tab does not close
                             GateCase{"d1 t t c1 c2", ".."},
                             // the remembered tab changes only with first clicks
                             GateCase{"d1 t t c1 c2 c1", "..x"},
                             // the counter starts at 0, so the very first clicks are no first click
                             GateCase{"d1 c1 c1", ".."},
                             // "DoubleClick" 0 from the start: never
                             GateCase{"d0 t t c1 c1 t t c1 c1 c1", "....."}));

TEST(DoubleClickGate, CounterStopsAtEleven)
{
    DoubleClickGate gate([] { return true; });
    for (int i = 0; i < 20; ++i)
        gate.tick();
    EXPECT_EQ(gate.ticks(), DoubleClickGate::kMaxTicks);
    gate.click(3);
    EXPECT_EQ(gate.ticks(), 0);
}

TEST(DoubleClickGate, ReadsTheSettingAtEveryClick)
{
    int reads = 0;
    DoubleClickGate gate([&reads] {
        ++reads;
        return true;
    });
    gate.click(1);
    gate.click(1);
    gate.tick();
    gate.tick();
    gate.click(2);
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(gate.rememberedTag(), 2);
}

} // namespace
