// The desktop's mail programs: which desktop entries count, the command line
// made from their Exec lines, and the default from mimeapps.list.

#include "platform/shell/mailtohandlers.h"
#include "tests/support/qtprinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void writeFile(const QString &path, const char *text)
{
    // Missing parent folders are created first. The text is written exactly as given, and the file
    // is closed when QFile goes out of scope.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(MailtoHandlers, ExecLinesBecomeCommandLinesWithoutFieldCodes)
{
    using MailtoHandlers::commandLineFromExec;
    // Field codes such as %u, %U and %i are dropped along with the blank before them. In
    // "--to=%U", the text before the code is kept.
    EXPECT_EQ(commandLineFromExec(QStringLiteral("mailer -compose %u")), "mailer -compose");
    EXPECT_EQ(commandLineFromExec(QStringLiteral("\"/opt/Mail App/mail\" --to=%U %i")),
              "\"/opt/Mail App/mail\" --to=");
    // "%%" becomes a single "%", and each backslash-escaped quote inside a quoted argument comes
    // out as three quote characters.
    EXPECT_EQ(commandLineFromExec(QStringLiteral("mail \"say \\\"hi\\\"\" 100%%")),
              "mail \"say \"\"\"hi\"\"\"\" 100%");
}

TEST(MailtoHandlers, FindsTheEntriesThatHandleMailtoFirstFolderFirst)
{
    QTemporaryDir dir;
    const QString user = dir.path() + QStringLiteral("/user/applications");
    const QString system = dir.path() + QStringLiteral("/system/applications");
    writeFile(user + QStringLiteral("/b-mail.desktop"),
              "[Desktop Entry]\nType=Application\nName=B Mail\nName[de]=B Post\n"
              "Exec=bmail %u\nMimeType=text/plain;x-scheme-handler/mailto;\n"
              "[Desktop Action new]\nName=New message\n");
    writeFile(user + QStringLiteral("/hidden.desktop"),
              "[Desktop Entry]\nName=Gone\nExec=gone\nHidden=true\n"
              "MimeType=x-scheme-handler/mailto;\n");
    writeFile(system + QStringLiteral("/b-mail.desktop"),
              "[Desktop Entry]\nName=Old B Mail\nExec=oldb\nMimeType=x-scheme-handler/mailto;\n");
    writeFile(system + QStringLiteral("/a-mail.desktop"),
              "[Desktop Entry]\nName=A Mail\nExec=amail\nMimeType=x-scheme-handler/mailto\n");
    writeFile(system + QStringLiteral("/editor.desktop"),
              "[Desktop Entry]\nName=Editor\nExec=edit %f\nMimeType=text/plain;\n");
    writeFile(system + QStringLiteral("/kde/c-mail.desktop"),
              "[Desktop Entry]\nName=C Mail\nExec=cmail\nMimeType=x-scheme-handler/mailto;\n");

    // The user folder comes first, so its b-mail.desktop hides the system file with the same id.
    // The localized Name[de] and the action's Name do not replace "B Mail". The Hidden=true entry
    // and the editor, which lacks mailto, are left out. A MimeType line without a closing ";"
    // still counts. The entry in the kde subfolder gets the id "kde-c-mail.desktop".
    EXPECT_EQ(
        MailtoHandlers::find({user, system}),
        (QList<MailtoHandler>{
            {QStringLiteral("b-mail.desktop"), QStringLiteral("B Mail"), QStringLiteral("bmail")},
            {QStringLiteral("a-mail.desktop"), QStringLiteral("A Mail"), QStringLiteral("amail")},
            {QStringLiteral("kde-c-mail.desktop"), QStringLiteral("C Mail"),
             QStringLiteral("cmail")}}));
}

TEST(MailtoHandlers, TheDefaultComesFromTheFirstListThatNamesOne)
{
    QTemporaryDir dir;
    const QString first = dir.path() + QStringLiteral("/one/mimeapps.list");
    const QString second = dir.path() + QStringLiteral("/two/mimeapps.list");
    writeFile(first, "[Default Applications]\ntext/html=browser.desktop\n"
                     "[Added Associations]\nx-scheme-handler/mailto=added.desktop;\n");
    writeFile(second,
              "[Default Applications]\nx-scheme-handler/mailto=b-mail.desktop;a.desktop;\n");
    // The missing list is skipped. The first list names mailto only under Added Associations,
    // which does not count, so the search goes on to the second list. There, the first id,
    // "b-mail.desktop", wins.
    EXPECT_EQ(MailtoHandlers::defaultId(
                  {dir.path() + QStringLiteral("/missing/mimeapps.list"), first, second}),
              "b-mail.desktop");
    // When no list names a default, the result is an empty string.
    EXPECT_EQ(MailtoHandlers::defaultId({first}), "");
}

TEST(MailtoHandlers, AFifoInPlaceOfAFileIsPassedOver)
{
    QTemporaryDir dir;
    const QString list = dir.path() + QStringLiteral("/mimeapps.list");
    // Opening a FIFO for reading would wait for a writer that never comes. The test finishing at
    // all shows that both the list and the desktop entry are passed over.
    ASSERT_EQ(mkfifo(QFile::encodeName(list).constData(), 0600), 0);
    const QString applications = dir.path() + QStringLiteral("/applications");
    QDir().mkpath(applications);
    ASSERT_EQ(
        mkfifo(QFile::encodeName(applications + QStringLiteral("/m.desktop")).constData(), 0600),
        0);
    EXPECT_EQ(MailtoHandlers::defaultId({list}), "");
    EXPECT_EQ(MailtoHandlers::find({applications}), QList<MailtoHandler>());
}

} // namespace
