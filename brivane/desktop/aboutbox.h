#pragma once
// The About box frmAbout: a fixed, modeless dialog owned by the main window.
// Its icon cycles through the program icon and four other faces (ks1 to ks4)
// on click, the title shows a large picture on a white panel that a click
// hides again, and the web-address label opens the maker's site.

#include "platform/runtimeversions.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;

class AboutBox : public QDialog
{
    Q_OBJECT
public:
    AboutBox(const QString &dottedVersion, const RuntimeVersions &runsOn,
             std::function<void(const QString &)> openAddress, QWidget *owner);

    // Which face the icon shows: 0 the program icon, 1 to 4 the others.
    int face() const { return m_face; }
    void nextFace();
    void showBanner();
    void hideBanner();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *pictureLabel(const QString &name, const QString &picture, QSize size, QWidget *parent);

    std::function<void(const QString &)> m_openAddress;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_webAddress = nullptr;
    QPlainTextEdit *m_credits = nullptr;
    QWidget *m_creditsFrame = nullptr;
    QWidget *m_bannerPanel = nullptr;
    QLabel *m_banner = nullptr;
    QList<QLabel *> m_faces; // the program icon, then ks1 to ks4
    int m_face = 0;
};
