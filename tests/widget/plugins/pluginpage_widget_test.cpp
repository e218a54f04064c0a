// The options' "Plug-In" page over the list scan: rows only for created
// objects and turned-off plug-ins, each reaching its own slot, Delete's
// limits, and Turn On.

#include "brivane/options/pluginpage.h"

#include "plugininstall.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

class PlugInPageTest : public PlugInHostWindow
{
protected:
    void open()
    {
        // The first action counts each question and returns answer, so a test decides Delete's
        // confirmation; the second records every address the page asks to open.
        page = std::make_unique<PlugInPage>(
            window->plugIns(),
            PlugInPage::Actions{[this] {
                                    ++questions;
                                    return answer;
                                },
                                [this](const QString &a) { addresses.append(a); }});
        // load runs the list scan, which makes the plug-in objects anew.
        page->load();
    }
    QStringList rows() const
    {
        QStringList names;
        const auto *list = page->findChild<QListWidget *>(QStringLiteral("PlugList"));
        for (int row = 0; row < list->count(); ++row)
            names.append(list->item(row)->text() + QLatin1Char('@') +
                         QString::number(page->rowSlot(row)));
        return names;
    }

    std::unique_ptr<PlugInPage> page;
    int questions = 0;
    bool answer = true;
    QStringList addresses;
};

TEST_F(PlugInPageTest, RowsKeepTheirSlotsAndButtonsReachThem)
{
    install(
        {QStringLiteral("a:Recorder"), QStringLiteral("b:Missing"), QStringLiteral("c:Recorder")});
    start();
    // A QPointer turns null if the scan deletes the old object, so the inequality check below
    // holds either way.
    const QPointer<QObject> startUpObject = slot(3);
    open();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("a@1"), QStringLiteral("c@3")}));
    EXPECT_NE(slot(3), startUpObject.data()) << "the list scan creates the objects anew";
    EXPECT_FALSE(calls(3).contains(QStringLiteral("bvStart")));

    // Row 1 is c at slot 3, so both calls must land on slot 3 and none on slot 1.
    page->selectRow(1);
    page->Setting();
    page->About();
    EXPECT_EQ(calls(3), (QStringList{QStringLiteral("OpenSettingWindow"),
                                     QStringLiteral("OpenAboutWindow")}));
    EXPECT_TRUE(calls(1).isEmpty());
    EXPECT_EQ(page->findChild<QPlainTextEdit *>(QStringLiteral("InfText"))->toPlainText(),
              QStringLiteral("\n\n"))
        << "Copy, an empty line, ExInfo (both empty here)";

    page->GetMore();
    EXPECT_EQ(addresses, QStringList{PlugInPage::kGetMoreAddress});

    // Opening again: as many slots as descriptors, fresh objects again.
    const QPointer<QObject> firstListObject = slot(1);
    open();
    // A second load leaves the count at 3, so slots are reused per descriptor, not appended.
    EXPECT_EQ(window->plugIns().table().count(), 3);
    EXPECT_NE(slot(1), firstListObject.data());
}

TEST_F(PlugInPageTest, DeleteAsksAndRemovesOnlyTheDescriptorNeverTheSideBar)
{
    install({QStringLiteral("a:Recorder:Brivane &ExBar"), QStringLiteral("b:Recorder")});
    start();
    open();
    page->selectRow(0);
    // Row 0 is the side-bar descriptor; Delete returns before asking anything.
    page->Delete();
    EXPECT_EQ(questions, 0) << "the side-bar plug-in is not deleted, nor asked about";

    page->selectRow(1);
    // A refused confirmation leaves both rows in place.
    answer = false;
    page->Delete();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(rows().size(), 2);

    answer = true;
    page->Delete();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("a@1")});
    // Only the descriptor file goes; the shared library copy stays, and slot 2 is kept too.
    EXPECT_FALSE(QFile::exists(dirs.home() + QStringLiteral("/PlugIn/b.ini")));
    EXPECT_TRUE(QFile::exists(dirs.home() + QStringLiteral("/PlugIn/BvTest.so")));
    EXPECT_TRUE(slot(2)) << "the slot stays until the program ends";
}

TEST_F(PlugInPageTest, APlugInTurnedOffIsLeftOutUntilTurnedOnAgain)
{
    install({QStringLiteral("a:Recorder"), QStringLiteral("b:Recorder")});
    // A turned-off plug-in is listed under PlugInsOffKey by its descriptor file name, with value
    // 1.
    store->CreateKey(Settings::PlugInsOffKey);
    store->WriteNumber(Settings::PlugInsOffKey, QStringLiteral("b.ini"), 1);
    start();
    // A turned-off plug-in keeps its menu item, hidden, the same as one whose object failed.
    EXPECT_EQ(items(), QStringLiteral("(hidden)(Empty) a (hidden)b"));
    EXPECT_FALSE(slot(2)) << "neither made nor started";

    open();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("a@1"), QStringLiteral("b@2")}));
    EXPECT_FALSE(slot(2)) << "the list scan leaves it out too";
    auto *turnOn = page->findChild<QPushButton *>(QStringLiteral("TurnOn"));
    ASSERT_TRUE(turnOn);
    page->selectRow(0);
    // Turn On is enabled only while a turned-off row is selected, and it disables itself once
    // used.
    EXPECT_FALSE(turnOn->isEnabled());
    page->selectRow(1);
    ASSERT_TRUE(turnOn->isEnabled());
    turnOn->click();
    EXPECT_FALSE(turnOn->isEnabled());
    // Turning on removes the entry, so reading it fails.
    EXPECT_TRUE(store->ReadNumber(Settings::PlugInsOffKey, QStringLiteral("b.ini")).failed());

    open();
    EXPECT_TRUE(slot(2)) << "on again";
}

} // namespace
