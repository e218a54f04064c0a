#pragma once
// The side bar frmMain: a tab strip Tbs1 with the Search, Favorites and
// History pages. It is shown docked in the host's plug-in bar (a child of the
// container whose window id it is given) or, for the host's favorites list,
// as a topmost pop-up that closes itself once it is no longer the active
// window. Every showing is a fresh load that reads the settings again. The
// window never talks to the host: it raises OpenUrl, CloseDll and RefreshUrl
// to its command object.

#include "common/appsettings/appsettings.h"

#include <QTimer>
#include <QWidget>

class FavoritesPage;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWebEngineView;

class FrmMain : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;
    static inline const QString kApplication = QStringLiteral("Brivane2001PlugIn");
    static inline const QString kSection = QStringLiteral("ExBrivane");

    explicit FrmMain(AppSettings settings);

    // Read when the window loads.
    bool MenuTF = false;
    QString ActName2;
    QString ActURL2;
    int Page = 0;
    qlonglong Picturehwnd = 0;

    bool isLoaded() const { return m_loaded; }
    // Show: loads the window first when it is not loaded.
    void showWindow();
    // Unload: stores the size and hides the window; a window that is not
    // loaded stays as it is.
    void closeWindow();
    // Place in twips (loads the window first).
    void moveTwips(int left, int top, int width, int height);
    int widthTwips();
    // The pop-up's focus watch, every 100 ms until the window closes.
    void startFocusWatch();

    // Enter in the query field or the Search button.
    void search();

Q_SIGNALS:
    void OpenUrl(const QString &url);
    void CloseDll();
    void RefreshUrl();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    void dock();
    void applyLanguage(int index);
    void buildEngineTree(int index);
    void tabAction();
    void checkChildren(QTreeWidgetItem *item, int column);
    void showHistory();
    void layoutPages();
    QString setting(const QString &key) const;

    AppSettings m_settings;
    bool m_loaded = false;
    bool m_checking = false;
    QTabWidget *m_tabs;
    QPushButton *m_close;
    QWidget *m_searchPage;
    QLineEdit *m_query;
    QPushButton *m_searchButton;
    QComboBox *m_language;
    QTreeWidget *m_engines;
    FavoritesPage *m_favoritesPage;
    QWidget *m_historyPage;
    QPushButton *m_back;
    QWebEngineView *m_history = nullptr;
    QTimer m_focusWatch;
};
