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

class QAction;
class QMenu;

class PlugInHost : public QObject
{
    Q_OBJECT
public:
    static inline const QString kKeySearch = QStringLiteral("KeySearch");
    static inline const QString kKeyFavorites = QStringLiteral("KeyFavorites");
    static inline const QString kKeyHistory = QStringLiteral("KeyHistory");

    PlugInHost(PlugInHostSite site, QString folder, QObject *parent = nullptr);

    // At start: registers the folder's libraries, scans the descriptors and
    // puts one item per descriptor into `tools` between two separators,
    // after the placeholder "(Empty)" (PlugTools item 0).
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
};
