#pragma once
// The floating drop box frmQuick: a small frameless window above all others,
// owned by the main window, that keeps the texts dropped on it. Folded only
// the picture's corner shows; the pointer on the corner's hot square unfolds
// it, the pointer away from the box folds it again. Its list is loaded from
// the store when it loads and saved at each drop and when it closes, with its
// place.
//
// The pointer is followed through the box's own mouse, enter, leave and drag
// events; only while unfolded a slow timer looks at where it went, so a shown
// box at rest costs nothing.

#include "brivane/desktop/dropboxsite.h"
#include "platform/keepabove.h"

#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QMimeData;
class QuickTextStore;

// The list: entries dragged out of it carry their text and stay in it.
class DropBoxList : public QListWidget
{
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override;
    // Only ever a copy: a target that took a move would remove the entry.
    void startDrag(Qt::DropActions supportedActions) override;
};

class DropBoxWindow : public QWidget
{
    Q_OBJECT
public:
    // How often an unfolded box looks at the pointer.
    static constexpr int kUnfoldedPollMs = 100;

    DropBoxWindow(QuickTextStore &store, DropBoxSite site, QWidget *owner);

    // Places the box (its stored place kept on the screen), shows it above
    // every window, loads the list and translates the box.
    void load();

    QStringList entries() const;
    bool isFolded() const { return m_folded; }
    bool isFollowingPointer() const { return m_poll.isActive(); }
    // The fold rule for the pointer at a screen position.
    void followPointer(QPoint global);
    // The list row under a point of the list's viewport, -1 for none.
    int rowAt(QPoint viewportPos) const;
    // Adds what a drop brings, then saves the list.
    void dropped(const QMimeData *mime);

    QMenu *menu() const { return m_menu; }
    QListWidget *list() const { return m_list; }
    QWidget *picture() const { return m_picture; }

    // The menu's actions; "selected" is the first entry when none is.
    void openSelected();
    void copySelected();
    void updateSelected();
    void addEntry();
    void deleteSelected();
    void openHelp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    QAction *addMenuEntry(const char *name, const char *text, void (DropBoxWindow::*slot)());
    void appendEntry(const QString &text);
    QListWidgetItem *selectedOrFirst();
    void setEntryCommandsEnabled(bool enabled);
    void setFolded(bool folded);
    bool handleMove(QObject *watched, QEvent *event);
    bool handleListEvent(QEvent *event);
    bool handleDrag(QWidget *target, QEvent *event);
    void save();
    bool refuseWhenFull();
    QString message(const char *english) const;

    QuickTextStore &m_store;
    DropBoxSite m_site;
    QWidget *m_picture = nullptr;
    QWidget *m_titleStrip = nullptr;
    DropBoxList *m_list = nullptr;
    QMenu *m_menu = nullptr;
    QTimer m_poll;
    std::unique_ptr<KeepAbove> m_keepAbove;
    bool m_folded = false;
    // The folded box's place while the unfolded box stands elsewhere to fit
    // on the screen.
    std::optional<QPoint> m_foldedPlace;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_pressPlace;
};
