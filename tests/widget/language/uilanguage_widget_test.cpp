/*
 * Drives the language switcher against a hand-built main window whose texts, fonts and site
 * entries are read back after each switch. The fixture writes three language files into a
 * temporary home and builds one control of each kind. setUpLanguage then hands the window, the
 * site entries and a counting rebuild callback to the switcher before SetUpLanguages builds the
 * menu of languages. Each test calls ChangeLanguage or ApplyLanguage, or triggers a menu entry. It
 * then compares texts() with an expected list, fonts with a family and size, or the fake setting's
 * writes with the indexes that should have been stored.
 */
#include "brivane/language/uilanguage.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "tests/unit/language/languagetestsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The "-", "Stop" and "Frame" entries are here so the tests can show that the plain action "-",
// the toolbar caption and the line edit stay English even with an entry. "Not in the table" covers
// a text with no entry at all. The size 15 is what the font test looks for.
const QByteArray kSimplified = "[Info]\r\nLanguage=SC\r\n\r\n"
                               "[Font]\r\nFontName=Noto Sans CJK SC\r\nFontSize=15\r\n\r\n"
                               "[String]\r\n"
                               "Test Window=\xe6\xb5\x8b\xe8\xaf\x95\r\n" // 测试
                               "&File=SC &File\r\n"
                               "&Blank=SC &Blank\r\n"
                               "-=SC dash\r\n"
                               "Pop-up=SC Pop-up\r\n"
                               "&Current=SC &Current\r\n"
                               "Address:  =SC Address:  \r\n"
                               "&Refresh=SC &Refresh\r\n"
                               "&Remember=SC &Remember\r\n"
                               "&Choice=SC &Choice\r\n"
                               "Frame=SC Frame\r\n"
                               "Quick=SC Quick\r\n"
                               "Tab=SC Tab\r\n"
                               "Tab tip=SC Tab tip\r\n"
                               "Stop=SC Stop caption\r\n"
                               "Stop tip=SC Stop tip\r\n";
// Gives no size: the window keeps the size of the language before.
const QByteArray kTraditional = "[Info]\r\nLanguage=TC\r\n\r\n"
                                "[Font]\r\nFontName=Noto Sans CJK TC\r\n\r\n"
                                "[String]\r\n&File=TC &File\r\n";

// A main window with one control of each kind the translation walk knows,
// and the three languages English (0), TC (1) and SC (2).
class UiLanguageWidgetTest : public testing::Test
{
protected:
    // Only the files are written here; nothing reads them until setUpLanguage calls
    // SetUpLanguages.
    UiLanguageWidgetTest()
    {
        // The writing order (TC, SC, English) is not the catalog order English, TC, SC that the
        // tests index by, so the catalog does not follow creation order.
        writeLanguageFile(dirs, QStringLiteral("bvbig5.ini"), kTraditional);
        writeLanguageFile(dirs, QStringLiteral("bvchs.ini"), kSimplified);
        writeLanguageFile(dirs, QStringLiteral("bveng.ini"), "[Info]\r\nLanguage=English\r\n");

        // Every text starts in English, so each string is itself the key looked up in a language
        // file.
        window.setWindowTitle(QStringLiteral("Test Window"));
        fileMenu = window.menuBar()->addMenu(QStringLiteral("&File"));
        blank = fileMenu->addAction(QStringLiteral("&Blank"));
        fileMenu->addSeparator();
        // Unlike the separator above, this is an ordinary action with the text "-". It keeps that
        // text after a switch although SC has an entry for "-".
        dash = fileMenu->addAction(QStringLiteral("-"));
        // Handed to SetUpLanguages, which fills it with one entry per language file.
        languageMenu = fileMenu->addMenu(QStringLiteral("Languages"));
        // Owned by the window but not placed on its menu bar, yet the SC expectation shows its
        // title and action translated.
        popup = new QMenu(QStringLiteral("Pop-up"), &window);
        popup->addAction(QStringLiteral("&Current"));
        // There are eight site entries. The site test expects the first six shown only while SC is
        // active and the last two otherwise.
        for (int i = 0; i < 8; ++i)
            goodWebSite.append(fileMenu->addAction(QStringLiteral("Site %1").arg(i)));

        auto *central = new QWidget(&window);
        auto *layout = new QVBoxLayout(central);
        // The two trailing spaces are part of the key and match the "Address:  " entry exactly.
        address = new QLabel(QStringLiteral("Address:  "));
        // No file has this text, so it must come through every switch unchanged.
        unknown = new QLabel(QStringLiteral("Not in the table"));
        button = new QPushButton(QStringLiteral("&Refresh"));
        check = new QCheckBox(QStringLiteral("&Remember"));
        radio = new QRadioButton(QStringLiteral("&Choice"));
        frame = new QGroupBox(QStringLiteral("Frame"));
        quickFrame = new QGroupBox(QStringLiteral("Quick"));
        // This object name is the only difference from frame. The font test expects quickFrame to
        // keep the old font while frame takes the new one, although both titles are translated.
        quickFrame->setObjectName(QStringLiteral("QickFram"));
        // Its text "Frame" has an SC entry, yet the line edit keeps both its text and its font.
        edit = new QLineEdit(QStringLiteral("Frame"));
        tabs = new QTabBar;
        tabs->addTab(QStringLiteral("Tab"));
        tabs->setTabToolTip(0, QStringLiteral("Tab tip"));
        for (QWidget *w : std::initializer_list<QWidget *>{address, unknown, button, check, radio,
                                                           frame, quickFrame, edit, tabs})
            layout->addWidget(w);
        window.setCentralWidget(central);

        toolbar = window.addToolBar(QStringLiteral("Tools"));
        stop = toolbar->addAction(QStringLiteral("Stop"));
        // The tooltip and the drop-down's entry are translated; the caption "Stop" stays English
        // despite its entry.
        stop->setToolTip(QStringLiteral("Stop tip"));
        auto *dropDown = new QMenu(&window);
        dropDown->addAction(QStringLiteral("&Blank"));
        stop->setMenu(dropDown);
        // Called only to create the status bar, which the font test expects to take the new font.
        window.statusBar();

        // A separate window parented to the main one; its label is expected to keep both its
        // English text and its font.
        dialog = new QDialog(&window);
        dialogLabel = new QLabel(QStringLiteral("&Remember"), dialog);

        // Saved before any switch, so tests can check that English and the untouched controls keep
        // this font.
        originalFont = window.font();
    }

    // saved is what the fake setting reports as the stored index. SetUpLanguages comes after the
    // setters and builds the menu with that entry checked, as MenuListsLanguagesAndChecksActiveOne
    // shows.
    void setUpLanguage(qint32 saved)
    {
        setting.value = saved;
        language.setMainWindow(&window);
        language.setGoodWebSiteEntries(goodWebSite);
        // Counts rebuild requests: a ChangeLanguage that goes through adds one, and a switch on a
        // disabled window adds none.
        language.setToolbarRebuild([this] { ++rebuilds; });
        language.SetUpLanguages(languageMenu);
    }

    QStringList texts() const
    {
        // The order here must match kEnglishTexts and every expected list entry by entry, twenty
        // texts in all.
        return {window.windowTitle(),
                fileMenu->title(),
                blank->text(),
                dash->text(),
                popup->title(),
                popup->actions().at(0)->text(),
                address->text(),
                unknown->text(),
                button->text(),
                check->text(),
                radio->text(),
                frame->title(),
                quickFrame->title(),
                edit->text(),
                tabs->tabText(0),
                tabs->tabToolTip(0),
                stop->text(),
                stop->toolTip(),
                stop->menu()->actions().at(0)->text(),
                dialogLabel->text()};
    }

    QList<bool> goodWebSiteVisible() const
    {
        QList<bool> visible;
        for (const QAction *entry : goodWebSite)
            visible.append(entry->isVisible());
        return visible;
    }

    static void expectFont(const QWidget *widget, const QString &family, qreal points)
    {
        // The class name in the message tells which control failed, since several are checked in
        // one loop.
        EXPECT_EQ(widget->font().family(), family) << widget->metaObject()->className();
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), points) << widget->metaObject()->className();
    }

    TestDirs dirs;
    FakeLanguageSetting setting;
    // A fixed en_US locale keeps the start-up language from depending on the machine the test runs
    // on.
    UiLanguage language{dirs.home(), setting.access(), QLocale(QStringLiteral("en_US"))};
    int rebuilds = 0;

    QMainWindow window;
    QMenu *fileMenu, *languageMenu, *popup;
    QAction *blank, *dash, *stop;
    QList<QAction *> goodWebSite;
    QLabel *address, *unknown, *dialogLabel;
    QPushButton *button;
    QCheckBox *check;
    QRadioButton *radio;
    QGroupBox *frame, *quickFrame;
    QLineEdit *edit;
    QTabBar *tabs;
    QToolBar *toolbar;
    QDialog *dialog;
    QFont originalFont;
};

const QStringList kEnglishTexts{"Test Window", "&File",     "&Blank",     "-",
                                "Pop-up",      "&Current",  "Address:  ", "Not in the table",
                                "&Refresh",    "&Remember", "&Choice",    "Frame",
                                "Quick",       "Frame",     "Tab",        "Tab tip",
                                "Stop",        "Stop tip",  "&Blank",     "&Remember"};

TEST_F(UiLanguageWidgetTest, ChangeTranslatesEachKindOfControlAndBackToEnglish)
{
    setUpLanguage(0);
    ASSERT_EQ(texts(), kEnglishTexts);

    language.ChangeLanguage(2);

    // The separator, a text without entry, a line edit, a toolbar button's
    // caption and the texts of another window stay as they are.
    EXPECT_EQ(texts(), (QStringList{QString::fromUtf8("测试"),
                                    "SC &File",
                                    "SC &Blank",
                                    "-",
                                    "SC Pop-up",
                                    "SC &Current",
                                    "SC Address:  ",
                                    "Not in the table",
                                    "SC &Refresh",
                                    "SC &Remember",
                                    "SC &Choice",
                                    "SC Frame",
                                    "SC Quick",
                                    "Frame",
                                    "SC Tab",
                                    "SC Tab tip",
                                    "Stop",
                                    "SC Stop tip",
                                    "SC &Blank",
                                    "&Remember"}));

    // Going back to English reverts with the SC table. Everything SC translated returns to English
    // except the window caption.
    language.ChangeLanguage(0);

    QStringList english = kEnglishTexts;
    english[0] = QString::fromUtf8("测试"); // the caption is not turned back
    EXPECT_EQ(texts(), english);
    // Each completed switch stores its index once, 2 then 0, and asks for one rebuild each time.
    EXPECT_EQ(setting.writes, (QList<qint32>{2, 0}));
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(UiLanguageWidgetTest, WindowFontGoesToLabelsButtonsFramesAndBars)
{
    setUpLanguage(0);
    const QString family = originalFont.family();
    const qreal points = originalFont.pointSizeF();
    // The font checks below would prove nothing if the default font already had size 15.
    ASSERT_NE(points, 15);

    language.ChangeLanguage(2);

    const QString sc = QStringLiteral("Noto Sans CJK SC");
    expectFont(&window, sc, 15);
    for (const QWidget *w : std::initializer_list<const QWidget *>{
             address, button, check, radio, frame, tabs, toolbar, window.statusBar()})
        expectFont(w, sc, 15);
    for (const QWidget *w :
         std::initializer_list<const QWidget *>{quickFrame, edit, window.menuBar(), dialogLabel})
        expectFont(w, family, points);

    // English leaves the fonts of the language before; a language without a
    // size keeps the size and takes its face.
    language.ChangeLanguage(0);
    expectFont(address, sc, 15);
    language.ChangeLanguage(1);
    expectFont(&window, QStringLiteral("Noto Sans CJK TC"), 15);
    expectFont(button, QStringLiteral("Noto Sans CJK TC"), 15);
    // The line edit keeps the original font through every switch.
    expectFont(edit, family, points);
}

TEST_F(UiLanguageWidgetTest, TabStripTakesCaptionsTooltipsAndFont)
{
    TabStripModel model;
    model.appendTab(QStringLiteral("Tab"), 1);
    model.setTooltip(0, QStringLiteral("Tab tip"));
    // A caption with no entry and a tooltip that is itself a key: each is looked up on its own.
    model.appendTab(QStringLiteral("Not in the table"), 2);
    model.setTooltip(1, QStringLiteral("Tab"));
    // Parented inside the window's central widget; the model, not the strip widget, holds the
    // texts compared below.
    auto strip = std::make_unique<TabStrip>(model, window.centralWidget());
    const auto stripTexts = [&model] {
        return QStringList{model.caption(0), model.tooltip(0), model.caption(1), model.tooltip(1)};
    };
    setUpLanguage(0);

    language.ChangeLanguage(2);
    EXPECT_EQ(stripTexts(), (QStringList{"SC Tab", "SC Tab tip", "Not in the table", "SC Tab"}));
    expectFont(strip.get(), QStringLiteral("Noto Sans CJK SC"), 15);

    language.ChangeLanguage(0);
    EXPECT_EQ(stripTexts(), (QStringList{"Tab", "Tab tip", "Not in the table", "Tab"}));
}

TEST_F(UiLanguageWidgetTest, SwitchBetweenLanguagesRevertsWithPreviousTable)
{
    // Starts with SC applied, then switches to TC. &File has a TC entry and gets TC text, while
    // texts only SC translated go back to English. So the SC table is reverted before TC is
    // applied.
    setUpLanguage(2);
    language.ApplyLanguage(&window);
    ASSERT_EQ(fileMenu->title(), QStringLiteral("SC &File"));

    language.ChangeLanguage(1);

    EXPECT_EQ(fileMenu->title(), QStringLiteral("TC &File"));
    EXPECT_EQ(blank->text(), QStringLiteral("&Blank"));
    EXPECT_EQ(button->text(), QStringLiteral("&Refresh"));
}

TEST_F(UiLanguageWidgetTest, EnglishActiveChangesNothing)
{
    setUpLanguage(0);
    // Hiding an entry by hand shows that applying English changes no visibility, not even to reset
    // it.
    goodWebSite.at(7)->setVisible(false);
    const QList<bool> visible = goodWebSiteVisible();

    language.ApplyLanguage(&window);

    EXPECT_EQ(texts(), kEnglishTexts);
    EXPECT_EQ(goodWebSiteVisible(), visible);
    EXPECT_EQ(window.font(), originalFont);
}

TEST_F(UiLanguageWidgetTest, GoodWebSiteShowsChineseSitesOnlyForSimplifiedFile)
{
    // Positions match the goodWebSite indexes 0 to 7.
    const QList<bool> chinese{true, true, true, true, true, true, false, false};
    const QList<bool> other{false, false, false, false, false, false, true, true};
    setUpLanguage(0);

    language.ChangeLanguage(2);
    EXPECT_EQ(goodWebSiteVisible(), chinese);
    language.ChangeLanguage(1);
    EXPECT_EQ(goodWebSiteVisible(), other);
    language.ChangeLanguage(2);
    // Leaving SC for English gives the same visibility as TC, not the state from before SC.
    language.ChangeLanguage(0);
    EXPECT_EQ(goodWebSiteVisible(), other);
}

TEST_F(UiLanguageWidgetTest, MenuListsLanguagesAndChecksActiveOne)
{
    setUpLanguage(2);
    const QList<QAction *> &entries = language.menu().entries();

    QStringList captions;
    QList<bool> checked;
    for (const QAction *entry : entries) {
        captions.append(entry->text());
        checked.append(entry->isChecked());
    }
    EXPECT_EQ(captions, (QStringList{"English", "TC", "SC"}));
    EXPECT_EQ(checked, (QList<bool>{false, false, true}));
    // Each entry carries the full path of its language file as data.
    EXPECT_EQ(entries.at(1)->data().toString(),
              dirs.home() + QStringLiteral("/Language/bvbig5.ini"));

    entries.at(1)->trigger();
    EXPECT_EQ(language.checkedIndex(), 1);
    EXPECT_TRUE(entries.at(1)->isChecked());
    EXPECT_FALSE(entries.at(2)->isChecked());
    EXPECT_EQ(fileMenu->title(), QStringLiteral("TC &File"));

    entries.at(1)->trigger(); // clicking the checked entry keeps it checked
    EXPECT_TRUE(entries.at(1)->isChecked());
}

TEST_F(UiLanguageWidgetTest, DisabledWindowOnlyTakesTheFile)
{
    setUpLanguage(0);
    window.setEnabled(false);

    // Entry 2 is SC. With the window disabled, only the active file is recorded: nothing is
    // translated, stored or rebuilt, and the check mark stays on English.
    language.menu().entries().at(2)->trigger();

    EXPECT_EQ(language.activeLanguageFile(), language.catalog().at(2).path);
    EXPECT_EQ(language.checkedIndex(), 0);
    EXPECT_TRUE(language.menu().entries().at(0)->isChecked());
    EXPECT_FALSE(language.menu().entries().at(2)->isChecked());
    EXPECT_EQ(texts(), kEnglishTexts);
    EXPECT_TRUE(setting.writes.isEmpty());
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(UiLanguageWidgetTest, LanguagesKeepTheirOwnNamesInEveryLanguage)
{
    // A file may translate other languages' names (the encoding menu names
    // them too): the Language menu still shows each language by its own name.
    writeLanguageFile(dirs, QStringLiteral("bvchs.ini"),
                      kSimplified + "English=SC English\r\nTC=SC TC\r\nSC=SC SC\r\n");
    writeLanguageFile(dirs, QStringLiteral("bvbig5.ini"),
                      kTraditional + "Traditional Chinese=TC\r\nSC=TC SC\r\n");
    setUpLanguage(0);
    // Walks through every language and back, so a translated name left over from any step would
    // show up.
    for (const int index : {2, 1, 0, 1, 2, 0}) {
        language.ChangeLanguage(index);
        QStringList captions;
        for (const QAction *entry : language.menu().entries())
            captions.append(entry->text());
        EXPECT_EQ(captions, (QStringList{"English", "TC", "SC"})) << "after " << index;
    }
}

TEST_F(UiLanguageWidgetTest, TheToolkitsOwnButtonsSpeakTheLanguageOfItsFile)
{
    // The message boxes' Yes and No come from the system's Qt translations,
    // named by the language file's locale.
    writeLanguageFile(dirs, QStringLiteral("bvchs.ini"),
                      "[Info]\r\nLanguage=SC\r\nLocale=zh_CN\r\n\r\n[String]\r\nA=B\r\n");
    const auto yes = [] {
        // Built fresh on each call, so the button text reflects the Qt translation installed at
        // that moment.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text();
    };
    setUpLanguage(2);
    EXPECT_EQ(yes(), QStringLiteral(u"\u662f(&Y)")); // 是
    language.ChangeLanguage(1);                      // a file without a locale
    EXPECT_EQ(yes(), QStringLiteral("&Yes"));
    language.ChangeLanguage(2);
    // SC then English: English must drop the Qt translation that SC installed.
    language.ChangeLanguage(0);
    EXPECT_EQ(yes(), QStringLiteral("&Yes"));
}

} // namespace
