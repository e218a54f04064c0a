#include "tavlo/maincommands.h"

#include "common/ini/pausems.h"

#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>

MainCommands::MainCommands(AppSettings settings)
    : TempMain(std::make_unique<FrmMain>(std::move(settings)))
{
    connect(TempMain.get(), &FrmMain::OpenUrl, this, &MainCommands::handleOpenUrl);
    connect(TempMain.get(), &FrmMain::CloseDll, this, &MainCommands::NowClose);
    connect(TempMain.get(), &FrmMain::RefreshUrl, this, &MainCommands::handleRefreshUrl);
}

MainCommands::~MainCommands() = default;

bool MainCommands::OpenPlugInTool()
{
    OpenSearch();
    return true;
}

void MainCommands::setInputs(bool popUp, int page)
{
    TempMain->MenuTF = popUp;
    TempMain->ActName2 = ActName;
    TempMain->ActURL2 = ActURL;
    TempMain->Page = page;
    TempMain->Picturehwnd = PlugInBarhWnd;
}

void MainCommands::showDocked(int page)
{
    setInputs(false, page);
    TempMain->showWindow();
}

void MainCommands::MenuFov(int &MeLeft, int &MeTop, int &MeHeight)
{
    // A window docked in the bar is closed first, so the list always comes
    // up as a pop-up (a docked one would never be the active window and the
    // focus watch would close it at once).
    if (TempMain->isLoaded() && !TempMain->MenuTF)
        TempMain->closeWindow();
    setInputs(true, 3);
    const int width = TempMain->widthTwips();
    TempMain->moveTwips(MeLeft - width / 2, MeTop + 200, width, MeHeight);
    TempMain->show();
    TempMain->activateWindow();
    TempMain->setFocus();
    TempMain->startFocusWatch();
    if (auto *tabs = TempMain->findChild<QTabWidget *>(QStringLiteral("Tbs1")))
        tabs->update();
}

void MainCommands::URLChange()
{
    TempMain->ActName2 = ActName;
    TempMain->ActURL2 = ActURL;
}

void MainCommands::PlugInBarResize(int &Width, int &Height)
{
    TempMain->moveTwips(0, 0, Width, Height);
}

void MainCommands::NowClose()
{
    BrivaneCommand = QStringLiteral("ClosePlugInBar");
    TempMain->closeWindow();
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
