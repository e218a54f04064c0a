// The blacklist dialog on an offscreen display: what it loads, the editing
// rules of its buttons, and that only OK stores anything.

#include "brivane/collections/blacklist.h"
#include "brivane/collections/blackliststore.h"
#include "brivane/language/uilanguage.h"
#include "brivane/options/shitlistdialog.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "platform/storebackend.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives a ShitListDialog built over a fixture-owned settings store, language and Blacklist, and
// checks its controls, its editing buttons and what OK or Cancel leave in the store. Each test
// seeds shitList directly or through storePatterns, calls open(), then finds controls by object
// name and clicks them. The prompt lambda records every question and returns the answer field, so
// Update can be accepted or refused without a real message box. The dialog is held in a QPointer,
// so closedAndGone can tell whether a closed dialog deleted itself. Fields are declared in
// dependency order, because dirs feeds backend, backend feeds store, and savedLanguage feeds
// language.
class ShitListDialogTest : public testing::Test
{
protected:
    // Every test starts with the switch on unless it writes Enabled=0 itself, as the load and
    // duplicate tests do.
    ShitListDialogTest()
    {
        store.CreateKey(Settings::BlacklistKey);
        store.WriteNumber(Settings::BlacklistKey, "Enabled", 1);
    }
    // After OK or Cancel has deleted the dialog the QPointer is null, and deleting null does
    // nothing.
    ~ShitListDialogTest() override { delete dialog; }

    // Tests seed shitList, the store and savedLanguage before calling this, since the dialog and
    // SetUpLanguages run here. The auto-complete callback records which line edit the dialog hands
    // over, and the load test checks that it is ShitURLText.
    ShitListDialog *open()
    {
        language.SetUpLanguages(nullptr);
        dialog = new ShitListDialog(store, language, shitList, nullptr,
                                    [this](QLineEdit *field) { autoCompleted = field; });
        BlacklistPrompts prompts;
        prompts.askInformation = [this](const QString &text) {
            questions << text;
            return answer;
        };
        // Each askInformation call appends its text and returns answer as it stands at that click,
        // so a test can flip answer between presses.
        dialog->setPrompts(prompts);
        return dialog;
    }
    void showDialog()
    {
        dialog->show();
        // An ASSERT in a void helper returns only from the helper, so a failed exposure does not
        // stop the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data()));
    }
    template <class Control> Control *control(const char *name)
    {
        // findChild searches all descendants by object name, and the EXPECT names any control it
        // cannot find.
        auto *found = dialog->findChild<Control *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QListWidget *list() { return control<QListWidget>("URLList"); }
    QLineEdit *field() { return control<QLineEdit>("ShitURLText"); }
    QCheckBox *enabledBox() { return control<QCheckBox>("CheckEnabled"); }
    void press(const char *button) { control<QPushButton>(button)->click(); }
    void selectRow(int row) { list()->setCurrentRow(row); }
    bool closedAndGone()
    {
        // DeferredDelete events are not delivered by a plain processEvents call, so they are
        // flushed here. If closing scheduled deleteLater, the QPointer is null afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    // Every value of the stored key as "name=text", in store order.
    QStringList storedKey()
    {
        QStringList values;
        // The loop has no bound of its own and ends when ValueNameAt returns kFailureMarker past
        // the last value. Enabled is read as a number and every other value as text, so a key
        // holding URL0 and Enabled yields strings such as "URL0=*a*" and "Enabled=1".
        for (int i = 0;; ++i) {
            const QString name = store.ValueNameAt(Settings::BlacklistKey, i);
            if (name == kFailureMarker)
                return values;
            const QString text = name == QLatin1String("Enabled")
                                     ? store.ReadNumber(Settings::BlacklistKey, name).toText()
                                     : store.ReadText(Settings::BlacklistKey, name);
            values << name + QLatin1Char('=') + text;
        }
    }
    void storePatterns(const QStringList &patterns)
    {
        // The second BlacklistStore reads back what the first wrote, so the in-memory list matches
        // the store before the dialog opens.
        BlacklistStore(store).writePatterns(patterns);
        BlacklistStore(store).LoadBlacklist(shitList);
    }

    TestDirs dirs;
    StoreBackend backend{dirs.store()};
    SettingsStore store{backend, {}};
    // UiLanguage's getter reports this as the saved choice. The language test sets it to 1 before
    // open() so that the texts come from bvtest.ini.
    qint32 savedLanguage = 0;
    UiLanguage language{dirs.home(),
                        {[this] { return std::optional<qint32>(savedLanguage); }, [](qint32) {}},
                        QLocale(QStringLiteral("en_US"))};
    Blacklist shitList;
    QPointer<ShitListDialog> dialog;
    QLineEdit *autoCompleted = nullptr;
    QStringList questions;
    bool answer = true;
};

// Three adds with one repeat list as two entries, in sorted order. Enabled=0 in the store leaves
// the box unchecked.
TEST_F(ShitListDialogTest, LoadShowsEachEntryOnceAndTheSwitch)
{
    for (const char *pattern : {"*b*", "*a*", "*a*"})
        shitList.add(QString::fromLatin1(pattern));
    store.WriteNumber(Settings::BlacklistKey, "Enabled", 0);
    open();

    EXPECT_EQ(dialog->listedEntries(), (QStringList{"*a*", "*b*"}));
    EXPECT_FALSE(enabledBox()->isChecked());
    EXPECT_EQ(autoCompleted, field());
    EXPECT_EQ(dialog->objectName(), "frmShitList");
    EXPECT_EQ(dialog->windowTitle(), "Blacklist");
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(list()->toolTip(), QString::fromUtf8("要过滤的网址列表"));
    EXPECT_EQ(field()->toolTip(), QString::fromUtf8("修改选定项的地址"));
    const std::pair<const char *, const char *> buttons[] = {
        {"AddButton", "Add"}, {"UpdataButton", "Updata"}, {"DelButton", "Delete"},
        {"OKButton", "OK"},   {"CancelButton", "Cancel"}, {"CheckEnabled", "Enabled Blacklist"}};
    for (const auto &[name, caption] : buttons)
        EXPECT_EQ(control<QAbstractButton>(name)->text(), caption) << name;
    EXPECT_EQ(control<QLabel>("URLLabel")->text(), "URL:");
}

TEST_F(ShitListDialogTest, FixedSizeWithoutMinimiseOrMaximise)
{
    open();
    showDialog();
    // Equal minimum and maximum sizes mean the window cannot be resized. This is checked only
    // after the window is exposed.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(enabledBox()->isChecked());
}

TEST_F(ShitListDialogTest, ClickingAnEntryCopiesItIntoTheField)
{
    shitList.add("*a*");
    shitList.add("*b*");
    open();
    showDialog();
    list()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(field()->text().isEmpty()); // the list taking the focus chooses nothing
    QListWidgetItem *second = list()->item(1);
    // The click lands at the centre of the second item's rectangle in viewport coordinates, as a
    // user's click would, rather than setting the current row in code.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      list()->visualItemRect(second).center());
    EXPECT_EQ(field()->text(), "*b*");
}

TEST_F(ShitListDialogTest, AddPutsTheTextInItsSortedPlaceAndEmptiesTheField)
{
    shitList.add("*a*");
    shitList.add("*c*");
    open();

    // "*B*" lands between "*a*" and "*c*", so the order ignores case. By byte value 'B' (66) is
    // below 'a' (97), which would put it first.
    field()->setText("*B*");
    press("AddButton");
    EXPECT_EQ(dialog->listedEntries(), (QStringList{"*a*", "*B*", "*c*"}));
    EXPECT_TRUE(field()->text().isEmpty());

    field()->setText("*a*"); // no test for duplicates
    press("AddButton");
    EXPECT_EQ(dialog->listedEntries(), (QStringList{"*a*", "*a*", "*B*", "*c*"}));
}

TEST_F(ShitListDialogTest, AddWithEmptyFieldOnlyFocusesIt)
{
    shitList.add("*a*");
    open();
    list()->setFocus();
    press("AddButton");
    EXPECT_EQ(dialog->listedEntries(), QStringList{"*a*"});
    EXPECT_EQ(dialog->focusWidget(), field());
}

// Update asks nothing unless a row is selected and the field has text. The question is "Set " +
// old + "=" + new + "?", and only a true answer replaces the row, which keeps its position.
TEST_F(ShitListDialogTest, UpdateAsksThenReplacesTheEntryInPlace)
{
    shitList.add("*a*");
    shitList.add("*b*");
    open();

    field()->setText("zzz");
    press("UpdataButton"); // nothing selected
    EXPECT_TRUE(questions.isEmpty());

    selectRow(0);
    field()->clear();
    list()->setFocus();
    press("UpdataButton"); // empty field
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(dialog->focusWidget(), field());

    field()->setText("zzz");
    answer = false;
    press("UpdataButton");
    EXPECT_EQ(questions, QStringList{"Set *a*=zzz?"});
    EXPECT_EQ(dialog->listedEntries(), (QStringList{"*a*", "*b*"}));

    answer = true;
    press("UpdataButton");
    EXPECT_EQ(dialog->listedEntries(), (QStringList{"zzz", "*b*"})); // not sorted again
}

TEST_F(ShitListDialogTest, DeleteRemovesOnlyTheSelectedEntry)
{
    for (const char *pattern : {"*a*", "*b*", "*c*"})
        shitList.add(QString::fromLatin1(pattern));
    open();

    press("DelButton");
    // With no row selected, Delete leaves all three entries.
    EXPECT_EQ(dialog->listedEntries().size(), 3);

    selectRow(1);
    field()->setText("typed");
    press("DelButton");
    EXPECT_EQ(dialog->listedEntries(), (QStringList{"*a*", "*c*"}));
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    // Delete clears the selection but leaves whatever was typed in the field.
    EXPECT_EQ(field()->text(), "typed");

    press("DelButton"); // nothing is selected any more
    EXPECT_EQ(dialog->listedEntries(), (QStringList{"*a*", "*c*"}));
}

// The dialog shows "*0*" last, yet shitList and the key hold it first, so OK sorts before writing
// ('0' is 48, below 'a'). Only URL0 to URL2 and Enabled remain, so the old URL3 is gone and
// Enabled follows the URL values.
TEST_F(ShitListDialogTest, OkRefillsTheListAndRewritesTheWholeKey)
{
    storePatterns({"*a*", "*b*", "*c*", "*d*"});
    open();

    selectRow(3);
    field()->setText("*0*");
    press("UpdataButton"); // "*d*" becomes "*0*" in place, last in the dialog
    selectRow(1);
    press("DelButton");
    enabledBox()->setChecked(false);
    press("OKButton");

    EXPECT_EQ(shitList.entries(), (QStringList{"*0*", "*a*", "*c*"}));
    EXPECT_EQ(storedKey(), (QStringList{"URL0=*0*", "URL1=*a*", "URL2=*c*", "Enabled=0"}));
    EXPECT_TRUE(closedAndGone());
}

// A long address added from a page once made the list stop loading there, so
// OK rewrote the key without every entry behind it.
TEST_F(ShitListDialogTest, OkKeepsEveryEntryBehindALongOne)
{
    // Sorts between the other two, so it stays the middle entry.
    const QString longPattern = QStringLiteral("*m*") + QString(300, QLatin1Char('x'));
    // The middle pattern is 303 characters long. The check reads the key back through
    // BlacklistStore so that "*z*", stored after it, must also survive OK.
    storePatterns({"*a*", longPattern, "*z*"});
    open();
    press("OKButton");

    EXPECT_EQ(BlacklistStore(store).readPatterns(), (QStringList{"*a*", longPattern, "*z*"}));
}

TEST_F(ShitListDialogTest, EqualStoredEntriesAreStoredOnceAfterOk)
{
    // Two equal stored patterns list once, and OK then writes only URL0, so the repeat leaves the
    // key as well.
    storePatterns({"*a*", "*a*"});
    store.WriteNumber(Settings::BlacklistKey, "Enabled", 0);
    open();
    EXPECT_EQ(dialog->listedEntries(), QStringList{"*a*"});

    enabledBox()->setChecked(true);
    press("OKButton");

    EXPECT_EQ(shitList.entries(), QStringList{"*a*"});
    EXPECT_EQ(storedKey(), (QStringList{"URL0=*a*", "Enabled=1"}));
}

TEST_F(ShitListDialogTest, CancelAfterEditsStoresNothing)
{
    storePatterns({"*a*", "*b*"});
    // The snapshot is taken before open, so the final comparison catches any write made by Add,
    // Delete, the checkbox or Cancel.
    const QStringList before = storedKey();
    open();

    field()->setText("*new*");
    press("AddButton");
    selectRow(0);
    press("DelButton");
    enabledBox()->setChecked(false);
    press("CancelButton");

    EXPECT_EQ(shitList.entries(), (QStringList{"*a*", "*b*"}));
    EXPECT_EQ(storedKey(), before);
    EXPECT_TRUE(closedAndGone());
}

TEST_F(ShitListDialogTest, TextsFollowTheActiveLanguage)
{
    // Two language files are written under home/Language, and savedLanguage 1 picks the test one.
    // The English texts serve as keys, and texts missing from its String section, such as OK, stay
    // English. "Set " keeps its trailing space, which shows in the question "T Set *a*=*b*?".
    dirs.writeFile("home/Language/bveng.ini", "[Info]\r\nLanguage=English\r\n");
    dirs.writeFile("home/Language/bvtest.ini", "[Info]\r\nLanguage=Test\r\n\r\n"
                                               "[String]\r\n"
                                               "Blacklist=T Blacklist\r\n"
                                               "Updata=T Updata\r\n"
                                               "URL:=T URL:\r\n"
                                               "Set =T Set \r\n");
    savedLanguage = 1;
    shitList.add("*a*");
    open();

    EXPECT_EQ(dialog->windowTitle(), "T Blacklist");
    EXPECT_EQ(control<QPushButton>("UpdataButton")->text(), "T Updata");
    EXPECT_EQ(control<QLabel>("URLLabel")->text(), "T URL:");
    EXPECT_EQ(control<QPushButton>("OKButton")->text(), "OK"); // no entry: stays English

    selectRow(0);
    field()->setText("*b*");
    press("UpdataButton");
    EXPECT_EQ(questions, QStringList{"T Set *a*=*b*?"});
}

} // namespace
