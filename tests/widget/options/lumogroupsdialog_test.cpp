// The groups dialog on an offscreen display: choosing a group saves the one
// shown before, DelGroup does not write back, Add needs a group, Updata asks,
// a cancelled name box makes nothing, and LinkFile/LinkURl append and close.

#include "brivane/collections/groupfile.h"
#include "brivane/options/lumogroupsdialog.h"
#include "tests/support/testdirs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets two group files in a temporary Grp folder and a dialog whose prompts are scripted
// through nameAnswer and yes. The destructor deletes the dialog only if it has not already deleted
// itself, in which case the QPointer is null.
class LumoGroupsDialogTest : public testing::Test
{
protected:
    LumoGroupsDialogTest()
    {
        dirs.writeFile(QStringLiteral("Grp/A.Nrp"), "[URL]\r\nU0=http://a1/\r\nU1=http://a2/\r\n");
        dirs.writeFile(QStringLiteral("Grp/B.Nrp"), "[URL]\r\nU0=http://b1/\r\n");
    }
    ~LumoGroupsDialogTest() override { delete dialog; }

    LumoGroupsDialog *open()
    {
        // The text lookup returns its input unchanged, so questions appear in English exactly as
        // built.
        dialog = new LumoGroupsDialog(folder, [](const QString &text) { return text; });
        LumoGroupsDialog::Prompts prompts;
        // Returns nameAnswer as it stands: nullopt stands for a cancelled box and an empty string
        // for an empty name.
        prompts.askName = [this](const QString &, const QString &, const QString &) {
            return nameAnswer;
        };
        // Records each question so tests can compare the exact text asked.
        prompts.askYesNo = [this](const QString &text) {
            questions << text;
            return yes;
        };
        // The prompts are set before load, so load and every later click use the scripted boxes.
        dialog->setPrompts(prompts);
        dialog->load();
        return dialog;
    }
    QListWidget *files() { return dialog->findChild<QListWidget *>(QStringLiteral("FileList")); }
    QListWidget *urls() { return dialog->findChild<QListWidget *>(QStringLiteral("URLList")); }
    QLineEdit *field() { return dialog->findChild<QLineEdit *>(QStringLiteral("GrpURLText")); }
    void click(const char *button)
    {
        auto *found = dialog->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }
    void choose(const QString &fileName)
    {
        const QList<QListWidgetItem *> found = files()->findItems(fileName, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << fileName.toStdString();
        // Sets the current item and emits itemClicked by hand, standing in for a mouse click
        // without a shown window.
        files()->setCurrentItem(found.first());
        Q_EMIT files()->itemClicked(found.first());
    }
    QByteArray content(const QString &fileName)
    {
        QFile file(folder + QLatin1Char('/') + fileName);
        // A missing file reads as "<missing>", so a deleted group shows up in the comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList listedFiles()
    {
        QStringList names;
        for (int row = 0; row < files()->count(); ++row)
            names << files()->item(row)->text();
        return names;
    }

    TestDirs dirs;
    QString folder = dirs.root() + QStringLiteral("/Grp");
    QPointer<LumoGroupsDialog> dialog;
    std::optional<QString> nameAnswer;
    bool yes = true;
    QStringList questions;
};

TEST_F(LumoGroupsDialogTest, ChoosingAnotherGroupSavesTheShownOneEvenUnchanged)
{
    // Written by hand with LF ends: a save rewrites it in the program's form.
    dirs.writeFile(QStringLiteral("Grp/A.Nrp"), "[URL]\nU0=http://a1/\nU1=http://a2/\n");
    open();
    EXPECT_EQ(listedFiles(), (QStringList{QStringLiteral("A.Nrp"), QStringLiteral("B.Nrp")}));
    choose(QStringLiteral("A.Nrp"));
    EXPECT_EQ(dialog->listedAddresses(),
              (QStringList{QStringLiteral("http://a1/"), QStringLiteral("http://a2/")}));
    // Choosing B saves A even though nothing changed, rewriting it with CRLF line ends.
    choose(QStringLiteral("B.Nrp"));
    EXPECT_EQ(content(QStringLiteral("A.Nrp")), "[URL]\r\nU0=http://a1/\r\nU1=http://a2/\r\n");

    field()->setText(QStringLiteral("http://b2/"));
    click("AddButton");
    EXPECT_TRUE(field()->text().isEmpty());
    urls()->setCurrentRow(0);
    click("DelButton");
    choose(QStringLiteral("A.Nrp"));
    EXPECT_EQ(content(QStringLiteral("B.Nrp")), "[URL]\r\nU0=http://b2/\r\n");
}

TEST_F(LumoGroupsDialogTest, DelGroupDeletesAtOnceAndIsNotWrittenBack)
{
    open();
    choose(QStringLiteral("A.Nrp"));
    click("DelGroupButton");
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/A.Nrp")));
    EXPECT_EQ(listedFiles(), QStringList{QStringLiteral("B.Nrp")});
    // Choosing B and closing afterwards must not write A back from what the dialog held.
    choose(QStringLiteral("B.Nrp"));
    dialog->close();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/A.Nrp")));
}

TEST_F(LumoGroupsDialogTest, AddNeedsAGroupAndAnAddress)
{
    open();
    field()->setText(QStringLiteral("http://nowhere/"));
    // No group is chosen yet, so the add is refused and the field keeps its text.
    click("AddButton");
    EXPECT_EQ(urls()->count(), 0) << "no group chosen";
    EXPECT_EQ(field()->text(), QStringLiteral("http://nowhere/"));

    choose(QStringLiteral("B.Nrp"));
    field()->clear();
    click("AddButton");
    EXPECT_EQ(urls()->count(), 1) << "an empty field adds nothing";
    field()->setText(QStringLiteral("http://b2/"));
    click("AddButton");
    EXPECT_EQ(dialog->listedAddresses(),
              (QStringList{QStringLiteral("http://b1/"), QStringLiteral("http://b2/")}));
    // The spy starts only now, so the one signal counted is the one the close emits.
    QSignalSpy changed(dialog.data(), &LumoGroupsDialog::groupsChanged);
    dialog->close();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(content(QStringLiteral("B.Nrp")), "[URL]\r\nU0=http://b1/\r\nU1=http://b2/\r\n");
}

TEST_F(LumoGroupsDialogTest, UpdataAsksBeforeReplacingTheChosenEntry)
{
    open();
    choose(QStringLiteral("A.Nrp"));
    field()->setText(QStringLiteral("http://new/"));
    // No row of URLList is selected yet, so no question is asked.
    click("UpdataButton");
    EXPECT_TRUE(questions.isEmpty()) << "nothing chosen";

    urls()->setCurrentRow(1);
    yes = false;
    click("UpdataButton");
    // The question shows the old address and the new one as old=new, and a No answer leaves the
    // row as it was.
    EXPECT_EQ(questions, QStringList{QStringLiteral("Set http://a2/=http://new/?")});
    EXPECT_EQ(urls()->item(1)->text(), QStringLiteral("http://a2/"));
    yes = true;
    click("UpdataButton");
    EXPECT_EQ(urls()->item(1)->text(), QStringLiteral("http://new/"));
}

TEST_F(LumoGroupsDialogTest, NewGroupMakesAnEmptyGroupAndCancelMakesNothing)
{
    open();
    // nullopt is a cancelled box and an empty QString an empty name. Neither creates a file, so
    // the folder still holds only A and B.
    nameAnswer = std::nullopt;
    click("AddGroupButton");
    nameAnswer = QString();
    click("AddGroupButton");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A thirty-character name is cut to twenty-eight characters and given the lower-case .nrp
    // extension. The new group holds one empty address.
    nameAnswer = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");
    click("AddGroupButton");
    EXPECT_EQ(content(QStringLiteral("abcdefghijklmnopqrstuvwxyz01.nrp")), "[URL]\r\nU0=\r\n");
    EXPECT_TRUE(listedFiles().contains(QStringLiteral("abcdefghijklmnopqrstuvwxyz01.nrp")));
}

TEST_F(LumoGroupsDialogTest, LinkFileAndLinkUrlAppendAndClose)
{
    dialog = new LumoGroupsDialog(folder, [](const QString &text) { return text; });
    // LinkFile and LinkURl are set before load, which then appends the address as the next U key
    // and closes the dialog.
    dialog->LinkFile = folder + QStringLiteral("/A.Nrp");
    dialog->LinkURl = QStringLiteral("http://a3/");
    dialog->load();
    // qWait(0) lets the queued close run, and the deferred delete is then forced so the QPointer
    // can be checked.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull()) << "the dialog closes and goes by itself";
    EXPECT_EQ(content(QStringLiteral("A.Nrp")),
              "[URL]\r\nU0=http://a1/\r\nU1=http://a2/\r\nU2=http://a3/\r\n");
}

// A person picks a group with the mouse, adds an address, walks to the next
// group with the arrow key and deletes it: the highlighted group is the one
// shown, so the deleted group is the one whose addresses were on screen, and
// the address added to the first group is kept.
TEST_F(LumoGroupsDialogTest, KeyboardSelectionShowsTheGroupAsAClickDoes)
{
    // A third group lets the keys move past B to C and back.
    dirs.writeFile(QStringLiteral("Grp/C.Nrp"), "[URL]\r\nU0=http://c1/\r\n");
    open();
    dialog->show();
    dialog->activateWindow();
    // Real mouse and key input needs the dialog shown and active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.data()));
    const auto clickRow = [&](int row) {
        QTest::mouseClick(files()->viewport(), Qt::LeftButton, {},
                          files()->visualItemRect(files()->item(row)).center());
    };
    // Keys go to whatever widget holds focus, so the list is reached by moving focus, never by
    // clicking it.
    const auto press = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    const auto clickButton = [&](const char *name) {
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };

    clickRow(0);
    EXPECT_EQ(dialog->listedAddresses(),
              (QStringList{QStringLiteral("http://a1/"), QStringLiteral("http://a2/")}));
    QTest::mouseClick(field(), Qt::LeftButton);
    QTest::keyClicks(field(), QStringLiteral("http://a3/"));
    clickButton("AddButton");

    // Back to the list by the keyboard: a click on the list would choose again.
    for (int i = 0; i < 12 && QApplication::focusWidget() != files(); ++i)
        press(Qt::Key_Backtab);
    // At most twelve Backtab presses walk focus back to the list; the assert stops the test if the
    // list was never reached.
    ASSERT_EQ(QApplication::focusWidget(), files());
    // Moving to B by key saves A with the added a3, just as a click would.
    press(Qt::Key_Down);
    EXPECT_EQ(files()->currentItem()->text(), QStringLiteral("B.Nrp"));
    EXPECT_EQ(dialog->listedAddresses(), QStringList{QStringLiteral("http://b1/")});
    EXPECT_EQ(content(QStringLiteral("A.Nrp")),
              "[URL]\r\nU0=http://a1/\r\nU1=http://a2/\r\nU2=http://a3/\r\n");
    // End shows C and Up goes back to B, so B is the group on screen when DelGroup is clicked.
    press(Qt::Key_End);
    EXPECT_EQ(dialog->listedAddresses(), QStringList{QStringLiteral("http://c1/")});
    press(Qt::Key_Up);

    clickButton("DelGroupButton");
    EXPECT_EQ(listedFiles(), (QStringList{QStringLiteral("A.Nrp"), QStringLiteral("C.Nrp")}));
    EXPECT_TRUE(urls()->count() == 0) << "the deleted group's addresses go with it";
    // After the delete the rows are A and C, so row 1 is C.
    clickRow(1);
    EXPECT_EQ(dialog->listedAddresses(), QStringList{QStringLiteral("http://c1/")});
    // Closing saves A with its three addresses and does not bring B back.
    dialog->close();
    EXPECT_EQ(content(QStringLiteral("A.Nrp")),
              "[URL]\r\nU0=http://a1/\r\nU1=http://a2/\r\nU2=http://a3/\r\n");
    EXPECT_EQ(content(QStringLiteral("B.Nrp")), "<missing>");
}

} // namespace
