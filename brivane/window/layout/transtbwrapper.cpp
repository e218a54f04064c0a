/*
 * Wraps a QToolBar inside a rebar band. setToolbar records the toolbar's parent, button style,
 * style sheet, background filling and visibility, then moves it into the wrapper's layout. apply()
 * lays the list style and the transparent look over those saved values, and release() gives them
 * all back before another toolbar, or none, is taken. After each change fitBand() reports
 * bandThickness() to the enclosing CoolBar as the band's minimum height. m_applying marks the
 * wrapper's own style changes so they are not taken as the owner's.
 */
#include "brivane/window/layout/transtbwrapper.h"

#include "brivane/window/layout/coolbar.h"

#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Flat and see-through, with no frame or margin of its own around the buttons.
const QString kTransparentLook =
    QStringLiteral("QToolBar { background: transparent; border: 0px; padding: 0px; }");

} // namespace

TransTBWrapper::TransTBWrapper(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    // With no margins or spacing, the toolbar fills the wrapper and the thickness is the toolbar's
    // alone.
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

void TransTBWrapper::setListStyle(bool on)
{
    if (on == m_listStyle)
        return;
    m_listStyle = on;
    apply();
}

void TransTBWrapper::setTransparent(bool on)
{
    if (on == m_transparent)
        return;
    m_transparent = on;
    apply();
}

void TransTBWrapper::setToolbar(QToolBar *toolbar)
{
    if (toolbar == m_toolbar)
        return;
    release();
    m_toolbar = toolbar;
    // With no toolbar the wrapper still refreshes its geometry, and fitBand skips setting a
    // height.
    if (!toolbar) {
        fitBand();
        return;
    }
    // The look is saved before addWidget reparents the toolbar. isHidden is used so that a parent
    // not yet shown does not count as the toolbar being hidden.
    m_saved = {toolbar->parentWidget(), toolbar->toolButtonStyle(), toolbar->styleSheet(),
               toolbar->autoFillBackground(), !toolbar->isHidden()};
    m_layout->addWidget(toolbar);
    // Reparenting hides a widget, so its former visibility is put back.
    toolbar->setVisible(m_saved.visible);
    // A style the toolbar's owner sets while it is wrapped becomes the one
    // to give back, and the list style still wins over it.
    connect(toolbar, &QToolBar::toolButtonStyleChanged, this, &TransTBWrapper::takeButtonStyle);
    apply();
}

void TransTBWrapper::release()
{
    if (!m_toolbar)
        return;
    QToolBar *old = m_toolbar;
    m_toolbar = nullptr;
    // The signal is disconnected first, so restoring the saved button style does not come back
    // into takeButtonStyle.
    disconnect(old, nullptr, this, nullptr);
    m_layout->removeWidget(old);
    // m_saved.parent is a QPointer, so a parent deleted meanwhile leaves the toolbar without a
    // parent.
    old->setParent(m_saved.parent);
    old->setToolButtonStyle(m_saved.buttonStyle);
    old->setStyleSheet(m_saved.styleSheet);
    old->setAutoFillBackground(m_saved.autoFill);
    old->setVisible(m_saved.visible);
    // The saved look is cleared, so a later toolbar never inherits this one's.
    m_saved = {};
}

void TransTBWrapper::takeButtonStyle(Qt::ToolButtonStyle style)
{
    // Style changes made by apply() itself arrive here while m_applying is set and are dropped;
    // otherwise the list style would be saved as the owner's.
    if (m_applying)
        return;
    m_saved.buttonStyle = style;
    apply();
}

void TransTBWrapper::apply()
{
    if (!m_toolbar)
        return;
    m_applying = true;
    // The list style overrides the saved style, and turning it off restores the saved one.
    m_toolbar->setToolButtonStyle(m_listStyle ? Qt::ToolButtonTextBesideIcon : m_saved.buttonStyle);
    // The style sheet first: taking one up may switch the background filling off.
    m_toolbar->setStyleSheet(m_transparent ? m_saved.styleSheet + kTransparentLook
                                           : m_saved.styleSheet);
    m_toolbar->setAutoFillBackground(m_transparent ? false : m_saved.autoFill);
    m_applying = false;
    fitBand();
}

int TransTBWrapper::bandThickness() const
{
    if (!m_toolbar)
        return 0;
    int buttons = 0;
    for (const QToolButton *button : m_toolbar->findChildren<QToolButton *>())
        if (!button->isHidden() && button->parentWidget() == m_toolbar)
            buttons = std::max(buttons, button->sizeHint().height());
    if (buttons == 0)
        buttons = m_toolbar->iconSize().height();
    if (m_transparent)
        return buttons;
    // The margin the toolbar keeps above its first button, and the same below.
    const int above = m_toolbar->layout() ? m_toolbar->layout()->contentsMargins().top() : 0;
    return buttons + 2 * above;
}

QSize TransTBWrapper::sizeHint() const
{
    if (!m_toolbar)
        return QWidget::sizeHint();
    // The width follows the toolbar, but the height is always the band thickness rather than the
    // toolbar's own hint.
    return {m_toolbar->sizeHint().width(), bandThickness()};
}

QSize TransTBWrapper::minimumSizeHint() const
{
    if (!m_toolbar)
        return QWidget::minimumSizeHint();
    return {m_toolbar->minimumSizeHint().width(), bandThickness()};
}

void TransTBWrapper::fitBand()
{
    updateGeometry();
    // Only a CoolBar parent has bands; anywhere else the geometry update is all that happens.
    auto *bar = qobject_cast<CoolBar *>(parentWidget());
    if (!bar)
        return;
    const QString key = bar->bandOf(this);
    // An empty key means the wrapper stands in no band of that bar.
    if (!key.isEmpty() && m_toolbar)
        bar->setBandMinimumHeight(key, bandThickness());
}
