#pragma once
// MainCommands, the command object the host creates as
// "ExBrivane.MainCommands". A thin adapter between the host's calls by name
// and the side-bar window: it sets the window's inputs and shows it, sizes it,
// closes it, and turns the window's requests into commands in its own
// BrivaneCommand / CommandStr, which the host polls five times a second.

#include "tavlo/frmmain.h"

#include <QObject>
#include <QString>

#include <QPointer>

class MainCommands : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qlonglong bvhWnd MEMBER bvhWnd)
    Q_PROPERTY(qlonglong PlugInBarhWnd MEMBER PlugInBarhWnd)
    Q_PROPERTY(QString ActName MEMBER ActName)
    Q_PROPERTY(QString ActURL MEMBER ActURL)
    Q_PROPERTY(QString BrivaneCommand MEMBER BrivaneCommand)
    Q_PROPERTY(QString CommandStr MEMBER CommandStr)

public:
    // Before each "OpenURL", so the host's 200 ms poll has collected the
    // previous one; after "Refresh", so the host has answered it.
    static constexpr int kOpenUrlWaitMs = 250;
    static constexpr int kRefreshWaitMs = 300;

    explicit MainCommands(AppSettings settings);
    ~MainCommands() override;

    Q_INVOKABLE void bvStart() {}
    Q_INVOKABLE bool OpenPlugInTool();
    Q_INVOKABLE void OpenSearch() { showDocked(1); }
    Q_INVOKABLE void OpenHtmlSearch() { showDocked(2); }
    Q_INVOKABLE void OpenFov() { showDocked(3); }
    Q_INVOKABLE void OpenHor() { showDocked(4); }
    Q_INVOKABLE void MenuFov(int &MeLeft, int &MeTop, int &MeHeight);
    Q_INVOKABLE void URLChange();
    Q_INVOKABLE void PlugInBarResize(int &Width, int &Height);
    Q_INVOKABLE void NowClose();
    Q_INVOKABLE QString AddressEnterDown(QString &Text);
    Q_INVOKABLE void OpenSettingWindow() {}
    Q_INVOKABLE void OpenAboutWindow();

    qlonglong bvhWnd = 0;
    qlonglong PlugInBarhWnd = 0;
    QString ActName;
    QString ActURL;
    QString BrivaneCommand;
    QString CommandStr;

    // The side-bar window; made anew if the host destroyed it with its bar.
    FrmMain &window();

private:
    void setInputs(bool popUp, int page);
    void showDocked(int page);
    void handleOpenUrl(const QString &url);
    void handleRefreshUrl();

    AppSettings m_settings;
    QPointer<FrmMain> TempMain;
};
