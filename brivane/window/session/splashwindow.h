#pragma once
// The splash window shown while the program starts: a picture centred above
// a status line, framed by a one-pixel line. Load() shows the status texts of
// the start-up and lets pending events run, but only while the splash is in
// use ("FlashWindow" 1 or unreadable); otherwise it does nothing.

#include <QWidget>

class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor kFrameColour = QColor(0xC7, 0xD5, 0xFE);

    explicit SplashWindow(bool inUse, QWidget *parent = nullptr);

    bool inUse() const { return m_inUse; }
    QString statusText() const { return m_status; }
    // Shows the text and lets pending window events run.
    void Load(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_inUse;
    QString m_status;
};
