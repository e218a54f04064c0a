// The standard toolbar on the real main window: built from the store, its
// keys and drop-down items, the side-bar group, the customisation dialog
// and the skins.

#include "brivane/window/favorites/linksbar.h"
#include "brivane/window/layout/coolbar.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/toolbar/custtoolbar.h"
#include "brivane/window/toolbar/standardtoolbar.h"
#include "brivane/window/toolbar/toolbaricons.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/unit/language/languagetestsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Tests run on the real main window from MainWindowFixture. Settings written to the store before
// start() are what the window reads as it builds the toolbar.
class ToolbarTest : public MainWindowFixture
{
protected:
    StandardToolbar &toolbar() { return window->standardToolbar(); }

    // The visible buttons left to right: keys, "|" for separators; a
    // caption that differs from the key's own word follows in brackets.
    QString shown()
    {
        QStringList buttons;
        // Walks the actions in toolbar order and skips hidden ones, so the string lists only what
        // the user sees.
        for (QAction *action : toolbar().actions()) {
            if (!action->isVisible())
                continue;
            buttons.append(action->isSeparator() ? QStringLiteral("|") : action->objectName());
        }
        return buttons.join(QLatin1Char(' '));
    }

    // Reads one text value under the toolbar key of the store, such as " 3" for a button position.
    QString readToolbar(const QString &name) { return store->ReadText(Settings::ToolbarKey, name); }

    // Triggers the button's action as a click would.
    void click(const QString &key) { toolbar().button(key)->trigger(); }

    QStringList dropDownTexts(const QString &key)
    {
        QStringList texts;
        // Lists the items in drop-down order, writing a separator as "-".
        for (QAction *item : toolbar().dropDown(key)->actions())
            texts.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        return texts;
    }

    void writeHomePages(const QStringList &pages)
    {
        // Deleting and recreating the key removes pages from earlier writes. The new values are
        // named Home0, Home1 and so on, in list order.
        store->DeleteKey(Settings::HomeKey);
        store->CreateKey(Settings::HomeKey);
        for (int i = 0; i < pages.size(); ++i)
            store->WriteText(Settings::HomeKey, QStringLiteral("Home%1").arg(i), pages.at(i));
    }
};

// How coloured a picture is: the largest spread between a pixel's channels.
int saturation(const QImage &image)
{
    int most = 0;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            // Mostly transparent pixels are skipped so that an empty background does not count. A
            // result of 0 means every opaque pixel is grey, and a pixel of (200, 120, 80) gives
            // 120.
            if (qAlpha(p) < 128)
                continue;
            most = std::max(most, std::max({qRed(p), qGreen(p), qBlue(p)}) -
                                      std::min({qRed(p), qGreen(p), qBlue(p)}));
        }
    return most;
}

// Sixteen keys in six groups, which is the first-start layout the test expects.
const QString kFirstStart = QStringLiteral(
    "KeyNew | KeyBack KeyForward KeyStop KeyRefresh KeyHome | KeySearch KeyFavorites KeyHistory | "
    "KeySetting KeyLoadImage | KeyEMail KeyFullScreen | KeyNetants KeyDrag KeyOffline");

TEST_F(ToolbarTest, FirstStartShowsSixteenButtonsWithCaptionsBelowAndGreyIcons)
{
    start();
    EXPECT_EQ(shown(), kFirstStart);
    EXPECT_EQ(toolbar().toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // The button caption is the short "Full", while the tooltip gives the full name.
    EXPECT_EQ(toolbar().button(QStringLiteral("KeyFullScreen"))->text(), QStringLiteral("Full"));
    EXPECT_EQ(toolbar().button(QStringLiteral("KeyFullScreen"))->toolTip(),
              QStringLiteral("Full Screen"));
    // In the first band through its transparent wrapper, which the band fits.
    QWidget *band = window->coolBar().bandChild(QStringLiteral("CoolToolbar"));
    ASSERT_TRUE(band);
    EXPECT_EQ(band->objectName(), QStringLiteral("TransTBWrapper1"));
    EXPECT_EQ(toolbar().parentWidget(), band);
    // The band's minimum height equals the height that a button widget asks for.
    EXPECT_EQ(window->coolBar().bandMinimumHeight(QStringLiteral("CoolToolbar")),
              toolbar()
                  .widgetForAction(toolbar().button(QStringLiteral("KeyStop")))
                  ->sizeHint()
                  .height());

    const QIcon icon = toolbar().button(QStringLiteral("KeyStop"))->icon();
    ASSERT_FALSE(icon.isNull()) << "the fallback icon theme gives every name";
    // The same icon is grey in Normal mode and coloured in Active mode. At a device pixel ratio of
    // 2 it yields at least 48 pixels for a 24-pixel request.
    EXPECT_EQ(saturation(icon.pixmap(24, QIcon::Normal).toImage()), 0) << "grey at rest";
    EXPECT_GT(saturation(icon.pixmap(24, QIcon::Active).toImage()), 40)
        << "coloured under the mouse";
    EXPECT_GE(icon.pixmap(QSize(24, 24), 2.0).width(), 48) << "sharp at twice the scale";
    for (QAction *action : toolbar().actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        }
    }
}

TEST_F(ToolbarTest, TabStripAndLinksBarShowTheOtherImages)
{
    // The link file is written before start so that the links bar gets a Key2 button for it.
    dirs.writeFile(QStringLiteral("Favorites/Links/Qt.url"),
                   "[InternetShortcut]\r\nURL=https://qt/\r\n");
    start();
    const QList<QIcon> images = ToolbarIcons::otherImages();
    // The strip's per-tab icons and the link picture are taken from these eight images by index.
    ASSERT_EQ(images.size(), 8);
    for (const QIcon &image : images) {
        EXPECT_FALSE(image.isNull()) << "the fallback icon theme gives every name";
        EXPECT_GE(image.pixmap(QSize(16, 16), 2.0).width(), 32) << "sharp at twice the scale";
    }

    const TabStrip &strip = window->tabStrip();
    TabStripModel &model = tabs().model();
    ASSERT_EQ(model.count(), 1);
    const auto picture = [](const QIcon &icon) { return icon.pixmap(16).toImage(); };
    // Images are compared as 16-pixel renderings, because QIcon objects built separately do not
    // compare by content. The tab icon follows the model's icon index.
    EXPECT_EQ(picture(strip.iconOf(0)), picture(images.at(TabStripModel::kIconAtRest)));
    model.setIcon(0, TabStripModel::kIconBackgroundProgress);
    EXPECT_EQ(picture(strip.iconOf(0)), picture(images.at(TabStripModel::kIconBackgroundProgress)));
    EXPECT_NE(picture(strip.iconOf(0)), picture(images.at(TabStripModel::kIconAtRest)));

    // A link shows the link picture beside its caption; "Open All" none.
    LinksBar &links = window->linksBar();
    ASSERT_NE(links.button(QStringLiteral("Key2")), nullptr);
    EXPECT_EQ(picture(links.button(QStringLiteral("Key2"))->icon()),
              picture(images.at(LinksBar::kLinkImage)));
    // Key1 is the bar's first button, and it has no picture.
    EXPECT_TRUE(links.button(QStringLiteral("Key1"))->icon().isNull());
    EXPECT_EQ(links.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

TEST_F(ToolbarTest, StoredSetAndStyleApplyAtStart)
{
    store->DeleteKey(Settings::ToolbarKey);
    store->CreateKey(Settings::ToolbarKey);
    store->WriteNumber(Settings::ToolbarKey, QStringLiteral("Type"), 1);
    // Each listed position is stored as "False", which hides its button. Type 1 and Color 1 give
    // captions beside the icons and coloured icons at rest.
    for (int hidden : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 16, 18, 19, 20, 21, 26, 30, 31, 32, 33})
        store->WriteText(Settings::ToolbarKey, ToolbarButtonSet::valueName(hidden),
                         QStringLiteral("False"));
    setNumber("Color", 1);
    start();
    EXPECT_EQ(shown(), QStringLiteral("KeyNew KeyHome KeyOpen KeySave KeyAddToFavorites KeyProxy "
                                      "KeyFontSize KeyEncode KeyPrint KeyPrintView KeyCopy KeyCut "
                                      "KeyPaste KeyOffline"));
    EXPECT_EQ(toolbar().toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    const QIcon icon = toolbar().button(QStringLiteral("KeyStop"))->icon();
    EXPECT_GT(saturation(icon.pixmap(24, QIcon::Normal).toImage()), 40) << "coloured at rest";

    // Rebuilding with these three false arguments leaves icons only and clears the captions.
    window->BuildToolbar(false, false, false);
    EXPECT_EQ(toolbar().toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(toolbar().button(QStringLiteral("KeyHome"))->text(), QString());
}

TEST_F(ToolbarTest, CaptionsComeFromTheLanguageFileAndFollowItsChange)
{
    // Two language files are written. The second translates Home, Full, Full Screen and &Open All,
    // and leaves Back untranslated.
    writeLanguageFile(dirs, QStringLiteral("bveng.ini"), "[Info]\r\nLanguage=English\r\n");
    writeLanguageFile(dirs, QStringLiteral("bvchs.ini"),
                      "[Info]\r\nLanguage=SC\r\n\r\n[String]\r\nHome=SC Home\r\n"
                      "Full=SC Full\r\nFull Screen=SC Full Screen\r\n&Open All=SC &Open All\r\n");
    start();
    const int chinese = catalogIndexOf(language->catalog(), QStringLiteral("bvchs.ini"));
    ASSERT_GE(chinese, 0);
    // The same action pointer is read after the change, so the captions are updated in place and
    // the buttons are not rebuilt.
    language->ChangeLanguage(chinese);
    QAction *full = toolbar().button(QStringLiteral("KeyFullScreen"));
    EXPECT_EQ(toolbar().button(QStringLiteral("KeyHome"))->text(), QStringLiteral("SC Home"));
    EXPECT_EQ(full->text(), QStringLiteral("SC Full"));
    EXPECT_EQ(full->toolTip(), QStringLiteral("SC Full Screen"));
    EXPECT_EQ(toolbar().button(QStringLiteral("KeyBack"))->text(), QStringLiteral("Back"))
        << "a caption without a translation stays English";
    // The drop-down is built after the change, so its first item already shows the translated
    // text.
    window->ToolbarButtonDropDown(QStringLiteral("KeyHome"));
    EXPECT_EQ(dropDownTexts(QStringLiteral("KeyHome")).value(0), QStringLiteral("SC &Open All"));

    // Catalog index 0 brings back the English captions and tooltip.
    language->ChangeLanguage(0);
    EXPECT_EQ(toolbar().button(QStringLiteral("KeyHome"))->text(), QStringLiteral("Home"));
    EXPECT_EQ(full->toolTip(), QStringLiteral("Full Screen"));
}

TEST_F(ToolbarTest, KeysRunTheirCommandsAndUnknownKeysNothing)
{
    start();
    ASSERT_EQ(tabs().model().count(), 1);
    click(QStringLiteral("KeyNew"));
    EXPECT_EQ(tabs().model().count(), 2);
    // Keys are matched exactly. A lower-case key and an unknown key both leave the tab count
    // unchanged.
    window->ToolbarButtonClick(QStringLiteral("keynew"));
    window->ToolbarButtonClick(QStringLiteral("KeyNothing"));
    EXPECT_EQ(tabs().model().count(), 2);

    window->ToolbarMenuClick(QStringLiteral("bmBlank"), QStringLiteral("&Blank"));
    EXPECT_EQ(tabs().model().count(), 3);

    // These two keys stay disabled in this build.
    EXPECT_FALSE(toolbar().button(QStringLiteral("KeyNetants"))->isEnabled())
        << "no download manager here";
    EXPECT_FALSE(toolbar().button(QStringLiteral("KeyFlashGet"))->isEnabled());
}

TEST_F(ToolbarTest, FullScreenButtonFollowsItsCommand)
{
    start();
    window->show();
    QAction *full = toolbar().button(QStringLiteral("KeyFullScreen"));
    full->trigger();
    EXPECT_TRUE(window->isFullScreenMode());
    EXPECT_TRUE(full->isChecked());
    // Toggling through the window rather than the button unchecks the button, so its state follows
    // the command from either side.
    window->ToggleFullScreen(); // from the menu or F11
    EXPECT_FALSE(full->isChecked());
}

TEST_F(ToolbarTest, AtMostOneSideBarButtonStaysPressed)
{
    start();
    QAction *search = toolbar().button(QStringLiteral("KeySearch"));
    QAction *favorites = toolbar().button(QStringLiteral("KeyFavorites"));
    QAction *history = toolbar().button(QStringLiteral("KeyHistory"));
    const auto pressed = [&] {
        // Gives one letter per pressed button, such as "S--" when only Search is pressed.
        return QStringLiteral("%1%2%3").arg(search->isChecked() ? "S" : "-",
                                            favorites->isChecked() ? "F" : "-",
                                            history->isChecked() ? "H" : "-");
    };
    favorites->trigger();
    EXPECT_EQ(pressed(), QStringLiteral("-F-"));
    search->trigger();
    // Pressing Search while Favorites is pressed releases Favorites. The matching side-bar menu
    // entries are checked the same way.
    EXPECT_EQ(pressed(), QStringLiteral("S--")) << "Search while Favorites is pressed";
    EXPECT_TRUE(window->menus().action(QStringLiteral("menuSideSearch"))->isChecked());
    EXPECT_FALSE(window->menus().action(QStringLiteral("menuSideFavorites"))->isChecked());
    history->trigger();
    EXPECT_EQ(pressed(), QStringLiteral("--H"));
    history->trigger();
    // Triggering the pressed History button again leaves all three released.
    EXPECT_EQ(pressed(), QStringLiteral("---")) << "a pressed History is released";
}

TEST_F(ToolbarTest, OpenAllOpensEveryHomePageUpToTheFirstEmptyOne)
{
    start();
    // The fourth page is empty, so Open All opens three tabs and never reaches the fifth.
    writeHomePages({QStringLiteral("http://one.test/"), QStringLiteral("http://two.test/"),
                    QStringLiteral("http://three.test/"), QString(),
                    QStringLiteral("http://after.test/")});
    const int before = tabs().model().count();
    window->ToolbarMenuClick(QStringLiteral("bmOpenAll"), QStringLiteral("&Open All"));
    ASSERT_EQ(tabs().model().count(), before + 3);
    // View slots count from 1, so the new tabs sit in slots before + 1 to before + 3, each with
    // one navigation.
    EXPECT_EQ(view(before + 1)->navigations(), QStringList{QStringLiteral("http://one.test/")});
    EXPECT_EQ(view(before + 2)->navigations(), QStringList{QStringLiteral("http://two.test/")});
    EXPECT_EQ(view(before + 3)->navigations(), QStringList{QStringLiteral("http://three.test/")});
}

TEST_F(ToolbarTest, HomeDropDownIsRebuiltAtEveryOpening)
{
    start();
    writeHomePages({QStringLiteral("http://a.test/?x=1&y=2"), QStringLiteral("http://b.test/")});
    window->ToolbarButtonDropDown(QStringLiteral("KeyHome"));
    EXPECT_EQ(
        dropDownTexts(QStringLiteral("KeyHome")),
        (QStringList{QStringLiteral("&Open All"), QStringLiteral("-"),
                     QStringLiteral("http://a.test/?x=1&&y=2"), QStringLiteral("http://b.test/")}));

    writeHomePages({QStringLiteral("http://c.test/")});
    window->ToolbarButtonDropDown(QStringLiteral("KeyHome"));
    const QList<QAction *> items = toolbar().dropDown(QStringLiteral("KeyHome"))->actions();
    // Only the new single page remains: Open All, a separator and one address item, whose key
    // carries its list index.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(StandardToolbar::itemKey(items.at(0)), QStringLiteral("bmOpenAll"));
    EXPECT_EQ(StandardToolbar::itemKey(items.at(2)), QStringLiteral("bmHomeList0"));
    window->ToolbarButtonDropDown(QStringLiteral("KeyNew"));
    EXPECT_EQ(dropDownTexts(QStringLiteral("KeyNew")).size(), 4) << "other lists stay as built";

    // An item of the list opens its address through the tab rules.
    // The tab rules decide where it opens (here the blank first tab).
    items.at(2)->trigger();
    int opened = 0;
    // Every slot is scanned until view returns null, because the tab rules, not this test, decide
    // which tab the item opens in.
    for (int slot = 1; view(slot); ++slot)
        opened += view(slot)->navigations().count(QStringLiteral("http://c.test/"));
    EXPECT_EQ(opened, 1);
}

TEST_F(ToolbarTest, CustomisationDialogChangesTheToolbarAndTheStoreAtOnce)
{
    start();
    window->CustomizeToolbar();
    CustToolbar *dialog = window->customizeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    auto *shownTree = dialog->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
    auto *hiddenTree = dialog->findChild<QTreeWidget *>(QStringLiteral("TreeView2"));
    auto *mode = dialog->findChild<QComboBox *>(QStringLiteral("Combo1"));
    auto *colour = dialog->findChild<QCheckBox *>(QStringLiteral("CheckColor"));
    ASSERT_TRUE(shownTree && hiddenTree && mode && colour);
    // 21 shown and 13 hidden entries, 34 in all.
    EXPECT_EQ(shownTree->topLevelItemCount(), 21);
    EXPECT_EQ(hiddenTree->topLevelItemCount(), 13);
    EXPECT_EQ(shownTree->topLevelItem(2)->text(0), QStringLiteral("Back"));
    EXPECT_EQ(shownTree->topLevelItem(1)->text(0), QStringLiteral("Spearator"));

    // Delete "Back": gone from the toolbar and stored, the next node selected.
    shownTree->setCurrentItem(shownTree->topLevelItem(2));
    // Command1 deletes the current entry. Back's position is stored as " 3", with a leading space,
    // set to "False".
    dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    EXPECT_FALSE(toolbar().button(QStringLiteral("KeyBack"))->isVisible());
    EXPECT_EQ(readToolbar(QStringLiteral(" 3")), QStringLiteral("False"));
    EXPECT_EQ(shownTree->currentItem()->text(0), QStringLiteral("Forward"));
    EXPECT_EQ(hiddenTree->topLevelItem(0)->text(0), QStringLiteral("Back"));

    // Add "Open" (position 13).
    QTreeWidgetItem *open =
        hiddenTree->findItems(QStringLiteral("Open"), Qt::MatchExactly).value(0);
    ASSERT_NE(open, nullptr);
    hiddenTree->setCurrentItem(open);
    dialog->Add();
    EXPECT_TRUE(toolbar().button(QStringLiteral("KeyOpen"))->isVisible());
    // Position 13 has no stored text after the add.
    EXPECT_FALSE(store->ReadStoredText(Settings::ToolbarKey, QStringLiteral(" 13")));
    // Position 3 still reads "False", so the add saved the whole set and not just the changed
    // entry.
    EXPECT_EQ(readToolbar(QStringLiteral(" 3")), QStringLiteral("False")) << "the whole set saved";

    // Combo index 1 gives captions beside the icons and stores Type 1. Index 2 gives icons only.
    mode->setCurrentIndex(1);
    EXPECT_EQ(toolbar().toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_TRUE(store->ReadNumber(Settings::ToolbarKey, QStringLiteral("Type")).is(1));
    mode->setCurrentIndex(2);
    EXPECT_EQ(toolbar().toolButtonStyle(), Qt::ToolButtonIconOnly);

    // The colour box stores Color 1 and turns on coloured icons without changing the icon-only
    // mode picked in the combo.
    colour->click();
    EXPECT_TRUE(configuration->read(Settings::Color).is(1));
    EXPECT_TRUE(toolbar().style().colourIcons);
    EXPECT_EQ(toolbar().toolButtonStyle(), Qt::ToolButtonIconOnly) << "the combo's mode kept";

    // Restore brings back a set that differs from the first start: KeyDrag ends the bar, and
    // KeyNetants and KeyOffline are hidden. It stores Type 2.
    dialog->findChild<QPushButton *>(QStringLiteral("Command4"))->click(); // Restore
    EXPECT_EQ(shown(), QStringLiteral("KeyNew | KeyBack KeyForward KeyStop KeyRefresh KeyHome | "
                                      "KeySearch KeyFavorites KeyHistory | KeySetting "
                                      "KeyLoadImage | KeyEMail KeyFullScreen | KeyDrag"));
    EXPECT_EQ(ToolbarButtonSet::load(*store), ToolbarButtonSet::restored());
    EXPECT_TRUE(store->ReadNumber(Settings::ToolbarKey, QStringLiteral("Type")).is(2));

    // Double-clicking a node of the hidden tree adds it.
    QTreeWidgetItem *offline =
        hiddenTree->findItems(QStringLiteral("Offline"), Qt::MatchExactly).value(0);
    ASSERT_NE(offline, nullptr);
    hiddenTree->setCurrentItem(offline);
    // The double-click signal is emitted directly on the hidden tree, and the entry is added as
    // Add would do.
    Q_EMIT hiddenTree->itemDoubleClicked(offline, 0);
    EXPECT_TRUE(toolbar().button(QStringLiteral("KeyOffline"))->isVisible());
}

TEST_F(ToolbarTest, RightReleaseOverEitherToolbarShowsItsMenuAndDoubleClickTheDialog)
{
    // The link file gives the links bar a Key2 button. The wide shown window leaves each bar an
    // empty end to click on.
    dirs.writeFile(QStringLiteral("Favorites/Links/Qt.url"),
                   "[InternetShortcut]\r\nURL=https://qt/\r\n");
    start();
    window->resize(1600, 600);
    window->show();
    QCoreApplication::processEvents();
    QAction *customize = window->menus().action(QStringLiteral("menuRMCustomiz"));
    ASSERT_NE(customize, nullptr);
    QMenu *menu = window->menus().menu(QStringLiteral("menuTRmouse"));
    // Over a button (which passes the right button on) and over each bar's
    // empty end.
    LinksBar &links = window->linksBar();
    QWidget *back = toolbar().toolButton(QStringLiteral("KeyBack"));
    QWidget *link = links.widgetForAction(links.button(QStringLiteral("Key2")));
    ASSERT_NE(link, nullptr);
    const QPoint empty(toolbar().width() - 5, toolbar().height() / 2);
    const std::pair<QWidget *, QPoint> places[] = {
        {back, back->rect().center()},
        {&toolbar(), empty},
        {link, link->rect().center()},
        {&links, QPoint(links.width() - 5, links.height() / 2)},
    };
    // The same press and release is tried over a toolbar button, the toolbar's empty end, a link
    // and the links bar's empty end. Each must show the right-button menu with Customize as its
    // default.
    for (const auto &[widget, pos] : places) {
        SCOPED_TRACE(widget->objectName().toStdString());
        QTest::mousePress(widget, Qt::RightButton, {}, pos);
        QTest::mouseRelease(widget, Qt::RightButton, {}, pos);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->defaultAction(), customize);
        menu->hide();
    }
    // None of the four right clicks opened a tab, including the one over a link.
    EXPECT_EQ(tabs().model().count(), 1) << "a right click on a link opens nothing";

    EXPECT_EQ(window->customizeDialog(), nullptr);
    // Double-clicking the toolbar's empty end creates the dialog, which is absent until then and
    // is not modal.
    QTest::mouseDClick(&toolbar(), Qt::LeftButton, {}, empty);
    ASSERT_NE(window->customizeDialog(), nullptr);
    EXPECT_TRUE(window->customizeDialog()->isVisible());
    EXPECT_FALSE(window->customizeDialog()->isModal());
    window->customizeDialog()->close();
    // Pending events are processed after closing, before the Options menu entry is asked to open
    // the dialog again.
    QCoreApplication::processEvents();
    window->menus().action(QStringLiteral("menuCustomize"))->trigger();
    EXPECT_NE(window->customizeDialog(), nullptr) << "Options' entry opens the dialog too";
}

TEST_F(ToolbarTest, SkinDropsTakePicturesOnly)
{
    start();
    const QString before = configuration->read(Settings::ToolbarSkin);
    // The text file is named with a picture extension, so the skin check cannot rely on the name
    // alone.
    const QString text = dirs.writeFile(QStringLiteral("notes.gif"), "just some text\r\n");

    // A real drop of a text file on the rebar.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(text)});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A drop event sent to the rebar with that file leaves the stored toolbar skin as it was.
    QCoreApplication::sendEvent(&window->coolBar(), &drop);
    EXPECT_EQ(configuration->read(Settings::ToolbarSkin), before);
    EXPECT_FALSE(window->dropClosebarSkin(text));
    // A missing file is refused too, and both drop calls return false.
    EXPECT_FALSE(window->dropToolbarSkin(dirs.root() + QStringLiteral("/missing.png")));

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const QString path = dirs.root() + QStringLiteral("/skin.png");
    ASSERT_TRUE(picture.save(path));
    // A real 8 by 8 PNG is accepted for both skins, and each path is stored in the configuration.
    EXPECT_TRUE(window->dropToolbarSkin(path));
    EXPECT_EQ(configuration->read(Settings::ToolbarSkin), path);
    EXPECT_TRUE(window->dropClosebarSkin(path));
    EXPECT_EQ(configuration->read(Settings::ClosebarSkin), path);
}

} // namespace

namespace {

TEST_F(ToolbarTest, SkinsLoadAtStartAndShowThroughTheToolbar)
{
    QImage yellow(4, 4, QImage::Format_RGB32);
    yellow.fill(Qt::yellow);
    const QString path = dirs.root() + QStringLiteral("/yellow.png");
    ASSERT_TRUE(yellow.save(path));
    // The skin path is written before start, so it is loaded while the window is built.
    configuration->write(Settings::ToolbarSkin, path);
    start();
    window->resize(1600, 600);
    window->show();
    QCoreApplication::processEvents();
    // Right of the last button the toolbar draws nothing of its own.
    const QRect bar = toolbar().geometry();
    const QImage picture = window->coolBar().grab().toImage();
    // The pixel 3 in from the toolbar's right and top edges, read from a grab of the whole rebar,
    // shows the skin's yellow.
    EXPECT_EQ(picture.pixelColor(bar.right() - 3, bar.top() + 3), QColor(Qt::yellow));
}

TEST(ShippedSkins, LoadAsLightPictures)
{
    // The shipped skins are read from the source tree through the BRIVANE_SOURCE_DIR environment
    // variable.
    const QString folder = qEnvironmentVariable("BRIVANE_SOURCE_DIR") + "/programdir/Skin/";
    for (const char *name : {"ttb.gif", "tcb.gif"}) {
        const QImage image(folder + QString::fromLatin1(name));
        ASSERT_FALSE(image.isNull()) << name;
        // A 64-bit sum keeps large images from overflowing the total of grey values, each 0 to
        // 255.
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qGray(image.pixel(x, y));
        // The integer mean grey must exceed 215 on the 0 to 255 scale, so captions drawn over the
        // skin stay readable.
        EXPECT_GT(sum / (image.width() * image.height()), 215) << name << " keeps text legible";
    }
}

} // namespace

namespace {

TEST_F(ToolbarTest, MenuKeysPopUpTheirMenusUnderTheButton)
{
    // The two buttons first in the bar, so their menus fit the screen where
    // they are meant to show.
    for (int position = 1; position <= 21; ++position)
        store->WriteText(Settings::ToolbarKey, ToolbarButtonSet::valueName(position),
                         QStringLiteral("False"));
    store->WriteText(Settings::ToolbarKey, QStringLiteral(" 17"), QStringLiteral("True"));
    store->WriteText(Settings::ToolbarKey, QStringLiteral(" 22"), QStringLiteral("True"));
    start();
    window->show();
    QCoreApplication::processEvents();

    QToolButton *size = toolbar().toolButton(QStringLiteral("KeyFontSize"));
    ASSERT_TRUE(size->isVisible());
    window->ToolbarButtonClick(QStringLiteral("KeyFontSize"));
    QMenu *textSize = window->menus().menu(QStringLiteral("menuTextSize"));
    EXPECT_TRUE(textSize->isVisible());
    // The menu opens at the button's bottom-left corner in global coordinates, with Medium as its
    // default entry.
    EXPECT_EQ(textSize->pos(), size->mapToGlobal(QPoint(0, size->height())));
    EXPECT_EQ(textSize->defaultAction(), window->menus().action(QStringLiteral("menuMedium")));
    textSize->hide();

    // The Proxy menu, "&Use Proxy" its default entry.
    window->ToolbarButtonClick(QStringLiteral("KeyProxy"));
    QMenu *proxy = window->menus().menu(QStringLiteral("MenuProxy"));
    ASSERT_TRUE(proxy);
    QToolButton *proxyButton = toolbar().toolButton(QStringLiteral("KeyProxy"));
    EXPECT_TRUE(proxy->isVisible());
    // The Proxy menu opens under its own button the same way, with the "Proxy" action as its
    // default.
    EXPECT_EQ(proxy->pos(), proxyButton->mapToGlobal(QPoint(0, proxyButton->height())));
    EXPECT_EQ(proxy->defaultAction(), window->menus().action(QStringLiteral("Proxy")));
    proxy->hide();
}

} // namespace
