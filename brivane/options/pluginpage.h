#pragma once
// The options' "Plug-In" page ZPlugIn: the installed plug-ins by name
// (PlugList, one row per descriptor whose object the list scan created or
// whose plug-in is turned off, each row remembering its table slot and
// descriptor path), the selected one's info text, and Setting, About,
// Delete, Turn On and Get More. Delete removes only the descriptor, after a
// question, and never that of the side-bar plug-in. A plug-in turned off
// (a start ended or froze inside it) shows greyed; Turn On takes it back
// from the next start.

#include <QWidget>

#include <functional>

class PlugInHost;
class QListWidget;
class QPlainTextEdit;

class PlugInPage : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kGetMoreAddress =
        QStringLiteral("http://www.zendralsoft.com/brivane/plugins/");

    struct Actions
    {
        std::function<bool()> confirmDelete; // "Are you sure?"; true for Yes
        std::function<void(const QString &address)> openAddress;
    };

    PlugInPage(PlugInHost &host, Actions actions, QWidget *parent = nullptr);

    // The list scan: every descriptor's object is created anew.
    void load();

    int rowSlot(int row) const { return m_rowSlots.value(row); }
    void selectRow(int row);
    void Setting();
    void About();
    void Delete();
    void TurnOn();
    void GetMore();

private:
    void callSelected(const char *member);

    PlugInHost &m_host;
    Actions m_actions;
    QListWidget *m_names;
    QListWidget *m_paths;
    QPlainTextEdit *m_info;
    QList<int> m_rowSlots;
    QList<bool> m_rowsOff;
    QWidget *m_turnOn;
};
