#pragma once
// The options dialog `Options`: eight pages under the tab strip TabStrip1,
// OK and Cancel. Loading reads every setting it edits from the store into
// its controls; nothing is written until OK, which gathers every value into
// one store transaction (so a failure part way leaves the old settings and
// lists whole), then applies what the main window shows of them through the
// OptionsHost, and closes. Cancel, Escape or closing the window write and
// apply nothing. Enter on a push button presses it, in a field with an Add
// button beside it adds, and anywhere else is OK.
//
// Modeless; it deletes itself when it closes.

#include "brivane/options/optionsprompts.h"

#include <QDialog>

class AdvancedPage;
class BrowserView;
class GeneralPage;
class OptionsHost;
class ProxyPage;
class QStackedWidget;
class QTabBar;
class SettingsStore;
class SkinPage;
class StartupPage;
class StylePage;
class ToolsPage;

class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // groupsFolder: where the start-up page's "Add Group" starts looking.
    OptionsDialog(SettingsStore &store, OptionsHost &host, OptionsPrompts prompts,
                  const QString &groupsFolder, QWidget *parent = nullptr);

    // The scroll bar preview; the dialog takes the view's widget.
    void setPreviewView(BrowserView *view);
    // The "Plug-In" page; load() runs `fill` last.
    void setPlugInPage(QWidget *page, std::function<void()> fill);

    // The load sequence: the settings and lists into the controls, the
    // "General" page in front.
    void load();
    // Brings the panel of a tab key ("KeyGeneral" ...) to the front; an
    // unknown key does nothing.
    void showPage(const QString &key);
    QString currentKey() const;

    // The save sequence, then the dialog closes.
    void OK();

    // The boxes the pages ask with; replacing a function takes effect at once.
    OptionsPrompts &prompts() { return m_prompts; }

    GeneralPage *general() const { return m_general; }
    AdvancedPage *advanced() const { return m_advanced; }
    ToolsPage *toolsPage() const { return m_tools; }
    StartupPage *startupPage() const { return m_startup; }
    StylePage *style() const { return m_style; }
    ProxyPage *proxyPage() const { return m_proxy; }
    SkinPage *skinPage() const { return m_skin; }

    // The quick save folder as stored: ending in the folder separator; an
    // empty text stays empty, which stands for the default folder.
    static QString quickSavePathToStore(const QString &typed);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *addPage(QWidget *page, const QString &caption, const QString &key);
    void readSettings();
    bool writeSettings();
    void applySettings();

    SettingsStore &m_store;
    OptionsHost &m_host;
    OptionsPrompts m_prompts;
    bool m_loading = false;
    // The registration the box showed when the dialog loaded: OK changes it
    // only when the box was changed.
    bool m_wasDefaultBrowser = false;
    std::function<void()> m_fillPlugIns;
    QTabBar *m_tabs;
    QStackedWidget *m_panels;
    GeneralPage *m_general;
    AdvancedPage *m_advanced;
    QWidget *m_plugInSlot;
    ToolsPage *m_tools;
    StartupPage *m_startup;
    StylePage *m_style;
    ProxyPage *m_proxy;
    SkinPage *m_skin;
};
