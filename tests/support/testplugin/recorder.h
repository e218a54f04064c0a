#pragma once
// A plug-in command object of the tests' own. It implements the host
// protocol (minus the side-bar calls it is not asked for), records every call
// it receives in "Calls" ("Member arg arg"), and answers as the test sets it:
// ToolAnswer for OpenPlugInTool, EnterAnswer and EnterReplace for
// AddressEnterDown, NavigateAnswer for BeforeNavigate.

#include <QObject>
#include <QStringList>

class Recorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int bvhWnd MEMBER bvhWnd)
    Q_PROPERTY(int PlugInBarhWnd MEMBER PlugInBarhWnd)
    Q_PROPERTY(QString ActName MEMBER ActName)
    Q_PROPERTY(QString ActURL MEMBER ActURL)
    Q_PROPERTY(QString BrivaneCommand MEMBER BrivaneCommand)
    Q_PROPERTY(QString CommandStr MEMBER CommandStr)
    Q_PROPERTY(QStringList Calls MEMBER Calls)
    Q_PROPERTY(bool ToolAnswer MEMBER ToolAnswer)
    Q_PROPERTY(QString EnterAnswer MEMBER EnterAnswer)
    Q_PROPERTY(QString EnterReplace MEMBER EnterReplace)
    Q_PROPERTY(bool NavigateAnswer MEMBER NavigateAnswer)
    Q_PROPERTY(bool CloseCommand MEMBER CloseCommand)

public:
    Q_INVOKABLE void bvStart();
    Q_INVOKABLE bool OpenPlugInTool();
    Q_INVOKABLE void PlugInBarResize(int &Width, int &Height);
    Q_INVOKABLE void URLChange();
    Q_INVOKABLE void NowClose();
    Q_INVOKABLE QString AddressEnterDown(QString &Text);
    Q_INVOKABLE bool BeforeNavigate(QString &Url);
    Q_INVOKABLE void OpenSettingWindow();
    Q_INVOKABLE void OpenAboutWindow();
    Q_INVOKABLE void OpenSearch();
    Q_INVOKABLE void OpenFov();
    Q_INVOKABLE void OpenHor();
    Q_INVOKABLE void MenuFov(int &MeLeft, int &MeTop, int &MeHeight);

    int bvhWnd = 0;
    int PlugInBarhWnd = 0;
    QString ActName;
    QString ActURL;
    QString BrivaneCommand;
    QString CommandStr;
    QStringList Calls;
    bool ToolAnswer = true;
    QString EnterAnswer;
    QString EnterReplace;
    bool NavigateAnswer = false;
    bool CloseCommand = true;

private:
    void record(const QString &call) { Calls.append(call); }
};
