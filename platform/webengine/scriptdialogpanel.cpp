/*
 * Builds a script dialog as a child frame of the page's area: host, message, an optional input
 * line, an optional stop box and the buttons. A button click gathers the panel's state, removes
 * the panel and passes the answer to done. An event filter on the area keeps the panel centred
 * while the area resizes.
 */
#include "platform/webengine/scriptdialogpanel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ScriptDialogPanel::ScriptDialogPanel(QWidget *area, const ScriptDialog &dialog, const Lookup &texts,
                                     ScriptDialogDone done)
    : QFrame(area), m_done(std::move(done))
{
    setObjectName(QStringLiteral("ScriptDialogPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    // No host line when the origin has none, as for file: addresses.
    if (!dialog.origin.host().isEmpty())
        layout->addWidget(new QLabel(dialog.origin.host(), this));
    auto *message = new QLabel(dialog.message, this);
    message->setWordWrap(true);
    // Markup in the page's message is shown as written, not rendered.
    message->setTextFormat(Qt::PlainText);
    layout->addWidget(message);
    if (dialog.kind == ScriptDialogKind::Prompt) {
        m_input = new QLineEdit(dialog.defaultText, this);
        layout->addWidget(m_input);
    }
    if (dialog.offerToStop) {
        m_stop = new QCheckBox(
            texts(QStringLiteral("Prevent this page from creating additional dialogs")), this);
        m_stop->setObjectName(QStringLiteral("StopDialogs"));
        layout->addWidget(m_stop);
    }
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QDialogButtonBox::Ok);
    connect(ok, &QPushButton::clicked, this, [this] { answer(true); });
    QPushButton *preferred = ok;
    // Alert has OK alone; Confirm, Prompt and LeavePage also get Cancel, which cancelByDefault
    // makes the default button.
    if (dialog.kind != ScriptDialogKind::Alert) {
        QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
        connect(cancel, &QPushButton::clicked, this, [this] { answer(false); });
        if (dialog.cancelByDefault)
            preferred = cancel;
    }
    preferred->setDefault(true);
    layout->addWidget(buttons);

    // The panel watches its area so that eventFilter can re-centre it on each resize.
    area->installEventFilter(this);
    centre();
    show();
    raise();
    // Focus on the input lets the user type a prompt's answer at once; otherwise Enter presses the
    // preferred button.
    if (m_input)
        m_input->setFocus();
    else
        preferred->setFocus();
}

void ScriptDialogPanel::answer(bool accepted)
{
    ScriptDialogAnswer given;
    given.accepted = accepted;
    if (m_input)
        given.text = m_input->text();
    given.stopFurther = m_stop && m_stop->isChecked();
    // The panel hides at once but is deleted only later from the event loop, so it still exists
    // while done runs; emptying m_done first lets done run at most once.
    hide();
    deleteLater();
    if (auto done = std::exchange(m_done, {}))
        done(given);
}

bool ScriptDialogPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        centre();
    return QFrame::eventFilter(watched, event);
}

void ScriptDialogPanel::centre()
{
    // Width is at least 360. For an 800x600 area and a 300x120 hint, the centre (399,299) gives
    // 360x120 at (219,239); the intersection keeps the panel inside a smaller area.
    const QSize wanted = sizeHint().expandedTo(QSize(360, 0));
    const QRect area = parentWidget()->rect();
    setGeometry(QRect(QPoint(area.center().x() - wanted.width() / 2,
                             area.center().y() - wanted.height() / 2),
                      wanted)
                    .intersected(area));
}
