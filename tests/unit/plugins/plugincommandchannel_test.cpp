// The host's side of the protocol against the tests' plug-in objects: the
// command channel's poll, the address-bar and navigation vetoes, and objects
// that lack members.

#include "brivane/plugins/plugincommandchannel.h"
#include "brivane/plugins/pluginlibraries.h"
#include "brivane/plugins/pluginprotocol.h"
#include "brivane/plugins/plugintable.h"

#include "pluginfolder.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// A table of Recorder ("R"), Bare ("B") or empty ("-") slots, and a host that
// logs what the commands made it do.
class PlugInHostSide : public ::testing::Test
{
protected:
    // Registers the copied library, which provides both the Recorder and the Bare class. It then
    // sizes the table to the layout's length and fills slots 1 to n, leaving '-' slots empty.
    void fill(const QString &layout)
    {
        folder.addLibrary(QStringLiteral("Recorder.so"));
        libraries.RegisterPlugInLibraries(folder.path());
        table.resize(static_cast<int>(layout.size()));
        for (int slot = 1; slot <= table.count(); ++slot) {
            const QChar kind = layout.at(slot - 1);
            if (kind != QLatin1Char('-'))
                table.put(slot, libraries.create(kind == QLatin1Char('R')
                                                     ? QStringLiteral("BvTest.Recorder")
                                                     : QStringLiteral("BvTest.Bare")));
        }
    }
    // Sets BrivaneCommand and CommandStr on a slot's object, the way a plug-in posts a command for
    // the host.
    void write(int slot, const QString &command, const QString &argument = QString())
    {
        table.at(slot)->setProperty("BrivaneCommand", command);
        table.at(slot)->setProperty("CommandStr", argument);
    }
    QString command(int slot) const
    {
        return table.at(slot)->property("BrivaneCommand").toString();
    }
    QStringList calls(int slot) const { return table.at(slot)->property("Calls").toStringList(); }
    // A fresh channel is built on each poll, with four callbacks: open an address, report whether
    // the bar is open, toggle the bar, and give the current page. Only the objects' properties and
    // barOpen carry over from one poll to the next.
    void poll()
    {
        PlugInCommandChannel(
            table,
            {[this](const QString &address) { done.append(QStringLiteral("open ") + address); },
             [this] { return barOpen; },
             [this] {
                 done.append(QStringLiteral("toggle"));
                 barOpen = !barOpen;
             },
             [] {
                 return CurrentPage{QStringLiteral("Title"), QStringLiteral("http://here/")};
             }})
            .PollPlugInCommands();
    }

    PlugInFolder folder;
    PlugInLibraries libraries;
    PlugInTable table;
    QStringList done;
    // The bar starts open, so the first ClosePlugInBar toggles it.
    bool barOpen = true;
};

TEST_F(PlugInHostSide, EachCommandIsCarriedOutOnceAndCleared)
{
    fill(QStringLiteral("-RR"));
    write(2, QStringLiteral("OpenURL"), QStringLiteral("http://a/"));
    write(2, QStringLiteral("OpenURL"), QStringLiteral("http://b/"));
    write(3, QStringLiteral("ClosePlugInBar"));
    poll();
    EXPECT_EQ(done, (QStringList{QStringLiteral("open http://b/"), QStringLiteral("toggle")}));
    EXPECT_EQ(command(2), QString());
    EXPECT_EQ(table.at(2)->property("CommandStr").toString(), QString());
    EXPECT_EQ(command(3), QString());

    // Closing a closed bar does nothing, but the command is cleared all the same.
    write(3, QStringLiteral("ClosePlugInBar"));
    // Two more polls add nothing to done, which stays at two entries.
    poll();
    poll();
    EXPECT_EQ(done.size(), 2);
    EXPECT_EQ(command(3), QString());
}

TEST_F(PlugInHostSide, AnUnknownCommandStaysUntilARefreshIsWrittenOverIt)
{
    fill(QStringLiteral("R"));
    // Commands match case-sensitively, so "openurl" is not carried out and is not cleared.
    write(1, QStringLiteral("openurl"), QStringLiteral("http://a/"));
    poll();
    poll();
    EXPECT_TRUE(done.isEmpty());
    EXPECT_EQ(command(1), QStringLiteral("openurl"));

    // Refresh replaces the unknown command, is cleared, and tells the plug-in the current page
    // through a URLChange call and the ActURL property.
    write(1, QStringLiteral("Refresh"));
    poll();
    EXPECT_EQ(command(1), QString());
    EXPECT_EQ(calls(1), QStringList{QStringLiteral("URLChange Title http://here/")});
    EXPECT_EQ(table.at(1)->property("ActURL").toString(), QStringLiteral("http://here/"));
}

TEST_F(PlugInHostSide, APageWithoutDocumentKeepsTheOldTitle)
{
    fill(QStringLiteral("R"));
    table.at(1)->setProperty("ActName", QStringLiteral("Old"));
    // With no title given, the URLChange call uses the ActName already on the object.
    PlugInProtocol::tellCurrentPage(table.at(1), {std::nullopt, QStringLiteral("about:blank")});
    EXPECT_EQ(calls(1), QStringList{QStringLiteral("URLChange Old about:blank")});
}

TEST_F(PlugInHostSide, TheFirstTrueBeforeNavigateCancelsAndTheRestAreNotAsked)
{
    // Slot 1 is empty and slot 2's Bare object lacks the member, so only slots 3 and 4 are asked.
    // Both answer false by default, so the first call returns false.
    fill(QStringLiteral("-BRR"));
    const QString address = QStringLiteral("http://x/");
    EXPECT_FALSE(PlugInProtocol::BeforeNavigate(table, address));
    EXPECT_EQ(calls(3), QStringList{QStringLiteral("BeforeNavigate http://x/")});

    // Once slot 3 answers true, the call returns true without asking slot 4 again.
    table.at(3)->setProperty("NavigateAnswer", true);
    EXPECT_TRUE(PlugInProtocol::BeforeNavigate(table, address));
    EXPECT_EQ(calls(4).size(), 1) << "the fourth slot was asked only the first time";
}

TEST_F(PlugInHostSide, AddressEnterDownHooksOfferTheTextInSlotOrder)
{
    fill(QStringLiteral("RBR"));
    table.at(1)->setProperty("EnterReplace", QStringLiteral("in place"));
    table.at(3)->setProperty("EnterAnswer", QStringLiteral("Cancel"));
    // There is one hook per filled slot, in slot order, Bare included.
    const QList<AddressEnterDown> hooks = PlugInProtocol::addressEnterHooks(table);
    ASSERT_EQ(hooks.size(), 3);
    QString text = QStringLiteral("typed");
    // Slot 1 replaces the text through the reference and returns an empty string, and slot 3 then
    // sees the replaced text.
    EXPECT_EQ(hooks[0](text), QString());
    EXPECT_EQ(text, QStringLiteral("in place"));
    EXPECT_EQ(hooks[1](text), QString()) << "a plug-in without the member has no say";
    // Slot 3's "Cancel" answer comes back as kCancelSubmit.
    EXPECT_EQ(hooks[2](text), kCancelSubmit);
    EXPECT_EQ(calls(3), QStringList{QStringLiteral("AddressEnterDown in place")});

    // Putting nullptr in the slot drops the old object, which is deleted once deferred deletes are
    // processed.
    table.put(3, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hooks[2](text), QString()) << "a dropped object fails harmlessly";
}

TEST_F(PlugInHostSide, OpenPlugInToolIsTrueOnlyWhenTheCallSucceedsWithTrue)
{
    // Slot 1 answers true by default, slot 2 is told to answer false, slot 3's Bare object lacks
    // the member, and slot 4 is empty.
    fill(QStringLiteral("RRB-"));
    table.at(2)->setProperty("ToolAnswer", false);
    EXPECT_TRUE(PlugInProtocol::OpenPlugInTool(table.at(1)));
    EXPECT_FALSE(PlugInProtocol::OpenPlugInTool(table.at(2)));
    EXPECT_FALSE(PlugInProtocol::OpenPlugInTool(table.at(3)));
    EXPECT_FALSE(PlugInProtocol::OpenPlugInTool(table.at(4)));

    PlugInProtocol::nowCloseEvery(table);
    // Float sizes are rounded, 2760.4 to 2760 and 4499.5 to 4500. MenuFov rounds 3000.49 to 3000
    // and 4000.5 to 4001.
    PlugInProtocol::PlugInBarResize(table.at(1), 2760.4f, 4499.5f);
    PlugInProtocol::MenuFov(table.at(1), 5000.0, 3000.49, 4000.5);
    EXPECT_EQ(calls(1), (QStringList{QStringLiteral("OpenPlugInTool"), QStringLiteral("NowClose"),
                                     QStringLiteral("PlugInBarResize 2760 4500"),
                                     QStringLiteral("MenuFov 5000 3000 4001")}));
    // After the calls above, slot 2's object is left with ClosePlugInBar as its command.
    EXPECT_EQ(command(2), QStringLiteral("ClosePlugInBar"));
}

} // namespace
