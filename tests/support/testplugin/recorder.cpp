/*
 * Each protocol member appends one line to Calls, naming the member and any arguments, and then
 * answers from the fields a test set beforehand. Those fields are declared as properties, so they
 * can be set and read by name. For example, PlugInBarResize with 800 and 30 records
 * "PlugInBarResize 800 30".
 */
#include "recorder.h"

void Recorder::bvStart()
{
    record(QStringLiteral("bvStart"));
}

bool Recorder::OpenPlugInTool()
{
    record(QStringLiteral("OpenPlugInTool"));
    return ToolAnswer;
}

void Recorder::PlugInBarResize(int &Width, int &Height)
{
    // Width and Height are passed by reference, but here they are only read and never changed.
    record(QStringLiteral("PlugInBarResize %1 %2").arg(Width).arg(Height));
}

void Recorder::URLChange()
{
    // ActName and ActURL are read as they stand at the moment of the call, so the line shows
    // whatever was set on the object before URLChange ran.
    record(QStringLiteral("URLChange %1 %2").arg(ActName, ActURL));
}

void Recorder::NowClose()
{
    record(QStringLiteral("NowClose"));
    // Setting BrivaneCommand is how this object asks for the bar to close. With CloseCommand
    // false, the call is still recorded, but nothing is asked.
    if (CloseCommand)
        BrivaneCommand = QStringLiteral("ClosePlugInBar");
}

QString Recorder::AddressEnterDown(QString &Text)
{
    record(QStringLiteral("AddressEnterDown ") + Text);
    // Text is the caller's string. A non-empty EnterReplace overwrites it after the original was
    // recorded, so Calls shows what was typed and not the replacement.
    if (!EnterReplace.isEmpty())
        Text = EnterReplace;
    return EnterAnswer;
}

bool Recorder::BeforeNavigate(QString &Url)
{
    record(QStringLiteral("BeforeNavigate ") + Url);
    return NavigateAnswer;
}

void Recorder::OpenSettingWindow()
{
    record(QStringLiteral("OpenSettingWindow"));
}

void Recorder::OpenAboutWindow()
{
    record(QStringLiteral("OpenAboutWindow"));
}

void Recorder::OpenSearch()
{
    record(QStringLiteral("OpenSearch"));
}

void Recorder::OpenFov()
{
    record(QStringLiteral("OpenFov"));
}

void Recorder::OpenHor()
{
    record(QStringLiteral("OpenHor"));
}

void Recorder::MenuFov(int &MeLeft, int &MeTop, int &MeHeight)
{
    record(QStringLiteral("MenuFov %1 %2 %3").arg(MeLeft).arg(MeTop).arg(MeHeight));
}
