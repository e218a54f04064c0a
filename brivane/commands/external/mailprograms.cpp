/*
 * Mirrors the desktop's mail programs into the settings store and reads them back for the menu.
 * fill clears kClientsKey and then writes one command key for each handler with a usable name. It
 * then writes the chosen default's command line under kMailtoCommandKey, or deletes that value
 * when no handler was usable. names, commandLine and defaultCommandLine only read what fill left
 * there. names walks the subkeys by position, so its order is the store's subkey order.
 */
#include "brivane/commands/external/mailprograms.h"

#include "brivane/settings/settingsstore.h"

namespace MailPrograms {

namespace {

// The key whose default value holds a program's command line; for example, name "Mail" gives
// kClientsKey\Mail\shell\open\command. `name` is expected to have gone through keyName already.
QString commandKey(const QString &name)
{
    return kClientsKey + QLatin1Char('\\') + name + QStringLiteral("\\shell\\open\\command");
}

// A key name cannot hold the path separator.
QString keyName(const QString &name)
{
    QString key = name.trimmed();
    // Each backslash becomes "/", so "A\B" is stored as one key "A/B" rather than as a key B under
    // a key A.
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key;
}

} // namespace

void fill(SettingsStore &store, const QList<MailtoHandler> &handlers, const QString &defaultId)
{
    // Programs removed from the desktop leave the list with their entries.
    store.DeleteKey(kClientsKey);
    store.CreateKey(kClientsKey);
    const MailtoHandler *chosen = nullptr;
    for (const MailtoHandler &handler : handlers) {
        const QString name = keyName(handler.name);
        // A name that is empty after trimming gets no key and can never become the default.
        if (name.isEmpty())
            continue;
        store.CreateKey(commandKey(name));
        store.WriteText(commandKey(name), QString(), handler.commandLine);
        // The first handler is taken at once and is replaced only by the first one whose id
        // matches: with ids x, d, e and defaultId d, chosen goes from x to d and then stays d.
        if (!chosen || (handler.id == defaultId && chosen->id != defaultId))
            chosen = &handler;
    }
    if (chosen) {
        store.CreateKey(kMailtoCommandKey);
        store.WriteText(kMailtoCommandKey, QString(), chosen->commandLine);
    } else {
        // With no usable handler the old default command line is removed, so defaultCommandLine
        // then yields what ReadLongText gives for a missing value.
        store.DeleteValue(kMailtoCommandKey, QString());
    }
}

QStringList names(SettingsStore &store)
{
    QStringList found;
    for (int i = 0; i < kMostPrograms; ++i) {
        const QString name = store.SubkeyAt(kClientsKey, i);
        // The walk stops at the first empty or failure-marker name, so a gap hides every later
        // program.
        if (name.isEmpty() || name == kFailureMarker)
            break;
        found.append(name);
    }
    return found;
}

QString commandLine(SettingsStore &store, const QString &name)
{
    return store.ReadLongText(commandKey(name), QString());
}

QString defaultCommandLine(SettingsStore &store)
{
    return store.ReadLongText(kMailtoCommandKey, QString());
}

bool isWebMail(const QString &name)
{
    return name.toUpper() == QLatin1String("HOTMAIL");
}

} // namespace MailPrograms
