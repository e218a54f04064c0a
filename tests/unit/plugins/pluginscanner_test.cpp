// ScanPlugIns over a real folder with the tests' plug-in library: slots that
// stay paired with descriptors, the side-bar slot, start-up versus list mode.

#include "brivane/plugins/pluginlibraries.h"
#include "brivane/plugins/pluginscanner.h"
#include "brivane/plugins/plugintable.h"

#include "pluginfolder.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The side-bar caption is matched exactly; a caption that differs only in the case of one letter
// does not count.
const QString kSideBar = QStringLiteral("Brivane &ExBar");

class PlugInScan : public ::testing::Test
{
protected:
    // Libraries are registered only once per test, however often scan runs. The two handles, 111
    // and 222, show up later as the bvhWnd and PlugInBarhWnd properties.
    QList<ScannedPlugIn> scan(ScanMode mode)
    {
        if (!m_registered) {
            m_libraries.RegisterPlugInLibraries(folder.path());
            m_registered = true;
        }
        return PlugInScanner(m_libraries, table).ScanPlugIns(folder.path(), mode, {111, 222});
    }
    QStringList calls(int slot) const
    {
        // An empty slot gives an empty list, so a test can ask about any slot.
        return table.at(slot) ? table.at(slot)->property("Calls").toStringList() : QStringList();
    }
    // "1:Name 2:- 3:Name" — one entry per slot, "-" where it is empty.
    QString slotsText() const
    {
        QStringList parts;
        for (int slot = 1; slot <= table.count(); ++slot)
            parts.append(QString::number(slot) + QLatin1Char(':') +
                         (table.at(slot)
                              ? QString::fromLatin1(table.at(slot)->metaObject()->className())
                              : QStringLiteral("-")));
        return parts.join(QLatin1Char(' '));
    }

    PlugInFolder folder;
    PlugInTable table;

private:
    PlugInLibraries m_libraries;
    bool m_registered = false;
};

// Descriptor files match .ini in any case (c.INI), and notes.txt is ignored. b.ini names no
// registered class, so its entry is listed but slot 2 stays empty, which keeps c.ini in slot 3.
// Only the started Recorder gets bvStart and both handles. The Bare object's class name is
// QObject. No side-bar caption leaves sideBarSlot at 0.
TEST_F(PlugInScan, ABadMiddleDescriptorLeavesAnEmptySlotBetweenTwoStartedObjects)
{
    folder.addLibrary(QStringLiteral("Recorder.so"));
    folder.addDescriptor(QStringLiteral("a.ini"), QStringLiteral("BvTest.Recorder"),
                         QStringLiteral("&First"), QStringLiteral("First"));
    folder.addDescriptor(QStringLiteral("b.ini"), QStringLiteral("BvTest.Nothing"),
                         QStringLiteral("&Second"), QStringLiteral("Second"));
    folder.addDescriptor(QStringLiteral("c.INI"), QStringLiteral("BvTest.Bare"),
                         QStringLiteral("&Third"), QStringLiteral("Third"));
    folder.addFile(QStringLiteral("notes.txt"), "[Info]\r\nRegistreName=BvTest.Recorder\r\n");

    const QList<ScannedPlugIn> found = scan(ScanMode::StartUp);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].menuName, QStringLiteral("&First"));
    EXPECT_EQ(found[1].menuName, QStringLiteral("&Second"));
    EXPECT_EQ(found[2].name, QStringLiteral("Third"));
    EXPECT_TRUE(found[0].created);
    EXPECT_FALSE(found[1].created);
    EXPECT_TRUE(found[2].created);
    EXPECT_TRUE(found[2].descriptor.endsWith(QStringLiteral("/c.INI")));
    EXPECT_EQ(slotsText(), QStringLiteral("1:Recorder 2:- 3:QObject"));
    EXPECT_EQ(calls(1), QStringList{QStringLiteral("bvStart")});
    EXPECT_EQ(table.at(1)->property("bvhWnd").toInt(), 111);
    EXPECT_EQ(table.at(1)->property("PlugInBarhWnd").toInt(), 222);
    EXPECT_EQ(table.sideBarSlot, 0);
}

TEST_F(PlugInScan, TheSideBarSlotIsTheLastSideBarDescriptorEvenWhenItFails)
{
    folder.addLibrary(QStringLiteral("Recorder.so"));
    folder.addDescriptor(QStringLiteral("1.ini"), QStringLiteral("BvTest.Recorder"), kSideBar);
    folder.addDescriptor(QStringLiteral("2.ini"), QStringLiteral("BvTest.Recorder"), kSideBar);
    // Both descriptors declare the side bar, and the later one, slot 2, wins.
    scan(ScanMode::StartUp);
    EXPECT_EQ(table.sideBarSlot, 2);

    folder.addDescriptor(QStringLiteral("3.ini"), QString(), kSideBar);
    // A caption that merely resembles it declares nothing.
    folder.addDescriptor(QStringLiteral("4.ini"), QStringLiteral("BvTest.Recorder"),
                         QStringLiteral("Brivane &Exbar"));
    // The new 3.ini is now the last side-bar descriptor and cannot be created, so sideBarSlot
    // becomes 0 rather than falling back to slot 2.
    const QList<ScannedPlugIn> found = scan(ScanMode::StartUp);
    EXPECT_EQ(table.sideBarSlot, 0);
    EXPECT_FALSE(found[2].created);
    EXPECT_EQ(slotsText(), QStringLiteral("1:Recorder 2:Recorder 3:- 4:Recorder"));
}

// The start-up scan starts its objects, and the list scans after it replace them without starting
// them.
TEST_F(PlugInScan, TheListScanCreatesFreshObjectsWithoutStartingThem)
{
    folder.addLibrary(QStringLiteral("Recorder.so"));
    folder.addDescriptor(QStringLiteral("a.ini"), QStringLiteral("BvTest.Recorder"), kSideBar);
    folder.addDescriptor(QStringLiteral("b.ini"), QStringLiteral("BvTest.Recorder"));
    folder.addDescriptor(QStringLiteral("c.ini"), QStringLiteral("BvTest.Recorder"));
    scan(ScanMode::StartUp);
    const QPointer<QObject> startUpObject = table.at(1);
    ASSERT_EQ(table.sideBarSlot, 1);

    // The folder shrinks: the table follows it, the side-bar slot stays.
    ASSERT_TRUE(QFile::remove(folder.path() + QStringLiteral("/c.ini")));
    scan(ScanMode::List);
    // A second list scan gives the same two entries and keeps the table at two slots.
    const QList<ScannedPlugIn> again = scan(ScanMode::List);
    EXPECT_EQ(again.size(), 2);
    EXPECT_EQ(slotsText(), QStringLiteral("1:Recorder 2:Recorder"));
    // Slot 1 holds a new object, not the one made at start-up.
    EXPECT_NE(table.at(1), startUpObject.data());
    EXPECT_TRUE(calls(1).isEmpty()) << "no bvStart for the list scan's objects";
    // The list scan's objects still receive the plug-in bar handle.
    EXPECT_EQ(table.at(2)->property("PlugInBarhWnd").toInt(), 222);
    EXPECT_EQ(table.sideBarSlot, 1);

    // A replaced object goes once control is back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(startUpObject.isNull());
}

// The predicate turns plug-ins off by descriptor file name. A turned-off entry is still listed,
// but no object is made for it. Because b.ini declared the side bar, sideBarSlot stays 0 in both
// modes.
TEST_F(PlugInScan, ATurnedOffPlugInIsNeitherMadeNorStartedInEitherScan)
{
    folder.addLibrary(QStringLiteral("Recorder.so"));
    folder.addDescriptor(QStringLiteral("a.ini"), QStringLiteral("BvTest.Recorder"));
    folder.addDescriptor(QStringLiteral("b.ini"), QStringLiteral("BvTest.Recorder"), kSideBar);
    PlugInLibraries libraries;
    libraries.RegisterPlugInLibraries(folder.path());
    const auto off = [](const QString &name) { return name == QLatin1String("b.ini"); };
    for (const ScanMode mode : {ScanMode::StartUp, ScanMode::List}) {
        const QList<ScannedPlugIn> found =
            PlugInScanner(libraries, table, off).ScanPlugIns(folder.path(), mode, {111, 222});
        ASSERT_EQ(found.size(), 2);
        EXPECT_FALSE(found[0].turnedOff);
        EXPECT_TRUE(found[1].turnedOff);
        EXPECT_FALSE(found[1].created);
        EXPECT_EQ(slotsText(), QStringLiteral("1:Recorder 2:-"));
        EXPECT_EQ(table.sideBarSlot, 0);
    }
}

// A library without any descriptor gives no entries and a table of zero slots.
TEST_F(PlugInScan, NoDescriptorsNoSlots)
{
    folder.addLibrary(QStringLiteral("Recorder.so"));
    EXPECT_TRUE(scan(ScanMode::StartUp).isEmpty());
    EXPECT_EQ(table.count(), 0);
}

} // namespace
