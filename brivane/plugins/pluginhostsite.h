#pragma once
// What the plug-in host needs of the main window, given as small calls so the
// host knows no window class. Sizes are in twips.

#include "brivane/plugins/pluginprotocol.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QWidget;

struct PlugInHostSite
{
    QWidget *mainWindow = nullptr;
    // PlugInBox: the container plug-ins dock their windows into.
    QWidget *plugInBox = nullptr;
    // "P&lug-In Bar": checked exactly while the bar is open.
    QAction *menuPlugBar = nullptr;

    std::function<int()> windowWidth;
    // The bar's width while it is open.
    std::function<int()> barWidth;
    // The container's width during an animation step (the page area stays).
    std::function<void(int twips)> setBoxWidth;
    std::function<QSize()> boxSize;
    // Lays the window out with the bar open at that width, or closed.
    std::function<void(int twips)> layOutOpenBar;
    std::function<void()> layOutClosedBar;
    // The stored "PlugInBar" width, when it holds a number.
    std::function<std::optional<int>()> storedBar;
    std::function<void(const QString &text)> storeBar;

    std::function<void(const QString &address)> openAddress;
    std::function<CurrentPage()> currentPage;
    std::function<void()> focusCurrentView;
    // Lets pending events run; ends the program once the main window has
    // closed meanwhile.
    std::function<void()> letEventsRun;
    // One whole tick of the main window's 200 ms timer.
    std::function<void()> runTimerTick;
    // The side-bar page buttons ("KeySearch", "KeyFavorites", "KeyHistory").
    std::function<void(const QString &key, bool pressed)> setPagePressed;

    // Where the mark of a plug-in call during the start is kept.
    QString startMarkFile;
    // Plug-ins the program leaves out, by descriptor file name: a start
    // ended or froze inside one of their calls. The user turns them on again.
    std::function<bool(const QString &descriptorName)> isTurnedOff;
    std::function<void(const QString &descriptorName, bool off)> setTurnedOff;
    // Tells the user which plug-ins (by their names) were turned off now.
    std::function<void(const QStringList &names)> tellTurnedOff;
};
