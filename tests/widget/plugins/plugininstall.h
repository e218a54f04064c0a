/*
 * Gives plug-in tests a main window plus helpers around it. install copies the recording library
 * once into the home folder's PlugIn folder and writes one .ini descriptor for each entry; it must
 * run before start so the start-up scan finds them. The other helpers read the host's state by
 * slot number counted from 1: a slot's object, its recorded "Calls" list, the Tools items drawn as
 * text, the view's navigations, menu actions by name and the stored PlugInBar setting.
 */
#pragma once
// A main window whose program folder holds the tests' recording plug-in
// library and the descriptors a test names.

#include "brivane/plugins/pluginhost.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QDir>
#include <QFile>

class PlugInHostWindow : public MainWindowFixture
{
protected:
    // Descriptors "name:class[:caption]" in PlugIn/, with the tests' library.
    void install(const QStringList &descriptors)
    {
        const QString folder = dirs.home() + QStringLiteral("/PlugIn/");
        QDir().mkpath(folder);
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(BVTEST_RECORDER_LIBRARY),
                                folder + QStringLiteral("BvTest.so")));
        for (const QString &descriptor : descriptors) {
            const QStringList parts = descriptor.split(QLatin1Char(':'));
            // Example: "c:Recorder:&Third" writes c.ini with Name=c, MenuName=&Third and
            // RegistreName=BvTest.Recorder; with no third part MenuName is the name. Lines end in
            // CRLF.
            dirs.writeFile(QStringLiteral("home/PlugIn/") + parts[0] + QStringLiteral(".ini"),
                           "[Info]\r\nName=" + parts[0].toUtf8() +
                               "\r\nMenuName=" + parts.value(2, parts[0]).toUtf8() +
                               "\r\nRegistreName=BvTest." + parts[1].toUtf8() + "\r\n");
        }
    }
    // Null for a slot whose object was not made, which tests check directly.
    QObject *slot(int i) { return window->plugIns().table().at(i); }
    QStringList calls(int i) { return slot(i)->property("Calls").toStringList(); }
    void clearCalls()
    {
        // Slots run from 1 to count inclusive, and empty slots are skipped.
        for (int i = 1; i <= window->plugIns().table().count(); ++i)
            if (slot(i))
                slot(i)->setProperty("Calls", QStringList());
    }
    QString items()
    {
        QStringList shown;
        // "(hidden)" goes before the text of hidden items, and "(off)" after visible disabled ones
        // only, so a hidden disabled item shows no "(off)".
        for (const QAction *item : window->plugIns().PlugTools())
            shown.append(
                (item->isVisible() ? QString() : QStringLiteral("(hidden)")) + item->text() +
                (!item->isVisible() || item->isEnabled() ? QString() : QStringLiteral("(off)")));
        return shown.join(QLatin1Char(' '));
    }
    // What the view was asked to open, blank pages aside.
    QStringList opened(int i)
    {
        QStringList addresses = view(i)->navigations();
        addresses.removeAll(QString());
        return addresses;
    }
    QAction *action(const char *name) { return window->menus().action(QString::fromLatin1(name)); }
    QString storedBar() { return configuration->text(QStringLiteral("PlugInBar")); }
    bool barOpen() { return action("menuPlugBar")->isChecked(); }
};
