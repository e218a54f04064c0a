#pragma once
// The options' "Startup" page ZStartup: programs or files (kind 0) and group
// files (kind 1) run when the browser starts, in ListStartup. Add pops up the
// menu menuAdd under the button; files dropped on the list come in as
// programs.

#include "brivane/options/optionslists.h"
#include "brivane/options/optionsprompts.h"

#include <QWidget>

class QListWidget;
class QMenu;
class QPushButton;

class StartupPage : public QWidget
{
    Q_OBJECT
public:
    // groupsFolder: where "Add Group" starts looking.
    StartupPage(const OptionsPrompts &prompts, QString groupsFolder, QWidget *parent = nullptr);

    QList<StartupEntry> items() const;
    void setItems(const QList<StartupEntry> &items);
    QMenu *addMenu() const { return m_menu; }

    void AddProgram();
    void AddGroup();
    void Delete();
    void dropFiles(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void append(const StartupEntry &item);

    const OptionsPrompts &m_prompts;
    QString m_groupsFolder;
    QListWidget *m_list;
    QPushButton *m_add;
    QMenu *m_menu;
};
