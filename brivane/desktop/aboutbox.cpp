/*
 * Builds the About dialog at fixed twip positions converted to pixels, then reacts to mouse
 * releases seen through its event filter. The icon steps through the faces, and the title raises
 * the banner panel over the whole box. A click on the panel or its picture lowers it again, and
 * the address label calls the openAddress callback. The face labels are hidden and only hold
 * pixmaps; nextFace copies the chosen one onto the single visible icon. paintEvent adds the frame
 * edges and the engraved line after the base painting.
 */
#include "brivane/desktop/aboutbox.h"

#include "brivane/desktop/abouttexts.h"
#include "brivane/desktop/artwork.h"
#include "brivane/desktop/twips.h"
#include "brivane/options/flatbutton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

using Twips::pixels;

// The program icon plus ks1 to ks4; m_face runs modulo this count.
constexpr int kFaces = 5;

} // namespace

AboutBox::AboutBox(const QString &dottedVersion, const RuntimeVersions &runsOn,
                   std::function<void(const QString &)> openAddress, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_openAddress(std::move(openAddress))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + AboutTexts::ProgramTitle);
    setWindowIcon(Artwork::programIcon());
    // 6210 by 4590 twips. Every position below uses the same twip scale, so the layout keeps its
    // proportions.
    setFixedSize(pixels(QSize(6210, 4590)));
    setModal(false);

    const QSize iconSize = pixels(QSize(480, 480));
    // Face 0 must be the program icon: m_face starts at 0, and the icon's first pixmap is taken
    // from m_faces.first().
    m_faces.append(
        pictureLabel(QStringLiteral("picIconFace0"), Artwork::ProgramIcon, iconSize, this));
    for (int i = 1; i < kFaces; ++i)
        m_faces.append(
            pictureLabel(QStringLiteral("ks%1").arg(i), Artwork::aboutFace(i), iconSize, this));
    // The face labels have no geometry of their own; shown, they would pile up at the box's
    // top-left corner.
    for (QLabel *face : std::as_const(m_faces))
        face->hide();
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("picIcon"));
    m_icon->setGeometry(QRect(pixels(QPoint(240, 240)), iconSize));
    m_icon->setPixmap(m_faces.first()->pixmap());
    // The tag names the face shown: empty for the program icon, its number otherwise. nextFace
    // keeps it in step.
    m_icon->setProperty("tag", QString());
    m_icon->installEventFilter(this);

    m_title = new QLabel(AboutTexts::titleText(dottedVersion), this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(10.5);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    // Centred between margins that keep the icon free: it takes its clicks.
    const int margin = m_icon->geometry().right() + 9;
    // The title and the notice get the same margin on both sides. If the icon's right edge were at
    // 48, the margin would be 57 and the width would be width() minus 114.
    m_title->setGeometry(margin, pixels(QPoint(0, 240)).y(), width() - 2 * margin, 22);
    m_title->setCursor(Qt::PointingHandCursor);
    m_title->installEventFilter(this);

    auto *notice = new QLabel(AboutTexts::ownershipNotice(), this);
    notice->setObjectName(QStringLiteral("lblCopy"));
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    notice->setWordWrap(true);
    notice->setGeometry(margin, pixels(QPoint(0, 600)).y(), width() - 2 * margin, 34);

    // The credits sit in a sunken frame; the text is a little shorter so the
    // frame's bottom edge stays in sight.
    m_creditsFrame = new QWidget(this);
    m_creditsFrame->setObjectName(QStringLiteral("Frame1"));
    m_creditsFrame->setGeometry(Twips::pixels(120, 1680, 5970, 2200));
    m_credits = new QPlainTextEdit(AboutTexts::credits(runsOn), m_creditsFrame);
    m_credits->setObjectName(QStringLiteral("Text1"));
    m_credits->setReadOnly(true);
    m_credits->setFrameShape(QFrame::NoFrame);
    m_credits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_credits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The one-pixel row and column left free below and right of the text are where paintEvent
    // draws the light edges. The dark edges lie just outside the frame.
    m_credits->setGeometry(1, 1, m_creditsFrame->width() - 2, m_creditsFrame->height() - 2);

    m_webAddress = new QLabel(AboutTexts::WebAddress, this);
    m_webAddress->setObjectName(QStringLiteral("lblWeb"));
    QFont linkFont(QStringLiteral("Arial"), 9);
    linkFont.setUnderline(true);
    m_webAddress->setFont(linkFont);
    QPalette linkColours = m_webAddress->palette();
    linkColours.setColor(QPalette::WindowText, Qt::blue);
    m_webAddress->setPalette(linkColours);
    m_webAddress->move(pixels(QPoint(120, 4200)));
    // Sized after the font is set, so the label fits the underlined text and takes clicks only
    // over it.
    m_webAddress->adjustSize();
    m_webAddress->setCursor(Qt::PointingHandCursor);
    m_webAddress->installEventFilter(this);

    // The box has no fields: Enter may close it.
    QPushButton *close = flatButton(QStringLiteral("cmdOK"), QStringLiteral("Close"), this);
    close->setGeometry(Twips::pixels(4680, 4155, 1455, 360));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    m_bannerPanel = new QWidget(this);
    m_bannerPanel->setObjectName(QStringLiteral("picBanner"));
    m_bannerPanel->setAutoFillBackground(true);
    QPalette white = m_bannerPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_bannerPanel->setPalette(white);
    // Both the panel and the picture report clicks, so a click anywhere over the banner hides it.
    m_bannerPanel->installEventFilter(this);
    m_banner = pictureLabel(QStringLiteral("imgBanner"), Artwork::AboutBanner,
                            Artwork::naturalSize(Artwork::AboutBanner), m_bannerPanel);
    m_banner->installEventFilter(this);
    m_bannerPanel->hide();

    // Centred on the owner's screen, or on the primary screen without an owner; with no screen,
    // the box stays where Qt places it.
    if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

QLabel *AboutBox::pictureLabel(const QString &name, const QString &picture, QSize size,
                               QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    // The dialog's device pixel ratio is passed, so each picture is made for the screen's scale.
    label->setPixmap(Artwork::pixmap(picture, size, devicePixelRatioF()));
    return label;
}

void AboutBox::nextFace()
{
    // Wraps after face 4: 3 goes to 4, then 4 goes back to 0 with an empty tag.
    m_face = (m_face + 1) % kFaces;
    m_icon->setPixmap(m_faces.at(m_face)->pixmap());
    m_icon->setProperty("tag", m_face == 0 ? QString() : QString::number(m_face));
}

void AboutBox::showBanner()
{
    // The panel is resized to the whole box each time and raised above every other child, so it
    // covers the dialog. The picture is centred across it at the top.
    m_bannerPanel->setGeometry(rect());
    m_banner->move((width() - m_banner->width()) / 2, 0);
    m_bannerPanel->show();
    m_bannerPanel->raise();
}

void AboutBox::hideBanner()
{
    m_bannerPanel->hide();
    // Gives the keyboard back to the credits once the panel is gone.
    m_credits->setFocus();
}

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on release, not press. The event still goes on to the base filter, so the labels handle
    // it as usual; with a null callback, the address label does nothing.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_icon)
            nextFace();
        else if (watched == m_title)
            showBanner();
        else if (watched == m_bannerPanel || watched == m_banner)
            hideBanner();
        else if (watched == m_webAddress && m_openAddress)
            m_openAddress(AboutTexts::WebAddress);
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::paintEvent(QPaintEvent *event)
{
    // The base dialog paints first, so the lines land on top of its background.
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The sunken frame around the credits: shadow above and left, light
    // below and right.
    const QRect frame = m_creditsFrame->geometry().adjusted(-1, -1, 0, 0);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    // The engraved line: grey with white just below it.
    const QPoint from = pixels(QPoint(90, 4005));
    const QPoint to = pixels(QPoint(6120, 4005));
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(from, to);
    painter.setPen(Qt::white);
    painter.drawLine(from + QPoint(0, 1), to + QPoint(0, 1));
}
