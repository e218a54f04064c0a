/*
 * Builds and runs the floating drop box. The constructor lays out the picture, title strip and
 * list in twips and makes this window their event filter; load() then places, shows, fills and
 * translates the box. The filter passes pointer positions to followPointer, which asks
 * DropBoxGeometry whether to fold and calls setFolded to resize, shift onto the screen and start
 * or stop the poll. Drops, list clicks and menu actions change the list. The list is stored after
 * each taken drop, and together with the place on a non-spontaneous close. Everything outside the
 * box goes through the DropBoxSite callbacks.
 */
#include "brivane/desktop/dropboxwindow.h"

#include "brivane/desktop/dropboxgeometry.h"
#include "brivane/desktop/dropboxpicture.h"
#include "brivane/desktop/droptext.h"
#include "brivane/desktop/quicktextstore.h"
#include "brivane/desktop/twips.h"
#include "platform/taskbarhint.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDropEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>

#include <climits>

namespace {

using namespace DropBoxGeometry;
using Twips::pixels;

// Where the box stands before it was ever moved: near the screen's top right.
QPoint designPlace()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Without a primary screen, a 1024x768 area is assumed. The unfolded box then stands 40 pixels
    // in from the right edge and 80 below the top.
    return {area.right() - pixels(kUnfoldedTwips).width() - 40, area.top() + 80};
}

} // namespace

QMimeData *DropBoxList::mimeData(const QList<QListWidgetItem *> &items) const
{
    auto *dragged = new QMimeData;
    // Only the first item's text is carried. An empty selection gives mime data with no text.
    if (!items.isEmpty())
        dragged->setText(items.first()->text());
    return dragged;
}

void DropBoxList::startDrag(Qt::DropActions supportedActions)
{
    // Masking removes Move, so a drop target can never take the entry out of the list.
    QListWidget::startDrag(supportedActions & Qt::CopyAction);
}

DropBoxWindow::DropBoxWindow(QuickTextStore &store, DropBoxSite site, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_store(store),
      m_site(std::move(site))
{
    setObjectName(QStringLiteral("frmQuick"));
    setWindowTitle(QStringLiteral("Brivane DragTool"));
    // An accepted close frees the window. A spontaneous close is ignored in closeEvent and never
    // gets this far.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(pixels(kUnfoldedTwips));

    m_picture = new DropBoxPicture(this);
    // The picture is larger than the unfolded box (1875 x 2535 against 1799 x 2330 twips), so the
    // window's edges cut it off in both states.
    m_picture->setGeometry(Twips::pixels(0, 0, 1875, 2535));
    m_picture->setAcceptDrops(true);
    m_picture->setMouseTracking(true);
    // This window filters the picture, strip and list viewport, so eventFilter gets events before
    // m_list and m_menu exist.
    m_picture->installEventFilter(this);

    m_titleStrip = new QWidget(m_picture);
    m_titleStrip->setObjectName(QStringLiteral("Picture2"));
    m_titleStrip->setGeometry(Twips::pixels(620, 100, 975, 285));
    m_titleStrip->installEventFilter(this);
    // The strip's face: disabled, and the mouse goes through to the strip
    // (a disabled button still takes the mouse, so it is made transparent).
    auto *face = new QPushButton(QStringLiteral("Brivane"), m_titleStrip);
    face->setObjectName(QStringLiteral("Command1"));
    // The button starts 30 twips out and is wider and taller than the strip, so the strip clips
    // its borders.
    face->setGeometry(Twips::pixels(-30, -30, 1095, 345));
    face->setFont(QFont(QStringLiteral("Arial"), 12));
    face->setToolTip(QStringLiteral("Move Windows"));
    face->setEnabled(false);
    face->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_list = new DropBoxList(m_picture);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setGeometry(Twips::pixels(30, 490, 1740, 1815));
    m_list->setToolTip(QStringLiteral("Click Copy to Clipboard"));
    m_list->viewport()->setMouseTracking(true);
    // Uniform sizes go with appendEntry's one-line rows, on which rowAt's division depends.
    m_list->setUniformItemSizes(true);
    m_list->setDragDropMode(QAbstractItemView::DragOnly);
    m_list->setDefaultDropAction(Qt::CopyAction);
    // The view only drags out; drops on its viewport are taken in eventFilter, not by the list.
    m_list->viewport()->setAcceptDrops(true);
    m_list->viewport()->installEventFilter(this);

    buildMenu();

    m_poll.setInterval(kUnfoldedPollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] { followPointer(QCursor::pos()); });
}

QAction *DropBoxWindow::addMenuEntry(const char *name, const char *text,
                                     void (DropBoxWindow::*slot)())
{
    QAction *action = m_menu->addAction(QString::fromLatin1(text));
    // setEntryCommandsEnabled finds actions by these object names, so a renamed entry drops out of
    // enabling.
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void DropBoxWindow::buildMenu()
{
    m_menu = new QMenu(QStringLiteral("menu"), this);
    m_menu->setObjectName(QStringLiteral("menu"));
    m_menu->setDefaultAction(
        addMenuEntry("OpenMenu", "&Open with Brivane", &DropBoxWindow::openSelected));
    addMenuEntry("Copy", "&Copy to Clipboard", &DropBoxWindow::copySelected);
    addMenuEntry("zoom", "&Updata", &DropBoxWindow::updateSelected);
    m_menu->addSeparator();
    addMenuEntry("AddlistMenu", "&Add", &DropBoxWindow::addEntry);
    addMenuEntry("clsList", "&Delete", &DropBoxWindow::deleteSelected);
    m_menu->addSeparator();
    addMenuEntry("HelpMenu", "&Help", &DropBoxWindow::openHelp);
    // Through the main window, which hides the box and remembers it; queued,
    // since hiding closes this box and the menu's own event is still running.
    QAction *exit = m_menu->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("ExitMenu"));
    connect(exit, &QAction::triggered, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_site.exit)
                    m_site.exit();
            },
            Qt::QueuedConnection);
    });
}

void DropBoxWindow::load()
{
    // Stored edges are checked against the folded size, since a box with a stored place starts
    // folded.
    const QSize box = kFoldedTwips;
    if (const std::optional<QPoint> stored = m_store.place()) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // The screen size is turned into twips to match the stored place. With no screen, any edge
        // that is not negative passes.
        const QSize screenTwips =
            screen ? screen->geometry().size() * Twips::kPerPixel : QSize(INT_MAX, INT_MAX);
        const QPoint place(clampEdge(stored->x(), screenTwips.width(), box.width()),
                           clampEdge(stored->y(), screenTwips.height(), box.height()));
        move(pixels(place));
        // A box put back at a stored place starts folded. One never placed starts unfolded at the
        // design place.
        setFolded(true);
    } else {
        move(designPlace());
        setFolded(false);
    }
    show();
    raise();
    // These calls come after show(), when the window has its native handle. KeepAbove is made only
    // once.
    keepOffTaskbar(windowHandle());
    if (!m_keepAbove)
        m_keepAbove = std::make_unique<KeepAbove>(windowHandle());
    m_picture->update();

    // Entries go through appendEntry, so each one gets the one-line row height.
    for (const QString &entry : m_store.load())
        appendEntry(entry);
    if (m_site.translate)
        m_site.translate(this);
    // Settles the fold to where the pointer already is: a box loaded unfolded with the pointer far
    // away folds at once.
    followPointer(QCursor::pos());
}

QStringList DropBoxWindow::entries() const
{
    QStringList texts;
    for (int row = 0; row < m_list->count(); ++row)
        texts.append(m_list->item(row)->text());
    return texts;
}

void DropBoxWindow::appendEntry(const QString &text)
{
    auto *item = new QListWidgetItem(text, m_list);
    // Rows are exactly one line of the list's font high, so the row under
    // the mouse is the mouse's height divided by that line.
    item->setSizeHint(QSize(0, QFontMetrics(m_list->font()).height()));
}

void DropBoxWindow::setFolded(bool folded)
{
    m_folded = folded;
    // The resize comes first, so the on-screen check below uses the unfolded width and height.
    resize(pixels(folded ? kFoldedTwips : kUnfoldedTwips));
    if (folded) {
        m_poll.stop();
        // Folding returns the box to the place kept before it unfolded, when the unfolded box had
        // to shift.
        if (m_foldedPlace)
            move(*m_foldedPlace);
        m_foldedPlace.reset();
    } else {
        // Kept at the screen's right or bottom edge, the box unfolds back
        // onto the screen, and goes back to its place when it folds.
        const QRect area = screen() ? screen()->availableGeometry() : QRect();
        // Take a screen area from x 0 to 1919 and a 120-pixel-wide box at x 1880: x becomes
        // min(1880, 1800) = 1800, and 1880 is kept for folding.
        const QPoint onScreen(qMax(area.left(), qMin(x(), area.right() + 1 - width())),
                              qMax(area.top(), qMin(y(), area.bottom() + 1 - height())));
        // A null screen gives an invalid area, and the box is not moved then.
        if (area.isValid() && onScreen != pos()) {
            m_foldedPlace = pos();
            move(onScreen);
        }
        m_poll.start();
    }
    m_picture->update();
}

void DropBoxWindow::followPointer(QPoint global)
{
    // The rule is measured from the picture's screen origin.
    switch (foldChange(global, m_picture->mapToGlobal(QPoint(0, 0)))) {
    case FoldChange::Unfold:
        // setFolded runs only on an actual change, so repeated poll ticks in the same state
        // neither resize nor move the box.
        if (m_folded)
            setFolded(false);
        break;
    case FoldChange::Fold:
        if (!m_folded)
            setFolded(true);
        break;
    case FoldChange::Keep:
        break;
    }
}

int DropBoxWindow::rowAt(QPoint viewportPos) const
{
    // The row at (1, 1) of the viewport is the first one shown. An empty list gives an invalid
    // index, and 0 is used.
    const QModelIndex top = m_list->indexAt(QPoint(1, 1));
    // The row height must match appendEntry's size hint: both are one line of the list's font.
    const int row = DropBoxGeometry::rowAt(viewportPos.y(), QFontMetrics(m_list->font()).height(),
                                           top.isValid() ? top.row() : 0);
    // A row past the last entry becomes -1.
    return row < m_list->count() ? row : -1;
}

void DropBoxWindow::dropped(const QMimeData *mime)
{
    // A drop with no text still saves the list. A text refused because the list is full returns
    // without saving.
    if (const std::optional<QString> text = DropText::textOf(mime)) {
        if (refuseWhenFull())
            return;
        appendEntry(*text);
    }
    save();
}

bool DropBoxWindow::refuseWhenFull()
{
    // The list is read back up to its limit: an entry past it would be lost
    // at the next start, so it is not taken.
    if (m_list->count() < QuickTextStore::kMaxEntries)
        return false;
    // The refusal is shown as a tooltip at the cursor, in the site's language.
    QToolTip::showText(QCursor::pos(), message("The list is full: delete an entry first."), this);
    return true;
}

bool DropBoxWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Children are still being made (the filter sees their arrival).
    if (!m_menu)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (watched == m_picture || watched == m_list->viewport())
            return handleDrag(static_cast<QWidget *>(watched), event);
        break;
    case QEvent::Enter:
    case QEvent::Leave:
        // Leaving folds at once; the timer catches a pointer that left with
        // no leave event (during a drag, or while a menu held the mouse).
        if (watched == m_picture)
            followPointer(QCursor::pos());
        break;
    default:
        break;
    }
    // Viewport events go to the list handler, and picture and strip events to the move handler.
    // Each handler decides whether the event is consumed.
    if (watched == m_list->viewport())
        return handleListEvent(event);
    if (watched == m_picture || watched == m_titleStrip)
        return handleMove(watched, event);
    return QWidget::eventFilter(watched, event);
}

bool DropBoxWindow::handleDrag(QWidget *target, QEvent *event)
{
    auto *drag = static_cast<QDropEvent *>(event);
    // Every drag over the picture or the list is accepted as a copy, so a source that would move
    // never loses its data.
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (event->type() == QEvent::Drop)
        dropped(drag->mimeData());
    else // the corner unfolds the box under a drag too, so the list can take it
        followPointer(target->mapToGlobal(drag->position().toPoint()));
    return true;
}

bool DropBoxWindow::handleMove(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press of any button on the picture or the strip starts moving the box.
        m_dragging = true;
        // Where the user puts the box is its place, folded too.
        m_foldedPlace.reset();
        m_pressGlobal = mouse->globalPosition().toPoint();
        m_pressPlace = pos();
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_dragging)
            move(m_pressPlace + mouse->globalPosition().toPoint() - m_pressGlobal);
        else
            followPointer(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_dragging = false;
        // Only a right release on the picture opens the menu. The entry commands are disabled,
        // since no entry is pointed at.
        if (watched == m_picture && mouse->button() == Qt::RightButton) {
            setEntryCommandsEnabled(false);
            m_menu->popup(mouse->globalPosition().toPoint());
        }
        return true;
    }
    default:
        return false;
    }
}

bool DropBoxWindow::handleListEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int row = rowAt(mouse->position().toPoint());
        // Hovering makes the row under the mouse current and shows its text as the tooltip. Away
        // from the rows, the tooltip is cleared.
        if (row >= 0) {
            m_list->setToolTip(m_list->item(row)->text());
            m_list->setCurrentRow(row);
        } else {
            m_list->setToolTip(QString());
        }
        // Dragging an entry out stays the list's own.
        return !(mouse->buttons() & Qt::LeftButton);
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Every release on the list copies an entry to the clipboard, the first one when none is
        // current.
        copySelected();
        const int row = rowAt(mouse->position().toPoint());
        if (row >= 0)
            m_list->setCurrentRow(row);
        // Entry commands are enabled only while an entry is current. Returning false lets the list
        // handle the release too.
        setEntryCommandsEnabled(m_list->currentItem() != nullptr);
        if (mouse->button() == Qt::RightButton)
            m_menu->popup(mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::MouseButtonDblClick:
        // A double click opens the entry and is consumed.
        openSelected();
        return true;
    default:
        return false;
    }
}

void DropBoxWindow::setEntryCommandsEnabled(bool enabled)
{
    // Actions are looked up by the object names given in buildMenu; a name that is not found is
    // skipped.
    for (const char *name : {"OpenMenu", "Copy", "zoom", "clsList"})
        if (auto *action = m_menu->findChild<QAction *>(QString::fromLatin1(name)))
            action->setEnabled(enabled);
}

QListWidgetItem *DropBoxWindow::selectedOrFirst()
{
    // With no current entry, the first one becomes current so the actions act on it. An empty list
    // gives null.
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    return m_list->currentItem();
}

void DropBoxWindow::openSelected()
{
    if (QListWidgetItem *item = selectedOrFirst(); item && m_site.openAddress)
        m_site.openAddress(item->text());
}

void DropBoxWindow::copySelected()
{
    if (QListWidgetItem *item = selectedOrFirst())
        QGuiApplication::clipboard()->setText(item->text());
}

QString DropBoxWindow::message(const char *english) const
{
    const QString text = QString::fromLatin1(english);
    // The English text is the lookup key; without langText it is shown as it is.
    return m_site.langText ? m_site.langText(text) : text;
}

void DropBoxWindow::updateSelected()
{
    QListWidgetItem *item = selectedOrFirst();
    if (!item || !m_site.ask)
        return;
    // The entry is kept as a row, not as the item pointer, because a deletion during the question
    // would free that item.
    const int row = m_list->row(item);
    const QPointer<DropBoxWindow> alive(this);
    const std::optional<QString> answer = m_site.ask(message("Please input the new text or URL"),
                                                     QStringLiteral("Updata"), item->text());
    // The box may have closed, or the entry gone, while the question was open.
    if (!alive || !answer || answer->isEmpty() || !m_list->item(row))
        return;
    m_list->item(row)->setText(*answer);
}

void DropBoxWindow::addEntry()
{
    if (!m_site.ask || refuseWhenFull())
        return;
    const QPointer<DropBoxWindow> alive(this);
    const std::optional<QString> answer =
        m_site.ask(message("Please input Text"), QStringLiteral("Add"), QString());
    // A cancelled or empty answer adds nothing.
    if (alive && answer && !answer->isEmpty())
        appendEntry(*answer);
}

void DropBoxWindow::deleteSelected()
{
    if (QListWidgetItem *item = selectedOrFirst())
        delete m_list->takeItem(m_list->row(item));
}

void DropBoxWindow::openHelp()
{
    if (m_site.openAddress)
        m_site.openAddress(m_site.helpPage);
}

void DropBoxWindow::save()
{
    m_store.save(entries());
}

void DropBoxWindow::closeEvent(QCloseEvent *event)
{
    // Closed from outside (the window manager): as the box's own "&Exit",
    // so the main window knows the box is gone.
    if (event->spontaneous()) {
        // ignore() keeps the window open. exit is queued, so it runs after this event returns.
        event->ignore();
        if (m_site.exit)
            QMetaObject::invokeMethod(this, m_site.exit, Qt::QueuedConnection);
        return;
    }
    m_poll.stop();
    // The place kept for folding is stored rather than a shifted unfolded position, in twips like
    // the place load reads.
    m_store.savePlace(Twips::fromPixels(m_foldedPlace.value_or(pos())));
    save();
    QWidget::closeEvent(event);
}
