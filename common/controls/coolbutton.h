#pragma once
// `CoolButton`, the flat push button of every window: a caption (with its
// access key) and an optional picture on a plain surface. Style 0 shows a
// raised bevel only while the pointer is over it and a sunken one while it
// is pressed; style 1 is always raised. Focus, Space/Enter, default-button
// handling and accessibility are the push button's own.
//
// BackStyleII draws the button over its parent's own background (no fill of
// its own), so a picture behind it shows through. PopMenuTF keeps the
// pressed look through the handling of the click that follows (a pop-up
// menu opened from it) and clears itself afterwards.

#include <QColor>
#include <QPushButton>

class CoolButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(int Style READ coolStyle WRITE setCoolStyle)
    Q_PROPERTY(int PaiBan READ paiBan WRITE setPaiBan)
    Q_PROPERTY(bool BackStyleII READ backStyleII WRITE setBackStyleII)
    Q_PROPERTY(bool AutoResize READ autoResize WRITE setAutoResize)
    Q_PROPERTY(bool PopMenuTF READ popMenu WRITE setPopMenu)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)
public:
    explicit CoolButton(const QString &caption = QStringLiteral("CoolButton"),
                        QWidget *parent = nullptr);

    int coolStyle() const { return m_style; }
    void setCoolStyle(int style);
    int paiBan() const { return m_paiBan; }
    void setPaiBan(int paiBan);
    bool backStyleII() const { return m_backStyleII; }
    void setBackStyleII(bool on);
    bool autoResize() const { return m_autoResize; }
    void setAutoResize(bool on) { m_autoResize = on; }
    bool popMenu() const { return m_popMenu; }
    void setPopMenu(bool on) { m_popMenu = on; }
    // Invalid colours follow the palette's button colours.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &colour);

    // Which look the button shows now.
    enum class Look { Flat, Raised, Sunken };
    Look look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    int m_style = 0;
    int m_paiBan = 0;
    bool m_backStyleII = false;
    bool m_autoResize = false;
    bool m_popMenu = false;
    bool m_holdPressed = false;
    QColor m_backColor;
    QColor m_foreColor;
};
