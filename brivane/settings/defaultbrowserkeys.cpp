/*
 * Writes and withdraws the default-browser entries under the classes key of a SettingsStore.
 * registerKeys points the file, http, https and htmlfile classes at one open command through
 * registerProtocol, maps the page extensions to htmlfile, builds the Brivane class and deletes the
 * foreign class. unregisterKeys empties the default verb of the three protocols and deletes the
 * foreign class. classKey builds every path under kClassesKey.
 */
#include "brivane/settings/defaultbrowserkeys.h"

#include "brivane/settings/settingsstore.h"

namespace {

const QString kVerb = QStringLiteral("Brivane");
const QString kForeignVerb = QStringLiteral("Velkaro");
const QString kForeignClass = QStringLiteral("MorvathWebExplorer");

QString classKey(const QString &path)
{
    return DefaultBrowserKeys::kClassesKey + QLatin1Char('\\') + path;
}

// The empty name targets the key's default value. Creating first makes a call behave the same
// whether or not the key already exists.
void createAndWrite(SettingsStore &store, const QString &path, const QString &text)
{
    store.CreateKey(classKey(path));
    store.WriteText(classKey(path), QString(), text);
}

// The default verb, the open command, our own verb and its command; the verb
// of the browser that was registered before goes.
void registerProtocol(SettingsStore &store, const QString &name, const QString &openCommand)
{
    const QString shell = name + QStringLiteral("\\shell");
    createAndWrite(store, shell, kVerb);
    createAndWrite(store, shell + QStringLiteral("\\open\\command"), openCommand);
    // Created before its caption is written: a write into a missing key
    // stores nothing, and the caption would only appear at a second run.
    createAndWrite(store, shell + QLatin1Char('\\') + kVerb, kVerb);
    createAndWrite(store, shell + QLatin1Char('\\') + kVerb + QStringLiteral("\\command"),
                   openCommand);
    store.DeleteKey(classKey(shell + QLatin1Char('\\') + kForeignVerb));
}

void registerExtension(SettingsStore &store, const QString &extension, const QString &contentType)
{
    createAndWrite(store, extension, QStringLiteral("htmlfile"));
    store.WriteText(classKey(extension), QStringLiteral("Content Type"), contentType);
}

} // namespace

namespace DefaultBrowserKeys {

QString openCommandFor(const QString &programPath)
{
    // Only a path with a space is quoted: C:/Program Files/b.exe gives "C:/Program Files/b.exe"
    // %1, while C:/b.exe gives C:/b.exe %1.
    const QString program = programPath.contains(QLatin1Char(' '))
                                ? QLatin1Char('"') + programPath + QLatin1Char('"')
                                : programPath;
    return program + QStringLiteral(" %1");
}

void registerKeys(SettingsStore &store, const QString &openCommand, const QString &iconFile)
{
    for (const char *protocol : {"file", "http", "https"})
        registerProtocol(store, QString::fromLatin1(protocol), openCommand);

    registerProtocol(store, QStringLiteral("htmlfile"), openCommand);
    // The icon only where the class has one already.
    store.WriteText(classKey(QStringLiteral("htmlfile\\DefaultIcon")), QString(), iconFile);
    // This caption is written by its full path rather than through classKey, with no CreateKey
    // before it.
    store.WriteText(QStringLiteral("HKEY_CLASSES_ROOT\\htmlfile\\shell\\open"), QString(),
                    QStringLiteral("Open with Brivane (&A)"));

    registerExtension(store, QStringLiteral(".htm"), QStringLiteral("text/html"));
    registerExtension(store, QStringLiteral(".html"), QStringLiteral("text/html"));
    registerExtension(store, QStringLiteral(".mht"), QStringLiteral("message/rfc822"));
    registerExtension(store, QStringLiteral(".mhtml"), QStringLiteral("message/rfc822"));

    // Each level of the Brivane class is created in turn before its command and icon are written
    // below it.
    store.CreateKey(classKey(kVerb));
    store.CreateKey(classKey(kVerb + QStringLiteral("\\shell")));
    store.CreateKey(classKey(kVerb + QStringLiteral("\\shell\\open")));
    createAndWrite(store, kVerb + QStringLiteral("\\shell\\open\\command"), openCommand);
    createAndWrite(store, kVerb + QStringLiteral("\\DefaultIcon"), iconFile);

    store.DeleteKey(classKey(kForeignClass));
}

void unregisterKeys(SettingsStore &store)
{
    // An empty default value clears the default verb while the open command keys stay.
    // createAndWrite also makes the shell key where it was missing.
    for (const char *protocol : {"file", "http", "https"})
        createAndWrite(store, QString::fromLatin1(protocol) + QStringLiteral("\\shell"), QString());
    store.DeleteKey(classKey(kForeignClass));
}

} // namespace DefaultBrowserKeys
