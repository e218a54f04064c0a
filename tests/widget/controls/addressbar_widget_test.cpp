// The address bar as the user meets it: Enter released with modifier keys,
// the drop-down list, drops, and what navigations may show in the field.

#include "brivane/controls/addressmodifiers.h"
#include "tests/support/casename.h"
#include "tests/widget/controls/addressbarfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <ostream>

namespace {

// A key and its modifiers released after `typed`, the text expected in the field and submitted,
// and which signal it is expected on.
struct EnterCase
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString typed;
    QString opened; // what the field shows and what is opened
    bool intoCurrentView;
};

void PrintTo(const EnterCase &c, std::ostream *os)
{
    *os << c.name;
}

// The Alt case expects this search prefix in front of the typed words.
const QString kSearch = Configuration::defaultSearchPrefix();

const EnterCase kEnterCases[] = {
    {"Plain", Qt::Key_Return, Qt::NoModifier, "Example.org/Page", "Example.org/Page", false},
    {"Ctrl", Qt::Key_Return, Qt::ControlModifier, "example", "http://www.example.com", false},
    {"Shift", Qt::Key_Return, Qt::ShiftModifier, "example", "http://www.example.net", false},
    {"Alt", Qt::Key_Return, Qt::AltModifier, "two words", kSearch + "two words", false},
    {"KeypadEnterWithCtrl", Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier, "example",
     "http://www.example.com", false},
    {"CtrlShiftLeavesText", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, "example",
     "example", false},
    {"CtrlAltIntoCurrentView", Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier, "Example",
     "Example", true},
};

class AddressBarEnterTest : public AddressBarFixture,
                            public ::testing::WithParamInterface<EnterCase>
{
};

TEST_P(AddressBarEnterTest, ReleaseOpensCompletedTextAndRecordsIt)
{
    const EnterCase &c = GetParam();
    storeTypedList({"http://old.example/"});
    type(c.typed);

    // The press alone must not submit; the submit comes on the release.
    QTest::keyPress(bar, c.key, c.modifiers);
    EXPECT_TRUE(submitted.isEmpty() && submittedToView.isEmpty()) << "the press submitted";
    QTest::keyRelease(bar, c.key, c.modifiers);

    // The Ctrl+Alt case is expected on submittedToView and all other cases on submitted; each test
    // checks that the other spy stayed empty.
    QSignalSpy &used = c.intoCurrentView ? submittedToView : submitted;
    QSignalSpy &unused = c.intoCurrentView ? submitted : submittedToView;
    ASSERT_EQ(used.count(), 1);
    EXPECT_EQ(firstSubmitted(used), c.opened);
    EXPECT_TRUE(unused.isEmpty());
    EXPECT_EQ(bar->currentText(), c.opened);
    // The opened text, lowercased, goes to the front of the list ahead of the older entry, and the
    // store holds the same list in its padded form.
    const QStringList history{c.opened.toLower(), "http://old.example/"};
    EXPECT_EQ(bar->listEntries(), history);
    EXPECT_EQ(storedTyped(), padded(history));
}

// CaseName turns each case's name into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Cases, AddressBarEnterTest, ::testing::ValuesIn(kEnterCases), CaseName());

class AddressBarTest : public AddressBarFixture
{
protected:
    // The history in the store and in the drop-down.
    void fill(const QStringList &entries)
    {
        // The entries are stored first and then loaded, so the store and the drop-down agree.
        storeTypedList(entries);
        bar->fillFromHistory();
    }
};

TEST_F(AddressBarTest, OtherKeysAndRepeatsDoNotSubmit)
{
    type(QStringLiteral("example"));
    // A Space release, an auto-repeated Return release (the last argument is true) and a Return
    // release after the window lost focus are all expected to submit nothing.
    QTest::keyRelease(bar, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                     true);
    QApplication::sendEvent(bar, &repeat);
    // The release of an Enter pressed in another window (it closed a dialog
    // opened from the bar) is no submit either.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(bar, &away);
    QTest::keyRelease(bar, Qt::Key_Return);

    EXPECT_TRUE(submitted.isEmpty());
}

TEST_F(AddressBarTest, StartupFillListsStoredEntriesAndLeavesFieldEmpty)
{
    // With the key deleted, filling from history is expected to create it again.
    store.DeleteKey(Settings::TypedUrlsKey);
    bar->fillFromHistory();
    EXPECT_TRUE(typedKeyExists());

    // The empty entry is dropped while the duplicate stays, and filling leaves the field empty.
    fill({"http://a.example/", "", "http://a.example/", "http://b.example/"});

    EXPECT_EQ(bar->listEntries(),
              (QStringList{"http://a.example/", "http://a.example/", "http://b.example/"}));
    EXPECT_EQ(bar->currentText(), QString());
}

TEST_F(AddressBarTest, ChoosingAListEntryOpensNothing)
{
    fill({"http://a.example/", "http://b.example/"});
    const QStringList storedBefore = storedTyped();
    focusBar();
    bar->showPopup();
    ASSERT_TRUE(bar->view()->isVisible());
    // The second entry is made current in the list before Enter is sent.
    bar->view()->setCurrentIndex(bar->model()->index(1, 0));

    // The list takes the press; the release comes to the bar.
    QTest::keyPress(bar->view(), Qt::Key_Return);
    QTest::keyRelease(bar, Qt::Key_Return);

    // The choice is reported once and puts the entry into the field, but it neither submits nor
    // changes the store.
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(bar->currentText(), "http://b.example/");
    EXPECT_TRUE(submitted.isEmpty());
    EXPECT_EQ(storedTyped(), storedBefore);
}

TEST_F(AddressBarTest, TypingAListedAddressAndEnterSubmitsIt)
{
    fill({"http://a.example/", "http://b.example/"});
    type(QStringLiteral("http://b.example/"));

    // An address that is already listed moves to the front and is not listed twice.
    QTest::keyClick(bar, Qt::Key_Return);

    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(firstSubmitted(submitted), "http://b.example/");
    EXPECT_EQ(bar->listEntries(), (QStringList{"http://b.example/", "http://a.example/"}));
}

TEST_F(AddressBarTest, ArrowKeysThroughTheListDoNotCountAsChoosing)
{
    fill({"http://a.example/", "http://b.example/"});
    focusBar();

    // Each Down moves to the next entry and sets the field to it, so two presses land on the
    // second entry without reporting a choice.
    QTest::keyClick(bar, Qt::Key_Down);
    QTest::keyClick(bar, Qt::Key_Down);

    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(bar->currentText(), "http://b.example/");
}

TEST_F(AddressBarTest, PlugInCancelStopsTheSubmit)
{
    // The hook returns kCancelSubmit; the text is still completed to the .com address, but no
    // submit follows and the store's first entry becomes kFailureMarker.
    bar->setPlugInHooks(
        [] { return QList<AddressEnterDown>{[](QString &) { return kCancelSubmit; }}; });
    type(QStringLiteral("example"));

    QTest::keyClick(bar, Qt::Key_Return, Qt::ControlModifier);

    EXPECT_TRUE(submitted.isEmpty());
    EXPECT_EQ(bar->currentText(), "http://www.example.com");
    EXPECT_EQ(storedTyped().first(), kFailureMarker);
}

TEST_F(AddressBarTest, ClearEmptiesTheStoreButNotTheList)
{
    fill({"http://a.example/", "http://b.example/"});

    // The store is emptied while the drop-down keeps its entries; the next submit then leaves only
    // "c" in both.
    bar->clearTypedAddresses();

    EXPECT_EQ(bar->listEntries(), (QStringList{"http://a.example/", "http://b.example/"}));
    EXPECT_EQ(storedTyped().first(), kFailureMarker);

    type(QStringLiteral("c"));
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_EQ(bar->listEntries(), QStringList{"c"});
    EXPECT_EQ(storedTyped(), padded({"c"}));
}

TEST_F(AddressBarTest, TypedTextSurvivesTheNavigationItStarts)
{
    // A navigation that reports its address while the submit is still running.
    QObject::connect(bar, &AddressBar::addressSubmitted, bar,
                     [this] { bar->showAddress(QStringLiteral("http://navigated.example/")); });
    type(QStringLiteral("typed"));

    // The showAddress call made while the submit is running must not replace the typed text.
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_EQ(bar->currentText(), "typed");

    // Once submitted, the next navigation shows.
    bar->showAddress(QStringLiteral("http://landed.example/"));
    EXPECT_EQ(bar->currentText(), "http://landed.example/");
}

TEST_F(AddressBarTest, ASelectedFieldStaysSelectedWhenANavigationArrives)
{
    bar->showAddress(QStringLiteral("http://first.example/"));
    focusBar();
    bar->focusAndSelectAll();
    // The page's address comes in after Ctrl+L but before the first key.
    bar->showAddress(QStringLiteral("about:blank"));
    // Typing after Ctrl+L must replace the field even though a navigation changed the text after
    // it was selected.
    QTest::keyClicks(bar->lineEdit(), QStringLiteral("new"));
    EXPECT_EQ(bar->currentText(), "new") << "typing replaces the address, it does not join it";
}

// Focus alone does not hold the field; typing does. Moving focus elsewhere or calling
// resetEditState lets navigations show again.
TEST_F(AddressBarTest, NavigationsWaitWhileTheUserEdits)
{
    bar->showAddress(QStringLiteral("http://first.example/"));
    focusBar();
    bar->showAddress(QStringLiteral("http://focused.example/"));
    EXPECT_EQ(bar->currentText(), "http://focused.example/") << "focus alone does not hold it";

    QTest::keyClicks(bar, QStringLiteral("x"));
    bar->showAddress(QStringLiteral("http://second.example/"));
    EXPECT_EQ(bar->currentText(), "http://focused.example/x");
    EXPECT_TRUE(bar->isBeingEdited());

    other->setFocus();
    bar->showAddress(QStringLiteral("http://elsewhere.example/"));
    EXPECT_EQ(bar->currentText(), "http://elsewhere.example/");

    type(QStringLiteral("y"));
    bar->resetEditState();
    bar->showAddress(QStringLiteral("http://reset.example/"));
    EXPECT_EQ(bar->currentText(), "http://reset.example/");
}

TEST_F(AddressBarTest, TheClearButtonShowsWithTextAndClearingHoldsTheField)
{
    // The clear button is found by its object name and is visible only while the field has text.
    auto *clear = bar->lineEdit()->findChild<QAction *>(QStringLiteral("ClearAddress"));
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isVisible());
    bar->showAddress(QStringLiteral("http://page.example/"));
    EXPECT_TRUE(clear->isVisible());

    other->setFocus();
    // The button is triggered while another widget has focus; the field still counts as edited
    // afterwards, so the late navigation leaves it empty.
    clear->trigger();

    EXPECT_EQ(bar->currentText(), QString());
    EXPECT_FALSE(clear->isVisible());
    EXPECT_TRUE(bar->isBeingEdited()) << "a page arriving now must not refill the cleared field";
    bar->showAddress(QStringLiteral("http://late.example/"));
    EXPECT_EQ(bar->currentText(), QString());
}

TEST_F(AddressBarTest, FocusAndSelectAllSelectsTheWholeAddress)
{
    bar->showAddress(QStringLiteral("http://page.example/"));
    other->setFocus();

    bar->focusAndSelectAll();

    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->lineEdit()->selectedText(), "http://page.example/");
}

// Dropped data of one MIME format, and whether the drop is expected to open its text.
struct DropCase
{
    const char *name;
    QString format;
    QString text;
    bool opens;
};

void PrintTo(const DropCase &c, std::ostream *os)
{
    *os << c.name;
}

// Only the exact text "javascript:location.reload()" is refused; the same text with a trailing ";"
// opens, and data with no text format is ignored.
const DropCase kDropCases[] = {
    {"TextOpensAndIsRecorded", "text/plain", "http://Dropped.example/Page", true},
    {"ReloadScriptIsRefused", "text/plain", "javascript:location.reload()", false},
    {"OtherScriptTextOpens", "text/plain", "javascript:location.reload();", true},
    {"DataWithoutTextIsIgnored", "application/x-other", "http://other.example/", false},
};

class AddressBarDropTest : public AddressBarFixture, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(AddressBarDropTest, DropsAsCopyAndOpensText)
{
    const DropCase &c = GetParam();
    storeTypedList({"http://old.example/"});
    const QStringList storedBefore = storedTyped();
    bar->showAddress(QStringLiteral("http://shown.example/"));
    QMimeData data;
    data.setData(c.format, c.text.toUtf8());
    const QPointF middle = QRectF(bar->rect()).center();

    // Copy and Move are both offered; the bar is expected to accept the enter event and choose
    // Copy.
    QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(bar, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &drop);

    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    if (c.opens) {
        EXPECT_EQ(firstSubmitted(submitted), c.text);
        // The opened text is stored lowercased, at the front of the store.
        EXPECT_EQ(storedTyped().first(), c.text.toLower());
    } else {
        EXPECT_TRUE(submitted.isEmpty());
        EXPECT_EQ(bar->currentText(), "http://shown.example/");
        EXPECT_EQ(storedTyped(), storedBefore);
    }
    // The field inside would insert the text instead of submitting it.
    EXPECT_FALSE(bar->lineEdit()->acceptDrops());
}

INSTANTIATE_TEST_SUITE_P(Cases, AddressBarDropTest, ::testing::ValuesIn(kDropCases), CaseName());

} // namespace
