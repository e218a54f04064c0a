#pragma once
// The main window AMain: menu bar, address field, tab strip, the stacked
// views and the status bar. It runs the commands of the command table and
// applies the stored settings to itself; the tab rules live in TabManager.

#include "brivane/commands/commandtarget.h"
#include "brivane/commands/menubuilder.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class BrowserViewFactory;
class Configuration;
class PageEvents;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class SettingsStore;
class TabManager;
class TabStrip;
class TabStripModel;
class ViewStack;

class MainWindow : public QMainWindow, public CommandTarget
{
    Q_OBJECT
public:
    MainWindow(SettingsStore &store, Configuration &configuration, BrowserViewFactory &factory,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence of the window; `commandLine` is what the program
    // was started with.
    void start(const QString &commandLine);
    void ApplySettings();

    TabManager &tabs() const { return *m_tabs; }
    TabStrip &tabStrip() const { return *m_strip; }
    QLineEdit *addressField() const { return m_address; }
    const MenuBuilder &menus() const { return m_menus; }

    // CommandTarget
    void NewBlankTab() override;
    void NewCurrentTab() override;
    void NewHomeTab() override;
    void NewClipboardTab() override;
    void CloseCurrentTab() override;
    void CloseAll() override;
    void Exit() override;
    void GoBack() override;
    void GoForward() override;
    void GoHomePage() override;
    void StopCurrent() override;
    void StopAll() override;
    void RefreshCurrent() override;
    void RefreshAll() override;
    void PreviousTab() override;
    void NextTab() override;

private:
    void buildLayout();
    void placeTabStrip(bool onTop);
    void applyWindowRectangle();
    void openHomePages();
    void handleTimer1();

    SettingsStore &m_store;
    Configuration &m_configuration;
    std::unique_ptr<TabStripModel> m_model;
    TabStrip *m_strip = nullptr;
    ViewStack *m_stack = nullptr;
    QLineEdit *m_address = nullptr;
    QLabel *m_statusText = nullptr;
    QVBoxLayout *m_pageLayout = nullptr;
    TabManager *m_tabs = nullptr;
    PageEvents *m_pageEvents = nullptr;
    MenuBuilder m_menus;
    QTimer m_timer1;
};
