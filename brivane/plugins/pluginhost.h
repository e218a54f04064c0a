#pragma once
// The plug-in host: the libraries of the program's PlugIn folder, the
// plug-in table filled by the start-up scan, the Tools menu items, the
// plug-in bar's opening and closing, the poll of the command channel, and
// the calls the main window makes on plug-ins at its moments (a tab change,
// a submitted address, a navigation, the close).

#include "brivane/plugins/plugincommandchannel.h"
#include "brivane/plugins/pluginhostsite.h"
#include "brivane/plugins/pluginlibraries.h"
#include "brivane/plugins/pluginscanner.h"
#include "brivane/plugins/plugintable.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class PlugInStartGuard;
class QAction;
class QMenu;

class PlugInHost : public QObject
{
    Q_OBJECT
public:
    static inline const QString kKeySearch = QStringLiteral("KeySearch");
    static inline const QString kKeyFavorites = QStringLiteral("KeyFavorites");
    static inline const QString kKeyHistory = QStringLiteral("KeyHistory");

    // The start lasts this many polls of the command channel (5 s): until
    // then every call into a plug-in is watched by the start guard.
    static constexpr int kStartPolls = 25;

    PlugInHost(PlugInHostSite site, QString folder, QObject *parent = nullptr);
    ~PlugInHost() override;

    // At start: registers the folder's libraries, turns off the plug-ins the
    // last start ended or froze in (and tells the user), scans the
    // descriptors and puts one item per descriptor into `tools` between two
    // separators, after the placeholder "(Empty)" (PlugTools item 0).
    void startUp(QMenu *tools);

    // One step of the main window's 200 ms tick.
    void PollPlugInCommands();
    void TogglePlugInBar();
    void OpenPlugInFromMenu(int item);
    // A side-bar page button was pressed or released.
    void ShowSideBarPage(const QString &key, bool pressed);
    // "&List": the side-bar plug-in's favorites as a pop-up at the cursor.
    void ShowFavoritesList();
    void ResizeShownPlugIn();
    // The closing sequence: every slot is told NowClose.
    void NowClose();
    void currentPageChanged();

    AddressEnterHooks addressEnterHooks() const;
    bool BeforeNavigate(const QString &address) const;

    // The list-mode scan of the options page.
    QList<ScannedPlugIn> listScan();
    // Turns a plug-in that was left out on again (or off), from the next start.
    void setTurnedOff(const QString &descriptorName, bool off);

    const PlugInTable &table() const { return m_table; }
    PlugInTable &table() { return m_table; }
    QString folder() const { return m_folder; }
    // An object of a class the registered libraries offer, or null.
    std::unique_ptr<QObject> createComponent(const QString &className) const
    {
        return m_libraries.create(className);
    }
    const QList<QAction *> &PlugTools() const { return m_tools; }

private:
    PlugInHandles handles() const;
    // The descriptor file names of the latest scan, slot by slot.
    void rememberSlots(const QList<ScannedPlugIn> &scanned);
    QString slotName(int slot) const { return m_slotNames.value(slot - 1); }
    bool barOpen() const;
    void openBar();
    void closeBar();

    PlugInHostSite m_site;
    QString m_folder;
    PlugInLibraries m_libraries;
    PlugInTable m_table;
    PlugInCommandChannel m_channel;
    QList<QAction *> m_tools;
    QPointer<QMenu> m_toolsMenu;
    bool m_toggling = false;
    std::unique_ptr<PlugInStartGuard> m_startGuard;
    int m_startPolls = 0;
    QStringList m_slotNames;
};
