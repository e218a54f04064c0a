// URL completion switched on for entry fields: which fields it serves and
// what the drop-down offers as the user types.

#include "brivane/controls/typedurlcompletionsource.h"
#include "brivane/controls/typedurlhistory.h"
#include "brivane/controls/urlautocomplete.h"
#include "brivane/controls/urlcompleter.h"
#include "tests/widget/controls/addressbarfixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

QStringList completionRows(QCompleter *completer)
{
    QStringList rows;
    QAbstractItemModel *model = completer->completionModel();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

class UrlAutoCompleteTest : public AddressBarFixture
{
protected:
    TypedUrlCompletionSource source{store};
};

TEST_F(UrlAutoCompleteTest, ServesLineEditsAndEditableComboBoxesOnly)
{
    QLineEdit line;
    QComboBox editable;
    editable.setEditable(true);
    QComboBox fixed;
    QPlainTextEdit text;
    QPushButton button;

    EXPECT_EQ(EnableUrlAutoComplete(&line, source), 0);
    EXPECT_EQ(EnableUrlAutoComplete(&editable, source), 0);
    EXPECT_EQ(EnableUrlAutoComplete(&fixed, source), kUrlAutoCompleteNoEditField);
    EXPECT_EQ(EnableUrlAutoComplete(&text, source), 0);
    EXPECT_EQ(EnableUrlAutoComplete(&button, source), 0);
    EXPECT_EQ(EnableUrlAutoComplete(nullptr, source), 0);

    ASSERT_NE(line.completer(), nullptr);
    EXPECT_EQ(line.findChild<UrlCompleter *>()->completer(), line.completer());
    ASSERT_NE(editable.lineEdit()->completer(), nullptr);
    EXPECT_EQ(editable.lineEdit()->findChild<UrlCompleter *>()->completer(),
              editable.lineEdit()->completer());
    EXPECT_EQ(text.findChild<UrlCompleter *>(), nullptr);
    EXPECT_EQ(button.findChild<UrlCompleter *>(), nullptr);
}

TEST_F(UrlAutoCompleteTest, SwitchingOnTwiceKeepsOneCompleter)
{
    QLineEdit line;
    EnableUrlAutoComplete(&line, source);
    EnableUrlAutoComplete(&line, source);

    EXPECT_EQ(line.findChildren<UrlCompleter *>().size(), 1);
}

TEST_F(UrlAutoCompleteTest, AddressBarOffersTypedAddresses)
{
    storeTypedList({"http://www.example.com/", "http://other.test/", "https://example.org/"});
    EnableUrlAutoComplete(bar, source);

    type(QStringLiteral("exa"));

    QCompleter *completer = bar->lineEdit()->completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_TRUE(completer->popup()->isVisible());
    EXPECT_EQ(completionRows(completer),
              (QStringList{"http://www.example.com/", "https://example.org/"}));
}

TEST_F(UrlAutoCompleteTest, EnterInTheOffersSubmitsWhatTheFieldShows)
{
    storeTypedList({"http://www.example.com/", "https://example.org/"});
    EnableUrlAutoComplete(bar, source);
    type(QStringLiteral("exa"));
    QAbstractItemView *offers = bar->lineEdit()->completer()->popup();
    ASSERT_TRUE(offers->isVisible());

    // While the offers show they take the keys; the release comes to the bar.
    QTest::keyClick(offers, Qt::Key_Down);
    QTest::keyPress(offers, Qt::Key_Return);
    EXPECT_FALSE(offers->isVisible());
    QTest::keyRelease(bar, Qt::Key_Return);

    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(firstSubmitted(submitted), "http://www.example.com/");
}

TEST_F(UrlAutoCompleteTest, AddressesTypedMeanwhileAreOfferedAtOnce)
{
    storeTypedList({"http://old.example/"});
    QLineEdit *field = other;
    EnableUrlAutoComplete(field, source);
    TypedUrlHistory(store).record(QStringLiteral("http://fresh.example/"));

    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("fr"));

    EXPECT_EQ(completionRows(field->completer()), QStringList{"http://fresh.example/"});
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_FALSE(field->completer()->popup()->isVisible());
}

TEST_F(UrlAutoCompleteTest, ChoosingAnOfferKeepsItsLetterCase)
{
    storeTypedList({"http://example.com/path"});
    EnableUrlAutoComplete(bar, source);
    bar->fillFromHistory();

    type(QStringLiteral("http://example.com/Path"));
    QTest::keyClick(bar, Qt::Key_Return);

    // The combo box would snap the text to an entry equal but for letter case.
    EXPECT_EQ(firstSubmitted(submitted), "http://example.com/Path");
}

} // namespace
