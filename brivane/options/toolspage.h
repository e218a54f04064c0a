#pragma once
// The options' "Tools" page ZTools: the external tools of the Tools menu as
// two parallel lists of equal length, the captions ListTools and the hidden
// paths ListToolPath, changed together at the same index; TextPath shows the
// selected tool's path. A tool captioned "-" is a separator and cannot be
// renamed.

#include "brivane/options/optionslists.h"
#include "brivane/options/optionsprompts.h"

#include <QWidget>

class QLineEdit;
class QListWidget;

class ToolsPage : public QWidget
{
    Q_OBJECT
public:
    ToolsPage(const OptionsPrompts &prompts, QWidget *parent = nullptr);

    QList<ToolEntry> tools() const;
    void setTools(const QList<ToolEntry> &tools);
    QListWidget *captions() const { return m_captions; }

    void Add();
    void Updata();
    void Delete();
    void Up();
    void Down();
    // Files dropped on the list, in the drop's order.
    void dropFiles(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<QString> askCaption(const QString &firstAnswer);
    QString chooseProgram();
    void append(const ToolEntry &tool);
    void select(int row);
    void move(int step);

    const OptionsPrompts &m_prompts;
    QListWidget *m_captions;
    QListWidget *m_paths;
    QLineEdit *m_pathField;
};
