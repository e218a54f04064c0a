// The file-dialog object: its properties turned into a request, the answer
// turned back into properties, the shared cancelled flag, and the toolkit
// dialog it shows by default.

#include "brivane/controls/commdlg.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// A filter string made of description|pattern pairs, and the toolkit filter strings expected from
// it.
struct FilterCase
{
    const char *name;
    const char *filter;
    QStringList expected;
};

void PrintTo(const FilterCase &testCase, std::ostream *out)
{
    *out << testCase.name;
}

class NameFilterTest : public ::testing::TestWithParam<FilterCase>
{
};

// nameFilters is called on the class, with no CommDlg object, so it depends only on the string it
// is given.
TEST_P(NameFilterTest, PairsBecomeToolkitFilters)
{
    EXPECT_EQ(CommDlg::nameFilters(QString::fromUtf8(GetParam().filter)), GetParam().expected);
}

// Examples: "*.*" becomes "*"; patterns split at ";" are trimmed and joined with spaces; a
// trailing description that has no pattern is dropped; an empty pattern means "*"; an empty string
// gives no filters.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameFilterTest,
    ::testing::Values(
        FilterCase{"TwoPairs", "Program|*.exe|All File|*.*", {"Program (*.exe)", "All File (*)"}},
        FilterCase{"SeveralPatterns",
                   "Picture File|*.bmp;*.gif;*.jpg;*.jpeg|All file|*.*",
                   {"Picture File (*.bmp *.gif *.jpg *.jpeg)", "All file (*)"}},
        FilterCase{"BlanksAroundPatterns", "Page|*.htm; *.html", {"Page (*.htm *.html)"}},
        FilterCase{"DescriptionWithoutPatternDropped", "Text|*.txt|Dangling", {"Text (*.txt)"}},
        FilterCase{"TrailingBar", "Text|*.txt|", {"Text (*.txt)"}},
        FilterCase{"EmptyPatternIsEveryFile", "Any|", {"Any (*)"}}, FilterCase{"Empty", "", {}}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

struct ExtensionCase
{
    const char *name;
    const char *path;
    const char *extension;
    const char *expected;
};

void PrintTo(const ExtensionCase &testCase, std::ostream *out)
{
    *out << testCase.name;
}

class DefaultExtensionTest : public ::testing::TestWithParam<ExtensionCase>
{
};

// Only the last path component counts: "u.v/report" still gets ".txt", while "report." keeps its
// trailing dot and gets nothing; a leading dot on the extension is not doubled, and an empty
// extension changes nothing.
TEST_P(DefaultExtensionTest, AddedOnlyToANameWithoutDot)
{
    const ExtensionCase &c = GetParam();
    EXPECT_EQ(
        CommDlg::withDefaultExtension(QString::fromUtf8(c.path), QString::fromUtf8(c.extension)),
        QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultExtensionTest,
    ::testing::Values(
        ExtensionCase{"Added", "/home/u/report", "txt", "/home/u/report.txt"},
        ExtensionCase{"LeadingDotTolerated", "/home/u/report", ".txt", "/home/u/report.txt"},
        ExtensionCase{"OwnExtensionKept", "/home/u/page.htm", "txt", "/home/u/page.htm"},
        ExtensionCase{"DotInFolderOnly", "/home/u.v/report", "txt", "/home/u.v/report.txt"},
        ExtensionCase{"TrailingDotMeansNone", "/home/u/report.", "txt", "/home/u/report."},
        ExtensionCase{"NoDefault", "/home/u/report", "", "/home/u/report"}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

// A CommDlg whose dialog is answered by the test; every request is kept.
class CommDlgTest : public ::testing::Test
{
protected:
    // The shower stores every request and returns the fixed answer, with nullopt standing for a
    // cancelled dialog; it captures `this`, so it must not outlive the fixture.
    FileDialogShower answerWith(std::optional<QString> answer)
    {
        return [this, answer](const FileDialogRequest &request) {
            requests.append(request);
            return answer;
        };
    }

    // One flag is shared by every CommDlg in a test, as windows share it in the program.
    DialogCancelledFlag flag;
    QList<FileDialogRequest> requests;
};

TEST_F(CommDlgTest, PropertiesMakeTheRequest)
{
    CommDlg dialog(flag, answerWith(std::nullopt));
    // None of the setters calls the shower; only setAction with a file-dialog action does.
    dialog.setDialogTitle(QStringLiteral("Open Picture"));
    dialog.setFilter(QStringLiteral("Picture File|*.bmp;*.gif|All file|*.*"));
    // The filter index counts from 1, so 2 selects the second filter, which is 1 in the request.
    dialog.setFilterIndex(2);
    dialog.setFileName(QStringLiteral("ttb.gif"));
    dialog.setInitDir(QStringLiteral("/opt/skins"));
    // A leading dot is removed, giving defaultSuffix "gif".
    dialog.setDefaultExt(QStringLiteral(".gif"));
    dialog.setFlags(CommDlg::kProgramFlags);

    dialog.setAction(CommDlg::kActionOpen);
    dialog.setAction(CommDlg::kActionSave);
    // The count of two shows that action 3 sends no request.
    dialog.setAction(3); // not a file dialog

    ASSERT_EQ(requests.size(), 2);
    const FileDialogRequest &open = requests.at(0);
    EXPECT_EQ(open.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(open.title, QStringLiteral("Open Picture"));
    EXPECT_EQ(open.nameFilters, (QStringList{"Picture File (*.bmp *.gif)", "All file (*)"}));
    EXPECT_EQ(open.selectedFilter, 1);
    EXPECT_EQ(open.fileName, QStringLiteral("ttb.gif"));
    EXPECT_EQ(open.directory, QStringLiteral("/opt/skins"));
    EXPECT_EQ(open.defaultSuffix, QStringLiteral("gif"));
    EXPECT_TRUE(open.fileMustExist);
    EXPECT_FALSE(open.confirmOverwrite);
    // The must-exist rule binds opening only; the program never asked to
    // confirm overwriting.
    EXPECT_EQ(requests.at(1).kind, FileDialogRequest::Kind::Save);
    EXPECT_FALSE(requests.at(1).fileMustExist);
    EXPECT_FALSE(requests.at(1).confirmOverwrite);
}

TEST_F(CommDlgTest, FilterIndexOutsideTheFiltersSelectsTheFirst)
{
    CommDlg dialog(flag, answerWith(std::nullopt));
    dialog.setFilter(QStringLiteral("A|*.a|B|*.b"));
    // With two filters, 1 and 2 map to 0 and 1; 0, 3 and -1 fall outside the range and select the
    // first filter, which gives {0, 0, 1, 0, 0}.
    for (const qint32 index : {0, 1, 2, 3, -1}) {
        dialog.setFilterIndex(index);
        dialog.setAction(CommDlg::kActionOpen);
    }
    QList<int> selected;
    for (const FileDialogRequest &request : requests)
        selected << request.selectedFilter;
    EXPECT_EQ(selected, (QList<int>{0, 0, 1, 0, 0}));
}

TEST_F(CommDlgTest, OverwritePromptOnlyWhenAskedFor)
{
    CommDlg dialog(flag, answerWith(std::nullopt));
    // Only the overwrite flag is set, so the request asks for confirmation without the must-exist
    // rule.
    dialog.setFlags(CommDlg::kOverwritePrompt);
    dialog.setAction(CommDlg::kActionSave);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests.at(0).confirmOverwrite);
    EXPECT_FALSE(requests.at(0).fileMustExist);
}

TEST_F(CommDlgTest, ChosenFileGivesFullPathAndTitleAndClearsTheFlag)
{
    // The flag starts out true, so the check below shows that a chosen file clears it.
    flag.cancelled = true;
    // The answer has no extension, so "nrp" is added: FileName becomes "/home/u/Grp/news.nrp", and
    // FileTitle is its last component, "news.nrp".
    CommDlg dialog(flag, answerWith(QStringLiteral("/home/u/Grp/news")));
    dialog.setDefaultExt(QStringLiteral("nrp"));

    dialog.setAction(CommDlg::kActionSave);

    EXPECT_EQ(dialog.FileName(), QStringLiteral("/home/u/Grp/news.nrp"));
    EXPECT_EQ(dialog.FileTitle(), QStringLiteral("news.nrp"));
    EXPECT_FALSE(flag.cancelled);
}

TEST_F(CommDlgTest, CancelKeepsTheNameAndSetsTheFlagUntilAnyDialogChoosesAFile)
{
    // When the dialog is cancelled, FileName and FileTitle keep whatever values were set before.
    CommDlg cancelling(flag, answerWith(std::nullopt));
    cancelling.setFileName(QStringLiteral("proposed.htm"));
    cancelling.setFileTitle(QStringLiteral("earlier.htm"));

    cancelling.setAction(CommDlg::kActionOpen);

    EXPECT_EQ(cancelling.FileName(), QStringLiteral("proposed.htm"));
    EXPECT_EQ(cancelling.FileTitle(), QStringLiteral("earlier.htm"));
    EXPECT_TRUE(flag.cancelled);

    // Another window's dialog shares the flag.
    CommDlg choosing(flag, answerWith(QStringLiteral("/tmp/a.txt")));
    choosing.setAction(CommDlg::kActionOpen);
    EXPECT_FALSE(flag.cancelled);

    // An empty answer is no file.
    CommDlg empty(flag, answerWith(QString()));
    // An empty answer sets the flag again, just as a cancel does.
    empty.setAction(CommDlg::kActionSave);
    EXPECT_TRUE(flag.cancelled);
}

// The owner is taken from the window active at the first dialog and kept, so the second request
// still names `first` although `second` is active by then.
TEST_F(CommDlgTest, OwnerIsTheWindowActiveAtTheFirstDialog)
{
    QWidget first;
    QWidget second;
    CommDlg dialog(flag, answerWith(std::nullopt));

    first.show();
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    dialog.setAction(CommDlg::kActionOpen);
    EXPECT_EQ(dialog.Owner(), &first);

    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    dialog.setAction(CommDlg::kActionSave);

    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).owner, &first);
    EXPECT_EQ(requests.at(1).owner, &first);

    // An owner that was set is used as it is.
    CommDlg owned(flag, answerWith(std::nullopt));
    owned.setOwner(&second);
    owned.setAction(CommDlg::kActionOpen);
    EXPECT_EQ(requests.at(2).owner, &second);
}

// QFileDialog's own accept, which checks the name, is reached through QDialog's.
void accept(QFileDialog *dialog)
{
    static_cast<QDialog *>(dialog)->accept();
}

// The toolkit dialog: the test reads what it shows and answers it.
class ToolkitDialogTest : public ::testing::Test
{
protected:
    // An empty "there.gif" is created so an Open request has a file that exists; the QFile closes
    // it when the constructor returns.
    ToolkitDialogTest()
    {
        QFile existing(folder.filePath(QStringLiteral("there.gif")));
        existing.open(QIODevice::WriteOnly);
    }

    // Shows the dialog for `request`; `answer` runs once it is up and must
    // accept or reject it. Gives what the dialog answered.
    std::optional<QString> show(const FileDialogRequest &request,
                                const std::function<void(QFileDialog *)> &answer)
    {
        // showToolkitDialog blocks in the dialog's own event loop; this timer runs inside that
        // loop and hands over the dialog once it is the visible modal widget.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *shown = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!shown || !shown->isVisible())
                return;
            // The timer stops before `answer` is called, so `answer` runs once even if it opens
            // further loops.
            poll.stop();
            answer(shown);
        });
        poll.start();
        return CommDlg::showToolkitDialog(request);
    }

    // The request comes from CommDlg::request, so these tests see what setAction would pass on;
    // the shower here is never called.
    FileDialogRequest pictureRequest(FileDialogRequest::Kind kind) const
    {
        CommDlg dialog(flag, [](const FileDialogRequest &) { return std::nullopt; });
        dialog.setDialogTitle(QStringLiteral("Pick"));
        dialog.setFilter(QStringLiteral("Picture File|*.bmp;*.gif|All file|*.*"));
        dialog.setFilterIndex(2);
        dialog.setInitDir(folder.path());
        dialog.setFileName(QStringLiteral("new.gif"));
        dialog.setFlags(CommDlg::kProgramFlags);
        return dialog.request(kind);
    }

    QTemporaryDir folder;
    // The flag is mutable so that the const pictureRequest can hand it to CommDlg's constructor.
    mutable DialogCancelledFlag flag;
};

TEST_F(ToolkitDialogTest, ShowsTitleFiltersFolderAndProposedName)
{
    QString title;
    QStringList filters;
    QString selectedFilter;
    QString directory;
    QStringList proposed;
    // Filter index 2 makes "All file" the selected filter; "new.gif" does not exist, which a Save
    // request allows.
    const auto chosen = show(pictureRequest(FileDialogRequest::Kind::Save), [&](QFileDialog *d) {
        title = d->windowTitle();
        filters = d->nameFilters();
        selectedFilter = d->selectedNameFilter();
        directory = d->directory().absolutePath();
        proposed = d->selectedFiles();
        accept(d);
    });

    EXPECT_EQ(title, QStringLiteral("Pick"));
    EXPECT_EQ(filters, (QStringList{"Picture File (*.bmp *.gif)", "All file (*)"}));
    // Shown by description only, as the old filters were.
    EXPECT_EQ(selectedFilter, QStringLiteral("All file"));
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
    EXPECT_EQ(proposed, QStringList{folder.filePath(QStringLiteral("new.gif"))});
    // A new file may be saved.
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("new.gif")));
}

TEST_F(ToolkitDialogTest, OpeningRequiresAnExistingFile)
{
    QString warning;
    bool stayedOpen = false;
    // "new.gif" does not exist, so accepting an Open request brings up a modal message and returns
    // with the dialog still open; the `closer` timer runs inside the message's loop.
    const auto refused = show(pictureRequest(FileDialogRequest::Kind::Open), [&](QFileDialog *d) {
        // The dialog tells the user that "new.gif" does not exist; the test
        // notes that and closes the message.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget *message = QApplication::activeModalWidget();
            // The dialog itself is also a modal widget, so the timer waits for a different one,
            // the message.
            if (!message || message == d)
                return;
            closer.stop();
            warning = QString::fromLatin1(message->metaObject()->className());
            message->close();
        });
        closer.start(10);
        accept(d);
        // A dialog still visible after accept shows that the name was refused; the reject then
        // makes show return nullopt.
        stayedOpen = d->isVisible();
        d->reject();
    });
    EXPECT_EQ(warning, QStringLiteral("QMessageBox"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(refused.has_value());

    const auto chosen = show(pictureRequest(FileDialogRequest::Kind::Open), [&](QFileDialog *d) {
        // Typed by the user: selectFile leaves a name field with focus alone.
        auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Without the name field the dialog is rejected, so `chosen` is empty and the check below
        // fails.
        if (!name) {
            d->reject();
            return;
        }
        name->setText(QStringLiteral("there.gif"));
        accept(d);
    });
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("there.gif")));
}

} // namespace
