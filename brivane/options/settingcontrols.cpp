/*
 * Helpers the options pages share to move settings between controls and a store batch, to route
 * Enter and to take file drops. The show functions take a value as read and leave the control
 * unchanged when the value cannot be used. The write functions put a control's state into the
 * batch under the root key. The Enter button is recorded as a dynamic property on the field, so
 * code that handles Enter can find it with buttonForEnter without a table of its own.
 */
#include "brivane/options/settingcontrols.h"

#include "brivane/settings/settingsnames.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

#include <limits>

namespace {

// The field's property naming the button Enter presses in it.
constexpr char kEnterButton[] = "brivaneEnterButton";

} // namespace

namespace SettingControls {

void enterPresses(QLineEdit *field, QAbstractButton *button)
{
    // The button is stored as a QObject pointer so buttonForEnter can cast it back.
    field->setProperty(kEnterButton, QVariant::fromValue(static_cast<QObject *>(button)));
}

QAbstractButton *buttonForEnter(const QWidget *widget)
{
    // qobject_cast returns null when the property is missing or holds no button, so a field
    // without an Add button yields null.
    return widget
               ? qobject_cast<QAbstractButton *>(widget->property(kEnterButton).value<QObject *>())
               : nullptr;
}

QStringList texts(const QListWidget *list)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries.append(list->item(row)->text());
    return entries;
}

bool takeFileDrop(QEvent *event, const std::function<void(const QStringList &)> &dropped)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Drags without URLs are refused. Accepting DragMove as well keeps the copy cursor while
        // the drag moves over the list.
        if (!drag->mimeData()->hasUrls())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        QStringList files;
        // URLs that are not local files are skipped. The callback can therefore receive an empty
        // list when none of the dropped URLs were local files.
        for (const QUrl &url : drop->mimeData()->urls())
            if (url.isLocalFile())
                files.append(url.toLocalFile());
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        dropped(files);
        return true;
    }
    default:
        return false;
    }
}

void show(QCheckBox *box, const NumberRead &number)
{
    if (number.is(0) || number.is(1))
        box->setChecked(number.is(1));
}

void show(QButtonGroup *group, const NumberRead &number)
{
    // A failed read leaves the group as it is, and so does a number with no matching button.
    if (number.failed())
        return;
    // As a click does, also on an option that is disabled at the moment.
    if (QAbstractButton *option = group->button(*number.value)) {
        option->setChecked(true);
        // setChecked alone would not emit idClicked, so handlers tied to a click would not run.
        Q_EMIT group->idClicked(*number.value);
    }
}

void show(QLineEdit *field, const QString &text)
{
    field->setText(text);
}

void write(SettingsStore::Batch &batch, const QString &name, const QCheckBox *box)
{
    batch.WriteNumber(Settings::Root, name, box->isChecked() ? 1 : 0);
}

void write(SettingsStore::Batch &batch, const QString &name, const QButtonGroup *group)
{
    // checkedId is -1 when nothing is checked; the guard keeps that -1 out of the store.
    if (group->checkedButton())
        batch.WriteNumber(Settings::Root, name, group->checkedId());
}

void write(SettingsStore::Batch &batch, const QString &name, const QLineEdit *field)
{
    batch.WriteText(Settings::Root, name, field->text());
}

qint32 leadingNumber(const QString &text)
{
    // Example: "  -42px" skips two blanks, reads the minus sign and then 42, and returns -42. "x5"
    // returns 0 because no digit comes first.
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+')))
        negative = text.at(at++) == QLatin1Char('-');
    qint64 value = 0;
    for (; at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9');
         ++at) {
        value = value * 10 + (text.at(at).unicode() - u'0');
        // Once the digits pass the largest qint32 the result is 0, not a clamped value, so
        // "99999999999" gives 0.
        if (value > std::numeric_limits<qint32>::max())
            return 0;
    }
    return static_cast<qint32>(negative ? -value : value);
}

} // namespace SettingControls
