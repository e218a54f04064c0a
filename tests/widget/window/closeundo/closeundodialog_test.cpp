// The close-undo list and its dialog over scriptable views.

#include "brivane/language/uilanguage.h"
#include "brivane/window/closeundo/closeundodialog.h"
#include "brivane/window/closeundo/closeundolist.h"
#include "brivane/window/tabs/viewslots.h"
#include "tests/support/fakebrowserview.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// "2:Second 4:" for slots 2 and 4 with their titles.
QString describe(const QList<CloseUndoEntry> &entries)
{
    QStringList parts;
    for (const CloseUndoEntry &entry : entries)
        parts << QStringLiteral("%1:%2").arg(entry.slot).arg(entry.title);
    // Empty titles still give "slot:", as in "3:".
    return parts.join(QLatin1Char(' '));
}

// A view array without a window: slots, their fake views and the list over them.
class CloseUndoFixture : public ::testing::Test
{
protected:
    // Appends a slot with a view that shows `url` titled `title` ("" for a
    // view that never loaded anything).
    int addView(const QString &url, const QString &title = QString())
    {
        // append() hands out the next slot number, and the fake view is stored under that number.
        const int slot = viewSlots.append();
        auto view = std::make_unique<FakeBrowserView>(slot, &parentWidget);
        // An empty `url` leaves the view without any location, like a view that never loaded.
        if (!url.isEmpty())
            view->setLocation(url, title);
        views[slot] = std::move(view);
        return slot;
    }

    // The list reads slot visibility; a hidden slot stands for a closed tab.
    void hide(int slot) { viewSlots.setVisible(slot, false); }

    // The lookup gives nullptr for a slot with no view, as for `withoutView` below.
    CloseUndoList list{viewSlots, [this](int slot) -> BrowserView * {
                           const auto found = views.find(slot);
                           return found == views.end() ? nullptr : found->second.get();
                       }};

    // Declared before `views`, so it is destroyed after them and the views never outlive their
    // parent.
    QWidget parentWidget;
    ViewSlots viewSlots;
    std::map<int, std::unique_ptr<FakeBrowserView>> views;
};

using CloseUndoListTest = CloseUndoFixture;

TEST_F(CloseUndoListTest, ListsEveryHiddenViewInSlotOrder)
{
    // Slots come out as 1 to 8 in the order they are added, with `withoutView` last as 8.
    const int open = addView(QStringLiteral("http://open.test/"), QStringLiteral("Open"));
    const int second = addView(QStringLiteral("http://b.test/"), QStringLiteral("Second"));
    const int blankTab = addView(QStringLiteral("about:blank"));
    const int neverLoaded = addView(QString());
    const int refusedPopUp = addView(QString());
    // Slots marked discarded are still listed while hidden, with or without a title.
    viewSlots.setMark(refusedPopUp, ViewSlots::kMarkDiscarded);
    const int loadedPopUp = addView(QStringLiteral("http://p.test/"), QStringLiteral("Pop"));
    viewSlots.setMark(loadedPopUp, ViewSlots::kMarkDiscarded);
    const int first = addView(QStringLiteral("http://a.test/"), QStringLiteral("First"));
    const int withoutView = viewSlots.append();

    // Hidden in another order than the slots': the list keeps slot order.
    for (const int slot :
         {first, loadedPopUp, refusedPopUp, neverLoaded, blankTab, second, withoutView})
        hide(slot);
    // Slot 1 stays visible and so must be missing from the list.
    ASSERT_TRUE(viewSlots.isVisible(open));

    // Blank tabs and a script pop-up that never got a document of its own
    // have an empty title; only a slot without a view is left out.
    EXPECT_EQ(describe(list.entries()), QStringLiteral("2:Second 3: 4: 5: 6:Pop 7:First"));
}

TEST_F(CloseUndoListTest, EmptyAfterEveryViewIsDestroyed)
{
    hide(addView(QStringLiteral("http://a.test/"), QStringLiteral("A")));
    ASSERT_EQ(list.entries().size(), 1);

    // Both the slots and their views go, so no hidden view is left to list.
    viewSlots.destroyAll();
    views.clear();

    EXPECT_TRUE(list.entries().isEmpty());
}

// The dialog over a list the test controls, with a restore that notes slots.
class CloseUndoDialogTest : public ::testing::Test
{
protected:
    CloseUndoDialogTest()
    {
        // Two language files: one with only a name, and one whose [String] section gives the
        // dialog's three texts.
        dirs.writeFile(QStringLiteral("home/Language/bveng.ini"), "[Info]\r\nLanguage=English\r\n");
        dirs.writeFile(QStringLiteral("home/Language/bvchs.ini"),
                       "[Info]\r\nLanguage=SC\r\n\r\n[String]\r\nClose Undo=SC Close Undo\r\n"
                       "Open=SC Open\r\nCancel=SC Cancel\r\n");
        // The language index is read from `languageIndex` through the getter; the setter ignores
        // what it is given.
        language = std::make_unique<UiLanguage>(
            dirs.home(), LanguageSetting{[this] { return std::optional<qint32>(languageIndex); },
                                         [](qint32) {}});
    }

    void show()
    {
        // Languages are set up before the dialog is built, so its texts come from the language
        // `languageIndex` chooses at that moment.
        language->SetUpLanguages(nullptr);
        // The dialog reads `entries` through the lambda, so a test can change the member after
        // show() and the dialog sees the new list.
        dialog = std::make_unique<CloseUndoDialog>(
            [this] { return entries; }, [this](int slot) { restored.append(slot); }, *language);
        dialog->show();
    }

    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < dialog->list()->count(); ++row)
            texts << dialog->list()->item(row)->text();
        return texts;
    }

    QList<int> selectedRows() const
    {
        QList<int> selected;
        for (int row = 0; row < dialog->list()->count(); ++row)
            if (dialog->list()->item(row)->isSelected())
                selected << row;
        return selected;
    }

    // Clicks the centre of the row's rectangle on the viewport, where the list takes mouse input.
    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QListWidget *list = dialog->list();
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
    }

    TestDirs dirs;
    qint32 languageIndex = 0;
    std::unique_ptr<UiLanguage> language;
    // Slot 3 has an empty title, like a blank tab.
    QList<CloseUndoEntry> entries{{2, QStringLiteral("Second")},
                                  {3, QString()},
                                  {5, QStringLiteral("Fifth")},
                                  {9, QStringLiteral("Ninth")}};
    QList<int> restored;
    std::unique_ptr<CloseUndoDialog> dialog;
};

TEST_F(CloseUndoDialogTest, ShowsTheEntriesWithTheFirstSelected)
{
    show();

    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmCloseUndo"));
    EXPECT_EQ(dialog->openButton()->objectName(), QStringLiteral("OpenButton"));
    EXPECT_EQ(dialog->cancelButton()->objectName(), QStringLiteral("CancelButton"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Close Undo"));
    // The entry without a title gives a row with empty text.
    EXPECT_EQ(rows(), (QStringList{"Second", "", "Fifth", "Ninth"}));
    EXPECT_EQ(selectedRows(), QList<int>{0});
    EXPECT_EQ(dialog->list()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// click(3) selects row 3, and Shift on row 1 extends the selection to rows 1 to 3. Ctrl on row 2
// drops it, and Ctrl on row 0 adds it, leaving rows 0, 1 and 3, which are slots 2, 3 and 9.
TEST_F(CloseUndoDialogTest, OpenRestoresEveryChosenSlotInListOrderThenCloses)
{
    show();
    // Chosen from the bottom up, with a range and a single extra entry.
    click(3);
    click(1, Qt::ShiftModifier);
    click(2, Qt::ControlModifier); // takes row 2 out of the range again
    click(0, Qt::ControlModifier);
    ASSERT_EQ(selectedRows(), (QList<int>{0, 1, 3}));

    QTest::mouseClick(dialog->openButton(), Qt::LeftButton);

    // Slots come back in list order, not in the order they were clicked.
    EXPECT_EQ(restored, (QList<int>{2, 3, 9}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(CloseUndoDialogTest, OpenWithNothingChosenOrCancelOnlyCloses)
{
    // The same fixture is shown twice; `restored` is cleared so each pass checks only its own
    // calls.
    for (const bool viaCancel : {false, true}) {
        SCOPED_TRACE(viaCancel ? "Cancel" : "Open without a choice");
        restored.clear();
        show();
        if (viaCancel) {
            // A row is chosen first, to show that Cancel ignores any choice.
            click(1, Qt::ControlModifier);
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        } else {
            dialog->list()->clearSelection();
            QTest::mouseClick(dialog->openButton(), Qt::LeftButton);
        }
        EXPECT_TRUE(restored.isEmpty());
        EXPECT_FALSE(dialog->isVisible());
    }
}

// Open reads the entries again and restores only chosen slots that are still listed.
TEST_F(CloseUndoDialogTest, OpenPassesOverSlotsNoLongerListed)
{
    show();
    dialog->list()->selectAll();
    // Meanwhile slot 5 got its tab back and Close All destroyed slot 9.
    entries = {{2, QStringLiteral("Second")}, {3, QString()}};

    QTest::mouseClick(dialog->openButton(), Qt::LeftButton);

    EXPECT_EQ(restored, (QList<int>{2, 3}));
}

TEST_F(CloseUndoDialogTest, EachShowingReadsTheListAgain)
{
    show();
    dialog->hide();
    // The new list is set while the dialog is hidden; showing it again must read the list afresh
    // and select its first row.
    entries = {{7, QStringLiteral("Seventh")}};

    dialog->show();

    EXPECT_EQ(rows(), QStringList{"Seventh"});
    EXPECT_EQ(selectedRows(), QList<int>{0});
}

TEST_F(CloseUndoDialogTest, AnEmptyListSelectsNothing)
{
    entries.clear();
    // With nothing to list, Open has no row to restore.
    show();

    EXPECT_EQ(dialog->list()->count(), 0);
    QTest::mouseClick(dialog->openButton(), Qt::LeftButton);
    EXPECT_TRUE(restored.isEmpty());
}

TEST_F(CloseUndoDialogTest, TextsComeInTheActiveLanguage)
{
    // Index 1 gives the "SC" texts in this setup.
    languageIndex = 1;
    show();

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("SC Close Undo"));
    EXPECT_EQ(dialog->openButton()->text(), QStringLiteral("SC Open"));
    EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("SC Cancel"));
    // Page titles are not translated.
    EXPECT_EQ(rows().first(), QStringLiteral("Second"));
}

} // namespace
