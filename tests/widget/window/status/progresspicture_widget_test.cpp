/*
 * Tests the status-bar progress picture by rendering it and reading its pixels. The fixture
 * parents the picture to a shown plain widget, fixes its geometry at kWidth by kHeight, and grabs
 * it into a QImage after each ProgressPic report. The top row holds no text, so counting exact
 * bar-blue pixels there gives the bar's width. The middle band is where the text lies, so colour
 * counts there show which text colour was drawn. The tests cover when the picture becomes visible,
 * how wide the bar is for a given percent, where the text turns white, and that a report above the
 * maximum changes nothing.
 */
#include "brivane/window/status/progresspicture.h"

#include <QImage>
#include <QStatusBar>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

// A picture the size a status bar gives it, inside a shown parent.
class ProgressPictureTest : public ::testing::Test
{
protected:
    // bar is declared before picture, so it is built first and &bar is valid here; as the Qt
    // parent, bar also deletes the picture.
    ProgressPictureTest() : picture(new ProgressPicture(&bar))
    {
        bar.resize(300, 30);
        bar.show();
        // The geometry is set by hand so the grabbed image is exactly kWidth by kHeight, which the
        // bar-width arithmetic in the tests relies on.
        picture->setGeometry(0, 0, kWidth, kHeight);
    }

    QImage shot() { return picture->grab().toImage(); }

    // Only an exact match counts, so blended edge pixels or text pixels over the bar are never
    // taken for the bar.
    static bool isBar(QRgb pixel) { return pixel == ProgressPicture::kBarColor.rgb(); }

    // Pixels of the top row (no text reaches it) that are the bar's blue.
    int blueInTopRow(const QImage &image)
    {
        int blue = 0;
        for (int x = 0; x < image.width(); ++x)
            blue += isBar(image.pixel(x, 0)) ? 1 : 0;
        return blue;
    }

    // Counts pixels of the middle band (where the text is) that match.
    int countInTextBand(const QImage &image, const std::function<bool(QColor)> &match)
    {
        int count = 0;
        // For kHeight 24 this scans rows 6 to 17, the middle half, leaving out the top row that
        // blueInTopRow reads.
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
            for (int x = 0; x < image.width(); ++x)
                count += match(image.pixelColor(x, y)) ? 1 : 0;
        return count;
    }

    static constexpr int kWidth = 200;
    static constexpr int kHeight = 24;
    QWidget bar;
    ProgressPicture *picture;
};

TEST_F(ProgressPictureTest, HiddenUntilTheFirstReportAndShownForGoodAfterIt)
{
    EXPECT_EQ(picture->objectName(), QStringLiteral("Progress"));
    EXPECT_FALSE(picture->isVisible());

    // 150 is above the maximum of 100, so the report still makes the picture visible but leaves
    // picture() empty.
    picture->ProgressPic(150, 100); // draws nothing, still shows the picture
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->picture(), std::nullopt);

    // Neither a negative value nor a zero maximum hides the picture again once it has been shown.
    picture->ProgressPic(-1, 100);
    picture->ProgressPic(0, 0);
    EXPECT_TRUE(picture->isVisible());
}

// Adding the picture to a QStatusBar and showing the bar must not make it visible; only the first
// report does.
TEST(ProgressPicture, AStatusBarDoesNotShowItBeforeTheFirstReport)
{
    QStatusBar bar;
    auto *picture = new ProgressPicture;
    bar.addPermanentWidget(picture);
    bar.show();
    EXPECT_FALSE(picture->isVisible());
    picture->ProgressPic(10, 100);
    EXPECT_TRUE(picture->isVisible());
}

TEST_F(ProgressPictureTest, TheBlueBarCoversThePercentageFromTheLeftEdge)
{
    // 44 and 45 sit on either side of the text-colour threshold. barEnd is kWidth * percent / 100,
    // for example 200 * 44 / 100 = 88 and 200 * 45 / 100 = 90.
    for (const int percent : {0, 25, 44, 45, 100}) {
        picture->ProgressPic(percent, 100);
        const QImage image = shot();
        ASSERT_EQ(image.width(), kWidth);
        const int barEnd = kWidth * percent / 100;
        EXPECT_EQ(blueInTopRow(image), barEnd) << percent << "%";
        if (barEnd > 0) {
            // The bottom-left pixel being blue shows the bar fills the whole height, not only the
            // top row.
            EXPECT_TRUE(isBar(image.pixel(0, kHeight - 1))) << "full height, " << percent << "%";
            // These two checks pin the exact edge: the last blue column is barEnd - 1 and column
            // barEnd is not blue.
            EXPECT_TRUE(isBar(image.pixel(barEnd - 1, 0))) << percent << "%";
        }
        if (barEnd < kWidth) {
            EXPECT_FALSE(isBar(image.pixel(barEnd, 0))) << percent << "%";
        }
    }
}

TEST_F(ProgressPictureTest, TextIsWhiteOnTheBarAbove44AndBlackAtOrBelow)
{
    // The thresholds are loose so antialiased text pixels still count as white or black.
    const auto whitish = [](QColor c) {
        return c.red() > 200 && c.green() > 200 && c.blue() > 200;
    };
    const auto darkish = [](QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; };

    // Over a full bar only the text can be anything but blue.
    picture->ProgressPic(100, 100);
    EXPECT_GT(countInTextBand(shot(), whitish), 0) << "white text";
    EXPECT_EQ(countInTextBand(shot(), darkish), 0);

    // At 44 percent at least one dark pixel must appear in the text band, meaning black text.
    picture->ProgressPic(44, 100);
    EXPECT_GT(countInTextBand(shot(), darkish), 0) << "black text";

    // At 45 percent no dark pixel may remain, so the text has switched to white.
    picture->ProgressPic(45, 100);
    EXPECT_EQ(countInTextBand(shot(), darkish), 0) << "white text from 45 on";
}

TEST_F(ProgressPictureTest, AReportBeyondTheMaximumLeavesThePictureAsItWas)
{
    picture->ProgressPic(50, 100);
    const QImage before = shot();
    // 120 of 100 is ignored: the text stays "50%" and the image matches the earlier grab pixel for
    // pixel.
    picture->ProgressPic(120, 100);
    EXPECT_EQ(picture->picture()->text, QStringLiteral("50%"));
    EXPECT_EQ(shot(), before);

    // A zero maximum is not treated like an over-maximum report: it replaces the earlier 50% with
    // an empty bar and "0%".
    picture->ProgressPic(0, 0); // a maximum of 0 gives 0
    EXPECT_EQ(blueInTopRow(shot()), 0);
    EXPECT_EQ(picture->picture()->text, QStringLiteral("0%"));
}

} // namespace
