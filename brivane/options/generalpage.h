#pragma once
// The options' "General" page ZGeneral: the home page list (ListHome with the
// entry field TextHome, Add, Updata, Up, Down and Delete, and text drops),
// the start-with-home-pages and default-browser boxes, and the quick save
// folder with its folder browser. The list is edited here only; the dialog
// stores it at OK.

#include "brivane/options/optionsprompts.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QListWidget;

class GeneralPage : public QWidget
{
    Q_OBJECT
public:
    GeneralPage(const OptionsPrompts &prompts, QWidget *parent = nullptr);

    QStringList homePages() const;
    void setHomePages(const QStringList &pages);

    QCheckBox *withHomeList() const { return m_withHomeList; }
    QCheckBox *defaultBrowser() const { return m_defaultBrowser; }
    QLineEdit *quickText() const { return m_quickText; }
    QLineEdit *homeField() const { return m_homeField; }
    QListWidget *homeList() const { return m_list; }

    void Add();
    void Updata();
    void Delete();
    void Up();
    void Down();
    void chooseQuickFolder();
    // A text dropped on the list is appended; on the field it replaces the
    // field's text. The page's own reload text is never taken.
    void dropOnList(const QString &text);
    void dropOnField(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void move(int step);

    const OptionsPrompts &m_prompts;
    QListWidget *m_list;
    QLineEdit *m_homeField;
    QCheckBox *m_withHomeList;
    QCheckBox *m_defaultBrowser;
    QLineEdit *m_quickText;
};
