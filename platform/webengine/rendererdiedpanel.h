#pragma once
// Shown in place of a page whose renderer process crashed or was killed:
// a short message and a button that loads the page again.

#include <QWidget>

class RendererDiedPanel : public QWidget
{
    Q_OBJECT
public:
    explicit RendererDiedPanel(QWidget *parent = nullptr);

Q_SIGNALS:
    void reloadRequested();
};
