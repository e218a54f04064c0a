#pragma once
// A settings store on a temporary file with the program's defaults written
// (the completion affixes among them), and the typed-address key at hand.

#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "common/appsettings/appsettings.h"
#include "platform/storebackend.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <gtest/gtest.h>

using NamedText = QPair<QString, QString>;

// "url1", "url2" ... named after their position, with these texts.
inline QList<NamedText> typedValues(const QStringList &texts)
{
    QList<NamedText> values;
    for (qsizetype i = 0; i < texts.size(); ++i)
        values << NamedText(QStringLiteral("url%1").arg(i + 1), texts.at(i));
    return values;
}

// A list padded with empty texts to the 25 stored values.
inline QStringList padded(QStringList texts)
{
    while (texts.size() < 25)
        texts << QString();
    return texts;
}

// "e1", "e2" ... "e<count>".
inline QStringList numbered(int count, const QString &stem = QStringLiteral("e"))
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << stem + QString::number(i);
    return texts;
}

class AddressStoreFixture : public ::testing::Test
{
protected:
    AddressStoreFixture()
        : backend(dirs.store()), store(backend, [](const QString &) {}), appSettings(dirs.root()),
          configuration(store, appSettings, {dirs.home(), dirs.home()})
    {
        configuration.EnsureDefaults();
    }

    // Writes the typed-address key afresh with these values, in this order.
    void storeTyped(const QList<NamedText> &values)
    {
        store.DeleteKey(Settings::TypedUrlsKey);
        store.CreateKey(Settings::TypedUrlsKey);
        for (const NamedText &value : values)
            store.WriteText(Settings::TypedUrlsKey, value.first, value.second);
    }

    void storeTypedList(const QStringList &texts) { storeTyped(typedValues(texts)); }

    // The texts of "url1" to "url25" as stored ("Error" where one cannot be read).
    QStringList storedTyped()
    {
        QStringList texts;
        for (int n = 1; n <= 25; ++n)
            texts << store.ReadLongText(Settings::TypedUrlsKey, QStringLiteral("url%1").arg(n));
        return texts;
    }

    bool typedKeyExists()
    {
        const QString parent =
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer");
        for (int i = 0;; ++i) {
            const QString name = store.SubkeyAt(parent, i);
            if (name == kFailureMarker)
                return false;
            if (name == QStringLiteral("TypedUrls"))
                return true;
        }
    }

    TestDirs dirs;
    StoreBackend backend;
    SettingsStore store;
    AppSettings appSettings;
    Configuration configuration;
};
