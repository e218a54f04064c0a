#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/layout/coolbarmodel.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

// The designed bands with sizes as the widget would measure them:
// toolbar T (min 40, 35 high), address U (min 100, 26 high, asks for 600),
// links L (min 50, 24 high).
class Bands
{
public:
    Bands()
    {
        CoolBarBands::addDesignedBands(model);
        set(CoolBarBands::Toolbar, 40, 35);
        set(CoolBarBands::Address, 100, 26);
        set(CoolBarBands::Links, 50, 24);
    }

    int index(char letter) const
    {
        switch (letter) {
        case 'T':
            return model.indexOf(CoolBarBands::Toolbar);
        case 'U':
            return model.indexOf(CoolBarBands::Address);
        case 'L':
            return model.indexOf(CoolBarBands::Links);
        }
        ADD_FAILURE() << "no band " << letter;
        return -1;
    }

    // Each shown band as letter, left and right edge; rows separated by " | ".
    // Example: "T0-900 | U0-600 L600-900".
    QString describe(int barWidth) const
    {
        const CoolBarModel::Layout layout = model.layout(barWidth);
        QStringList rows;
        for (const QList<int> &row : model.rows()) {
            QStringList bands;
            for (int i : row) {
                const QRect r = layout.rects.at(i);
                bands
                    << QStringLiteral("%1%2-%3").arg(letterOf(i)).arg(r.left()).arg(r.right() + 1);
            }
            rows << bands.join(QLatin1Char(' '));
        }
        return rows.join(QStringLiteral(" | "));
    }

    CoolBarModel model;

private:
    void set(const QString &key, int minWidth, int height)
    {
        model.setMinWidth(model.indexOf(key), minWidth);
        model.setHeight(model.indexOf(key), height);
    }

    QChar letterOf(int index) const
    {
        const QString key = model.band(index).key;
        if (key == CoolBarBands::Toolbar)
            return QLatin1Char('T');
        return key == CoolBarBands::Address ? QLatin1Char('U') : QLatin1Char('L');
    }
};

struct LayoutCase
{
    const char *name;
    const char *hidden;  // letters of hidden bands
    const char *newRows; // letters of bands with the new-row flag
    int toolbarWidth;    // what the toolbar asks for
    int barWidth;
    const char *expected; // Bands::describe
    int height;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.name;
}

class CoolBarModelLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(CoolBarModelLayout, PlacesBands)
{
    const LayoutCase &c = GetParam();
    Bands bands;
    for (char letter : {'T', 'U', 'L'}) {
        const bool hidden = std::string_view(c.hidden).find(letter) != std::string_view::npos;
        const bool newRow = std::string_view(c.newRows).find(letter) != std::string_view::npos;
        bands.model.setVisible(bands.index(letter), !hidden);
        bands.model.setNewRow(bands.index(letter), newRow);
    }
    bands.model.setWidth(bands.index('T'), c.toolbarWidth);

    EXPECT_EQ(bands.describe(c.barWidth).toStdString(), c.expected);
    EXPECT_EQ(bands.model.layout(c.barWidth).height, c.height);
}

// Row heights: toolbar 35, address 26, links 24, 2 between rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoolBarModelLayout,
    ::testing::Values(
        LayoutCase{"designed", "", "U", 0, 900, "T0-900 | U0-600 L600-900", 35 + 2 + 26},
        LayoutCase{"links on a row of its own", "", "UL", 0, 900, "T0-900 | U0-900 | L0-900",
                   35 + 2 + 26 + 2 + 24},
        LayoutCase{"one row", "", "", 200, 900, "T0-200 U200-800 L800-900", 35},
        // the first shown band starts the first row whatever its flag says
        LayoutCase{"first band flagged", "", "TU", 0, 900, "T0-900 | U0-600 L600-900", 63},
        LayoutCase{"toolbar hidden", "T", "U", 0, 900, "U0-600 L600-900", 26},
        // the links band follows a hidden row starter onto the row before it
        LayoutCase{"address hidden", "U", "U", 0, 900, "T0-40 L40-900", 35},
        LayoutCase{"links hidden", "L", "U", 0, 900, "T0-900 | U0-900", 63},
        LayoutCase{"all hidden", "TUL", "U", 0, 900, "", 0},
        // too narrow: the bands before the last give way from right to left
        LayoutCase{"narrow row", "", "", 200, 300, "T0-150 U150-250 L250-300", 35},
        LayoutCase{"narrower than the minimums", "", "", 200, 100, "T0-40 U40-140 L140-190", 35},
        LayoutCase{"last band keeps its minimum", "", "U", 0, 30, "T0-40 | U0-100 L100-150", 63}));

struct GestureCase
{
    const char *gestures; // blank-separated: nX (new row), jX (join), eX:x (left edge to x)
    const char *results;  // what each gesture returned: 1 or 0 per gesture
    const char *expected; // Bands::describe at width 900
};

void PrintTo(const GestureCase &c, std::ostream *os)
{
    *os << '"' << c.gestures << '"';
}

class CoolBarModelGestures : public ::testing::TestWithParam<GestureCase>
{
};

TEST_P(CoolBarModelGestures, MoveBands)
{
    const GestureCase &c = GetParam();
    Bands bands;
    QString results;
    for (const QString &gesture :
         QString::fromLatin1(c.gestures).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int index = bands.index(gesture.at(1).toLatin1());
        bool changed = false;
        if (gesture.at(0) == QLatin1Char('n'))
            changed = bands.model.startNewRow(index);
        else if (gesture.at(0) == QLatin1Char('j'))
            changed = bands.model.joinPreviousRow(index);
        else if (gesture.at(0) == QLatin1Char('e'))
            changed = bands.model.moveLeftEdge(index, gesture.mid(3).toInt(), 900);
        else
            ADD_FAILURE() << "unknown gesture " << gesture.toStdString();
        results += changed ? QLatin1Char('1') : QLatin1Char('0');
    }
    EXPECT_EQ(results.toStdString(), c.results) << c.gestures;
    EXPECT_EQ(bands.describe(900).toStdString(), c.expected) << c.gestures;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CoolBarModelGestures,
    ::testing::Values(
        // dragging the links band's gripper resizes the address band before it
        GestureCase{"eL:400", "1", "T0-900 | U0-400 L400-900"},
        GestureCase{"eL:30", "1", "T0-900 | U0-100 L100-900"},  // not below its minimum
        GestureCase{"eL:890", "1", "T0-900 | U0-850 L850-900"}, // the links band keeps its own
        GestureCase{"eL:600", "0", "T0-900 | U0-600 L600-900"}, // no change
        GestureCase{"eU:300 eT:10", "00", "T0-900 | U0-600 L600-900"}, // first of their rows
        // down: a band that does not start a row starts one
        GestureCase{"nL", "1", "T0-900 | U0-900 | L0-900"},
        GestureCase{"nU nT", "00", "T0-900 | U0-600 L600-900"},
        // up: a band that starts a row joins the row above with the rest of its row
        GestureCase{"jU", "1", "T0-40 U40-640 L640-900"},
        GestureCase{"jL jT", "00", "T0-900 | U0-600 L600-900"},
        GestureCase{"nL jL", "11", "T0-900 | U0-600 L600-900"},
        GestureCase{"jU nU", "11", "T0-900 | U0-600 L600-900"},
        // on a shared row the toolbar grows; the address band gives way to the links band
        GestureCase{"jU eU:300", "11", "T0-300 U300-850 L850-900"}));

TEST(CoolBarModel, HiddenBandsTakeNoGesture)
{
    Bands bands;
    bands.model.setVisible(bands.index('L'), false);
    EXPECT_FALSE(bands.model.startNewRow(bands.index('L')));
    EXPECT_FALSE(bands.model.moveLeftEdge(bands.index('L'), 300, 900));
    EXPECT_EQ(bands.model.band(bands.index('U')).width, 600);
    EXPECT_EQ(bands.model.rowOf(bands.index('L')), -1);
    EXPECT_EQ(bands.model.rowOf(bands.index('U')), 1);
}

TEST(CoolBarModel, PreferredWidthIsTheWidestRow)
{
    Bands bands;
    // toolbar alone asks for its minimum 40; address 600 + links minimum 50
    EXPECT_EQ(bands.model.preferredWidth(), 650);
    bands.model.setWidth(bands.index('T'), 700);
    EXPECT_EQ(bands.model.preferredWidth(), 700);
    bands.model.setNewRow(bands.index('U'), false);
    EXPECT_EQ(bands.model.preferredWidth(), 700 + 600 + 50);
}

TEST(CoolBarModel, FindsBandsByExactKey)
{
    Bands bands;
    EXPECT_EQ(bands.model.toString().toStdString(), "CoolToolbar | CoolURLText CoolLinks");
    EXPECT_EQ(bands.model.indexOf(QStringLiteral("CoolLinks")), 2);
    EXPECT_EQ(bands.model.indexOf(QStringLiteral("coollinks")), -1);
    EXPECT_EQ(bands.model.band(7).key, QString());
    bands.model.setVisible(7, false); // passed over
    EXPECT_EQ(bands.model.rows().size(), 2);
}

TEST(CoolBarModel, SignalsOnlyRealChanges)
{
    Bands bands;
    QSignalSpy layout(&bands.model, &CoolBarModel::layoutChanged);
    QSignalSpy visibility(&bands.model, &CoolBarModel::visibilityChanged);

    bands.model.setWidth(bands.index('U'), 600); // unchanged
    bands.model.setNewRow(bands.index('U'), true);
    bands.model.setVisible(bands.index('U'), true);
    bands.model.setHeight(bands.index('U'), 26);
    EXPECT_EQ(layout.size(), 0);
    EXPECT_EQ(visibility.size(), 0);

    bands.model.setVisible(bands.index('L'), false);
    EXPECT_EQ(layout.size(), 1);
    ASSERT_EQ(visibility.size(), 1);
    EXPECT_EQ(visibility.at(0).at(0).toInt(), bands.index('L'));
    EXPECT_FALSE(visibility.at(0).at(1).toBool());

    bands.model.setMinWidth(bands.index('T'), 41);
    bands.model.startNewRow(bands.index('U')); // already starts its row
    EXPECT_EQ(layout.size(), 2);
}

} // namespace
