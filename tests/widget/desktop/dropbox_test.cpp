// The drop box as a widget on a real store: drops, the menu's states and
// actions, folding, and what it saves when it closes.

#include "brivane/desktop/dropboxaccessible.h"
#include "brivane/desktop/dropboxwindow.h"
#include "brivane/desktop/quicktextstore.h"
#include "brivane/settings/settingsnames.h"
#include "tests/support/qtprinters.h"
#include "tests/support/storedconfiguration.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class DropBoxTest : public ::testing::Test, protected StoredConfiguration
{
protected:
    ~DropBoxTest() override
    {
        if (box)
            delete box.data();
    }

    DropBoxWindow &open()
    {
        DropBoxSite site;
        site.openAddress = [this](const QString &address) { opened << address; };
        site.exit = [this] { ++exits; };
        site.ask = [this](const QString &prompt, const QString &title,
                          const QString &text) -> std::optional<QString> {
            asked << prompt + QLatin1Char('|') + title + QLatin1Char('|') + text;
            return answer;
        };
        site.helpPage = QStringLiteral("file:///program/Help/Help.htm#dropbox");
        box = new DropBoxWindow(quick, std::move(site), nullptr);
        box->load();
        return *box;
    }

    // Delivers a drop of `data` to `target` (the picture or the list).
    static void drop(QWidget *target, QMimeData *data)
    {
        const QPointF at(5, 5);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropEvent(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropEvent);
    }

    QStringList storedList() { return quick.load(); }

    QMap<QString, bool> enabledStates()
    {
        QMap<QString, bool> states;
        for (QAction *action : box->menu()->actions())
            if (!action->isSeparator())
                states.insert(action->objectName(), action->isEnabled());
        return states;
    }

    void clickRow(int row, Qt::MouseButton button)
    {
        QListWidget *list = box->list();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, at);
    }

    QuickTextStore quick{configuration};
    QPointer<DropBoxWindow> box;
    QStringList opened, asked;
    std::optional<QString> answer;
    int exits = 0;
};

TEST_F(DropBoxTest, LoadsTheStoredListAndPlace)
{
    quick.save({QStringLiteral("one"), QStringLiteral("Error"), QStringLiteral("three")});
    quick.savePlace(QPoint(1500, 3000));
    DropBoxWindow &window = open();
    EXPECT_EQ(window.entries(), QStringList({"one", "Error", "three"}));
    EXPECT_EQ(window.pos(), QPoint(100, 200));
    EXPECT_TRUE(window.isFolded());
    EXPECT_EQ(window.size(), QSize(34, 32));
    EXPECT_FALSE(window.isFollowingPointer());
}

TEST_F(DropBoxTest, AStoredPlaceOffTheScreenStartsAtItsEdge)
{
    quick.savePlace(QPoint(9999999 / 100, -30));
    const DropBoxWindow &window = open();
    EXPECT_EQ(window.pos(), QPoint(0, 0));
}

TEST_F(DropBoxTest, WithoutAStoredPlaceItStartsUnfoldedAndFollowsThePointer)
{
    // The design place: the screen's top right, a little in.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint place(area.right() - 120 - 40, area.top() + 80);
    // With the pointer on its corner it stays unfolded; elsewhere it folds at once.
    for (const bool onCorner : {true, false}) {
        QCursor::setPos(place + (onCorner ? QPoint(10, 10) : QPoint(-200, 300)));
        DropBoxWindow &shown = open();
        EXPECT_EQ(shown.pos(), place);
        EXPECT_EQ(shown.isFolded(), !onCorner) << "pointer on the corner: " << onCorner;
        delete &shown; // not closed: closing stores a place
    }

    DropBoxWindow &window = open();
    const QPoint corner = window.picture()->mapToGlobal(QPoint(10, 10));
    window.followPointer(corner);
    EXPECT_FALSE(window.isFolded());
    EXPECT_EQ(window.size(), QSize(120, 155));
    EXPECT_TRUE(window.isFollowingPointer());
    window.followPointer(window.picture()->mapToGlobal(QPoint(60, 100)));
    EXPECT_FALSE(window.isFolded());
    window.followPointer(window.picture()->mapToGlobal(QPoint(60, 170)));
    EXPECT_TRUE(window.isFolded());
    EXPECT_EQ(window.size(), QSize(34, 32));
    EXPECT_FALSE(window.isFollowingPointer());
}

TEST_F(DropBoxTest, AtTheScreensEdgeItUnfoldsOntoTheScreenAndFoldsBackToItsPlace)
{
    // Folded in the screen's bottom right corner.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner = area.bottomRight() - QPoint(40, 40);
    quick.savePlace(corner * 15);
    DropBoxWindow &window = open();
    ASSERT_EQ(window.pos(), corner);
    window.followPointer(corner + QPoint(10, 10));
    ASSERT_FALSE(window.isFolded());
    EXPECT_TRUE(area.contains(window.frameGeometry())) << "the whole list can be reached";
    // The pointer stays over the box, which stays unfolded.
    window.followPointer(corner + QPoint(10, 10));
    EXPECT_FALSE(window.isFolded());

    window.close();
    EXPECT_EQ(quick.place(), std::optional(corner * 15)) << "its place, not where it unfolded";
    DropBoxWindow &again = open();
    again.followPointer(corner + QPoint(10, 10));
    again.followPointer(area.topLeft() + QPoint(5, 5));
    ASSERT_TRUE(again.isFolded());
    EXPECT_EQ(again.pos(), corner);
}

TEST_F(DropBoxTest, ThePointerLeavingTheUnfoldedBoxFoldsItAtOnce)
{
    DropBoxWindow &window = open();
    window.followPointer(window.picture()->mapToGlobal(QPoint(10, 10)));
    ASSERT_FALSE(window.isFolded());
    QCursor::setPos(window.picture()->mapToGlobal(QPoint(60, 170)));
    ASSERT_EQ(QCursor::pos(), window.picture()->mapToGlobal(QPoint(60, 170)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.picture(), &leave);
    EXPECT_TRUE(window.isFolded()) << "not left to the timer";
}

TEST_F(DropBoxTest, DraggingThePictureOrTheTitleStripMovesTheBox)
{
    quick.savePlace(QPoint(1500, 1500));
    DropBoxWindow &window = open();
    window.followPointer(window.picture()->mapToGlobal(QPoint(10, 10)));
    auto *strip = window.findChild<QWidget *>(QStringLiteral("Picture2"));
    ASSERT_TRUE(strip);
    QPoint expected = window.pos();
    for (QWidget *handle : {window.picture(), strip}) {
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(12, 8));
        QTest::mouseMove(handle, QPoint(32, 23));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(32, 23));
        expected += QPoint(20, 15);
        EXPECT_EQ(window.pos(), expected) << handle->objectName().toStdString();
    }
    // The strip's face covers it, disabled; the mouse where the user sees
    // the face reaches the strip (a disabled button would keep it).
    auto *face = strip->findChild<QWidget *>(QStringLiteral("Command1"));
    ASSERT_TRUE(face);
    const QPoint onFace = face->mapTo(&window, face->rect().center());
    EXPECT_EQ(window.childAt(onFace), strip);
    // Once the button is up, moving the mouse moves nothing.
    QTest::mouseMove(window.picture(), QPoint(5, 20));
    EXPECT_EQ(window.pos(), expected);
}

TEST_F(DropBoxTest, ATextDropAddsAnEntryAndSavesTheList)
{
    quick.save({QStringLiteral("kept")});
    DropBoxWindow &window = open();
    for (QWidget *target : {window.picture(), window.list()->viewport()}) {
        auto data = std::make_unique<QMimeData>();
        data->setText(QStringLiteral("https://example.org/page"));
        data->setUrls({QUrl(QStringLiteral("https://example.org/page"))});
        drop(target, data.get());
    }
    EXPECT_EQ(window.entries(),
              QStringList({"kept", "https://example.org/page", "https://example.org/page"}));
    EXPECT_EQ(storedList(), window.entries());
}

TEST_F(DropBoxTest, ALinkDroppedFromAPageIsKeptWithoutItsUserNameAndPassword)
{
    DropBoxWindow &window = open();
    const QString link = QStringLiteral("http://alice:s3cr3tpw@example.org/page");
    auto data = std::make_unique<QMimeData>();
    data->setText(link);
    data->setUrls({QUrl(link)});
    drop(window.picture(), data.get());
    // Text that is no link is the user's own, kept as it came.
    auto note = std::make_unique<QMimeData>();
    note->setText(QStringLiteral("bob@example.org"));
    drop(window.picture(), note.get());
    EXPECT_EQ(window.entries(), QStringList({"http://example.org/page", "bob@example.org"}));
    EXPECT_EQ(storedList(), window.entries());
}

TEST_F(DropBoxTest, AFullListTakesNoMoreEntriesAndSaysSo)
{
    // An entry past the limit would be saved, then lost at the next start.
    QStringList full;
    for (int i = 0; i < QuickTextStore::kMaxEntries; ++i)
        full << QStringLiteral("entry %1").arg(i);
    quick.save(full);
    DropBoxWindow &window = open();
    ASSERT_EQ(window.entries().size(), QuickTextStore::kMaxEntries);
    auto text = std::make_unique<QMimeData>();
    text->setText(QStringLiteral("one too many"));
    drop(window.picture(), text.get());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("The list is full: delete an entry first."));
    answer = QStringLiteral("added");
    window.addEntry();
    EXPECT_TRUE(asked.isEmpty()) << "nothing to ask for";
    EXPECT_EQ(window.entries(), full);
    EXPECT_EQ(storedList(), full);

    window.list()->setCurrentRow(0);
    window.deleteSelected();
    window.addEntry();
    EXPECT_EQ(window.entries().last(), QStringLiteral("added"));
}

TEST_F(DropBoxTest, DroppedFilesAddNothingButTheListIsStillSaved)
{
    DropBoxWindow &window = open();
    window.list()->addItem(QStringLiteral("typed, not yet saved"));
    auto files = std::make_unique<QMimeData>();
    files->setUrls({QUrl::fromLocalFile(QStringLiteral("/home/someone/notes.txt"))});
    drop(window.picture(), files.get());
    // Some file managers give the names as text too.
    auto named = std::make_unique<QMimeData>();
    named->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))});
    named->setText(QStringLiteral("/tmp/a.png"));
    drop(window.list()->viewport(), named.get());
    EXPECT_EQ(window.entries(), QStringList({"typed, not yet saved"}));
    EXPECT_EQ(storedList(), QStringList({"typed, not yet saved"}));
}

TEST_F(DropBoxTest, MenuOnAnEntryOffersEverythingOnThePictureOnlyAddHelpExit)
{
    quick.save({QStringLiteral("a"), QStringLiteral("b")});
    DropBoxWindow &window = open();
    window.followPointer(window.picture()->mapToGlobal(QPoint(10, 10)));

    QTest::mouseClick(window.picture(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(window.menu()->isVisible());
    window.menu()->hide();
    const QMap<QString, bool> onPicture{
        {"OpenMenu", false}, {"Copy", false},    {"zoom", false},   {"AddlistMenu", true},
        {"clsList", false},  {"HelpMenu", true}, {"ExitMenu", true}};
    EXPECT_EQ(enabledStates(), onPicture);

    clickRow(1, Qt::RightButton);
    EXPECT_TRUE(window.menu()->isVisible());
    window.menu()->hide();
    for (auto [name, enabled] : enabledStates().asKeyValueRange())
        EXPECT_TRUE(enabled) << name.toStdString();
    EXPECT_EQ(window.menu()->defaultAction()->objectName(), QStringLiteral("OpenMenu"));
    EXPECT_EQ(window.list()->currentRow(), 1);
}

TEST_F(DropBoxTest, ClickCopiesDoubleClickOpens)
{
    quick.save({QStringLiteral("first"), QStringLiteral("https://example.org/second")});
    DropBoxWindow &window = open();
    window.followPointer(window.picture()->mapToGlobal(QPoint(10, 10)));
    clickRow(1, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/second"));
    const QPoint at = window.list()->visualItemRect(window.list()->item(1)).center();
    QTest::mouseDClick(window.list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(opened, QStringList({"https://example.org/second"}));
}

TEST_F(DropBoxTest, RowUnderTheMouseFollowsTheRowsDrawn)
{
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("entry %1").arg(i);
    quick.save(many);
    DropBoxWindow &window = open();
    window.followPointer(window.picture()->mapToGlobal(QPoint(10, 10)));
    QListWidget *list = window.list();
    for (int row : {0, 3, 6})
        EXPECT_EQ(window.rowAt(list->visualItemRect(list->item(row)).center()), row);
    list->scrollToItem(list->item(30), QAbstractItemView::PositionAtTop);
    const int top = list->indexAt(QPoint(1, 1)).row();
    ASSERT_GT(top, 0);
    EXPECT_EQ(window.rowAt(list->visualItemRect(list->item(top + 2)).center()), top + 2);
    EXPECT_EQ(window.rowAt(QPoint(5, 5000)), -1);

    // The mouse over a row shows its whole text and selects it.
    const QPoint over = list->visualItemRect(list->item(top + 1)).center();
    QMouseEvent move(QEvent::MouseMove, over, list->viewport()->mapToGlobal(over), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    EXPECT_EQ(list->currentRow(), top + 1);
    EXPECT_EQ(list->toolTip(), QStringLiteral("entry %1").arg(top + 1));
}

TEST_F(DropBoxTest, MenuActionsWithNothingSelectedTakeTheFirstEntry)
{
    quick.save({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    DropBoxWindow &window = open();
    window.list()->setCurrentRow(-1);
    window.openSelected();
    EXPECT_EQ(opened, QStringList({"a"}));

    answer = QStringLiteral("A");
    window.updateSelected();
    answer = QString(); // an empty answer changes nothing
    window.updateSelected();
    answer = std::nullopt; // nor does Cancel
    window.addEntry();
    answer = QStringLiteral("d");
    window.addEntry();
    EXPECT_EQ(asked.first(), QStringLiteral("Please input the new text or URL|Updata|a"));
    EXPECT_EQ(asked.last(), QStringLiteral("Please input Text|Add|"));
    window.list()->setCurrentRow(1);
    window.deleteSelected();
    EXPECT_EQ(window.entries(), QStringList({"A", "c", "d"}));
    // Edits are saved when the box closes, with its place.
    EXPECT_EQ(storedList(), QStringList({"a", "b", "c"}));

    window.openHelp();
    EXPECT_EQ(opened.last(), QStringLiteral("file:///program/Help/Help.htm#dropbox"));

    window.move(300, 45);
    window.close();
    EXPECT_EQ(storedList(), QStringList({"A", "c", "d"}));
    EXPECT_EQ(quick.place(), std::optional(QPoint(4500, 675)));
}

TEST_F(DropBoxTest, ExitGoesThroughTheOwner)
{
    DropBoxWindow &window = open();
    window.menu()->findChild<QAction *>(QStringLiteral("ExitMenu"))->trigger();
    EXPECT_EQ(exits, 0); // after the menu's own event
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 1);
}

TEST_F(DropBoxTest, AnEntryDraggedOutCarriesItsText)
{
    quick.save({QStringLiteral("https://example.org/out")});
    DropBoxWindow &window = open();
    auto *list = static_cast<DropBoxList *>(window.list());
    const QModelIndex index = list->model()->index(0, 0);
    std::unique_ptr<QMimeData> data(list->model()->mimeData({index}));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text(), QStringLiteral("https://example.org/out"));
}

TEST_F(DropBoxTest, AnEntryDraggedOutIsOnlyEverCopied)
{
    // A drop target that took a move would otherwise have the entry removed.
    quick.save({QStringLiteral("https://example.org/out"), QStringLiteral("second")});
    DropBoxWindow &window = open();
    window.followPointer(window.picture()->mapToGlobal(QPoint(10, 10)));
    QWidget *viewport = window.list()->viewport();
    const QPoint start = window.list()->visualItemRect(window.list()->item(0)).center();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    // The first move starts dragging, the next one far enough the drag.
    QTest::mouseMove(viewport, start + QPoint(1, 0));
    QTest::mouseMove(viewport, start + QPoint(QApplication::startDragDistance() * 3, 0));
    // The drag has ended (there is nowhere to drop here) but is not yet gone.
    auto *drag = window.list()->findChild<QDrag *>();
    ASSERT_TRUE(drag) << "no drag started";
    EXPECT_EQ(drag->supportedActions(), Qt::CopyAction);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(window.entries().size(), 2);
}

TEST_F(DropBoxTest, AssistiveTechnologySeesANamedWindowWhoseDefaultActionOpensItsMenu)
{
    QAccessible::installFactory(&createDropBoxAccessible);
    DropBoxWindow &shown = open();
    shown.show();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&shown);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Brivane DragTool"));
    QAccessibleActionInterface *actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->actionNames().value(0), QAccessibleActionInterface::showMenuAction());

    EXPECT_FALSE(shown.menu()->isVisible());
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(shown.menu()->isVisible());
    shown.menu()->hide();
    QAccessible::removeFactory(&createDropBoxAccessible);
}

} // namespace
