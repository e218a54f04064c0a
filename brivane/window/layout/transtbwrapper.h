#pragma once
// `TransTBWrapper`: stands in a rebar band in place of a toolbar, so that the
// toolbar's buttons show flat over the rebar's background picture, with their
// captions right of the icons when `ListStyle` is on, and the band is as thick
// as the buttons. Wrapping keeps the look the toolbar had and where it stood;
// releasing it (wrapping another toolbar, or none) gives both back.
//
// Band thickness: the buttons' height; without `Transparent`, also twice the
// margin above the first button.

#include <QPointer>
#include <QString>
#include <QToolBar>
#include <QWidget>

class QVBoxLayout;

class TransTBWrapper : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool ListStyle READ listStyle WRITE setListStyle)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
public:
    explicit TransTBWrapper(QWidget *parent = nullptr);

    bool listStyle() const { return m_listStyle; }
    void setListStyle(bool on);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool on);

    QToolBar *toolbar() const { return m_toolbar; }
    // Null releases the wrapped toolbar.
    void setToolbar(QToolBar *toolbar);

    // What the band around the wrapper must give the toolbar, in pixels.
    int bandThickness() const;
    // Gives the band the wrapper stands in that thickness (after the wrapper
    // was placed in a band, or the toolbar's buttons changed).
    void fitBand();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    struct SavedLook
    {
        QPointer<QWidget> parent;
        Qt::ToolButtonStyle buttonStyle = Qt::ToolButtonIconOnly;
        QString styleSheet;
        bool autoFill = false;
        bool visible = true;
    };

    void release();
    void apply();
    void takeButtonStyle(Qt::ToolButtonStyle style);

    QVBoxLayout *m_layout;
    QPointer<QToolBar> m_toolbar;
    SavedLook m_saved;
    bool m_listStyle = false;
    bool m_transparent = false;
    bool m_applying = false;
};
