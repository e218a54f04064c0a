#include "platform/webengine/rendererdiedpanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Lays out a centred message and a Reload button between two stretches. A click is passed on as
// reloadRequested, and the actual reload is left to whatever connects to it.
RendererDiedPanel::RendererDiedPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RendererDiedPanel"));
    // The panel paints its own background, so the page it covers does not show through.
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    auto *message = new QLabel(QStringLiteral("This page stopped working."), this);
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
    auto *reload = new QPushButton(QStringLiteral("&Reload"), this);
    reload->setObjectName(QStringLiteral("ReloadButton"));
    layout->addWidget(reload, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(reload, &QPushButton::clicked, this, &RendererDiedPanel::reloadRequested);
}
