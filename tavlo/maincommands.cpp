#include "tavlo/maincommands.h"

#include "common/wait/pausems.h"

#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>

// The window is made when first needed: building its controls is the
// window's load, which the host's start must not pay for.
MainCommands::MainCommands(AppSettings settings) : m_settings(std::move(settings))
{}

MainCommands::~MainCommands()
{
    delete TempMain.data();
}

FrmMain &MainCommands::window()
{
    // Docked, the window is a child of the host's bar and goes when the bar does.
    if (!TempMain) {
        TempMain = new FrmMain(m_settings);
        connect(TempMain, &FrmMain::OpenUrl, this, &MainCommands::handleOpenUrl);
        connect(TempMain, &FrmMain::CloseDll, this, &MainCommands::NowClose);
        connect(TempMain, &FrmMain::RefreshUrl, this, &MainCommands::handleRefreshUrl);
    }
    return *TempMain;
}

bool MainCommands::OpenPlugInTool()
{
    OpenSearch();
    return true;
}

void MainCommands::setInputs(bool popUp, int page)
{
    window().MenuTF = popUp;
    window().ActName2 = ActName;
    window().ActURL2 = ActURL;
    window().Page = page;
    window().Picturehwnd = PlugInBarhWnd;
}

void MainCommands::showDocked(int page)
{
    setInputs(false, page);
    window().showWindow();
}

void MainCommands::MenuFov(int &MeLeft, int &MeTop, int &MeHeight)
{
    // A window docked in the bar is closed first, so the list always comes
    // up as a pop-up (a docked one would never be the active window and the
    // focus watch would close it at once).
    if (window().isLoaded() && !window().MenuTF)
        window().closeWindow();
    setInputs(true, 3);
    const int width = window().widthTwips();
    window().moveTwips(MeLeft - width / 2, MeTop + 200, width, MeHeight);
    window().show();
    window().activateWindow();
    window().setFocus();
    window().startFocusWatch();
    if (auto *tabs = window().findChild<QTabWidget *>(QStringLiteral("Tbs1")))
        tabs->update();
}

void MainCommands::URLChange()
{
    window().ActName2 = ActName;
    window().ActURL2 = ActURL;
}

void MainCommands::PlugInBarResize(int &Width, int &Height)
{
    window().moveTwips(0, 0, Width, Height);
}

void MainCommands::NowClose()
{
    BrivaneCommand = QStringLiteral("ClosePlugInBar");
    window().closeWindow();
}

QString MainCommands::AddressEnterDown(QString &)
{
    return QString();
}

void MainCommands::OpenAboutWindow()
{
    QMessageBox::information(nullptr, QString(),
                             QStringLiteral("ExBrivane(Plug-In)\n"
                                            "Copyright (C) ZendralSoft. All rights reserved.\n"
                                            "http://www.zendralsoft.com/"));
}

void MainCommands::handleOpenUrl(const QString &url)
{
    const QPointer<MainCommands> alive(this);
    PauseMs(kOpenUrlWaitMs);
    if (!alive)
        return;
    BrivaneCommand = QStringLiteral("OpenURL");
    CommandStr = url;
}

void MainCommands::handleRefreshUrl()
{
    BrivaneCommand = QStringLiteral("Refresh");
    PauseMs(kRefreshWaitMs);
}
