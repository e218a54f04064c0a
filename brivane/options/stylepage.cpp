/*
 * Builds the Style page, whose controls are public so the options dialog can read and set them,
 * and keeps two previews in step with those controls. The tab strip preview draws from a one-tab
 * model owned by the page and follows the style, multi-row and auto-width controls. The tab style
 * options are enabled only while the tabs are on top. The scroll bar preview is a browser view
 * handed in through setPreviewView. Switching the scroll bar style or the border turns its theater
 * mode on or off and reloads the preview page. For a solid border it also applies a body border
 * once the page is back.
 */
#include "brivane/options/stylepage.h"

#include "brivane/options/taborder.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "platform/browserview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kPreviewSentence = QStringLiteral("Please see scroll bar");
// After switching to flat scroll bars the border waits for the new page.
constexpr int kBorderDelayMs = 100;

QCheckBox *checkBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

// The markup is percent-encoded into a data URL, so the preview needs no file or network; the
// encoding is ASCII, which is why fromLatin1 is enough.
QString StylePage::previewAddress()
{
    // The page is taller than the small view, so that its scroll bar shows.
    return QStringLiteral("data:text/html;charset=utf-8,") +
           QString::fromLatin1(
               QUrl::toPercentEncoding(QStringLiteral("<html><body style=\"min-height:300%\">") +
                                       kPreviewSentence + QStringLiteral("</body></html>")));
}

// The model is a child of the page, so Qt deletes it with the page.
StylePage::StylePage(QWidget *parent) : QWidget(parent), m_model(new TabStripModel(this))
{
    setObjectName(QStringLiteral("ZStyle"));

    auto *placeFrame = new QGroupBox(QStringLiteral("Tabs position"), this);
    position = new QButtonGroup(this);
    // These ids are what idClicked passes on: 1 for top, 0 for bottom.
    auto *top = option(position, "TabTopOption", QStringLiteral("Top"), 1, placeFrame);
    auto *bottom = option(position, "TabBottomOption", QStringLiteral("Bottom"), 0, placeFrame);
    auto *placeLayout = new QHBoxLayout(placeFrame);
    placeLayout->addWidget(top);
    placeLayout->addWidget(bottom);
    placeLayout->addStretch(1);

    auto *styleFrame = new QGroupBox(QStringLiteral("Tab style"), this);
    tabStyle = new QButtonGroup(this);
    auto *tabs = option(tabStyle, "CkGeneralTab", QStringLiteral("Tabs"), 1, styleFrame);
    // styleChosen casts these ids straight to TabStyle, so they must match its values.
    auto *buttons = option(tabStyle, "CkButton", QStringLiteral("Buttons"), 2, styleFrame);
    auto *flat = option(tabStyle, "CkFaltButton", QStringLiteral("Flat Buttons"), 3, styleFrame);
    autoNewLine = checkBox("AutoNewLine", QStringLiteral("Newline automatically"), styleFrame);
    autoWidth = checkBox("Check2", QStringLiteral("Adjust Tab Width automatically"), styleFrame);
    titleLength = new QLineEdit(styleFrame);
    titleLength->setObjectName(QStringLiteral("TextChar"));
    titleLength->setReadOnly(true);
    // Two characters hold the largest length, 25; the width fits three digits plus 12 pixels.
    titleLength->setMaxLength(2);
    titleLength->setFixedWidth(titleLength->fontMetrics().horizontalAdvance(QStringLiteral("000")) +
                               12);
    spinner = new QScrollBar(Qt::Vertical, styleFrame);
    spinner->setObjectName(QStringLiteral("VScroll1"));
    // A vertical scroll bar's value grows downwards: its upper arrow, the
    // key Up, the wheel turned up and a click above the handle all lower it.
    // The spinner's number grows upwards, so the bar holds it negated.
    spinner->setRange(-kMaxTitle, -kMinTitle);
    spinner->setSingleStep(1);
    spinner->setPageStep(1);
    // Matched to the field's height so the bar and the field sit level.
    spinner->setFixedHeight(titleLength->sizeHint().height());
    // A single selected tab is enough for the preview to show a look.
    m_model->appendTab(QStringLiteral("Tab"), 0);
    m_model->select(0);
    preview = new TabStrip(*m_model, styleFrame);
    preview->setObjectName(QStringLiteral("TabStrip2"));
    // The preview only displays; clicks on it choose nothing.
    preview->setClicksEnabled(false);
    preview->setMinimumHeight(preview->minimumSizeHint().height());
    // Its resize events go to eventFilter, which refits automatic widths.
    preview->installEventFilter(this);

    auto *lengthRow = new QHBoxLayout;
    lengthRow->addWidget(
        new QLabel(QStringLiteral("Title of Tabs allows no more than"), styleFrame));
    lengthRow->addWidget(titleLength);
    lengthRow->addWidget(spinner);
    lengthRow->addWidget(new QLabel(QStringLiteral("characters"), styleFrame));
    lengthRow->addStretch(1);
    auto *styleLayout = new QGridLayout(styleFrame);
    styleLayout->addWidget(tabs, 0, 0);
    styleLayout->addWidget(buttons, 0, 1);
    styleLayout->addWidget(flat, 0, 2);
    styleLayout->addWidget(autoNewLine, 1, 0, 1, 3);
    styleLayout->addWidget(autoWidth, 2, 0, 1, 3);
    styleLayout->addLayout(lengthRow, 3, 0, 1, 3);
    styleLayout->addWidget(preview, 4, 0, 1, 3);

    m_viewFrame = new QGroupBox(QStringLiteral("Scroll bar style"), this);
    scrollBars = new QButtonGroup(this);
    auto *flatBars =
        option(scrollBars, "Option3D", QStringLiteral("Flat scroll bar"), 1, m_viewFrame);
    auto *normalBars =
        option(scrollBars, "OptionNo", QStringLiteral("Normal scroll bar"), 0, m_viewFrame);
    border = checkBox("CheckBorder", QStringLiteral("Border solid"), m_viewFrame);
    auto *viewLayout = new QGridLayout(m_viewFrame);
    viewLayout->addWidget(flatBars, 0, 0);
    viewLayout->addWidget(normalBars, 1, 0);
    viewLayout->addWidget(border, 2, 0);
    viewLayout->setRowStretch(3, 1);
    viewLayout->setColumnStretch(1, 1);

    auto *splashFrame = new QGroupBox(QStringLiteral("Flash Window"), this);
    splash = checkBox("FlashCheck", QStringLiteral("Show the Flash Window"), splashFrame);
    transparent = checkBox("Check1", QStringLiteral("Desktop ICON Transparent"), splashFrame);
    auto *splashLayout = new QHBoxLayout(splashFrame);
    splashLayout->addWidget(splash);
    splashLayout->addWidget(transparent);
    splashLayout->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(placeFrame);
    layout->addWidget(styleFrame);
    layout->addWidget(m_viewFrame, 1);
    layout->addWidget(splashFrame);

    connect(position, &QButtonGroup::idClicked, this, &StylePage::positionChosen);
    connect(tabStyle, &QButtonGroup::idClicked, this, &StylePage::styleChosen);
    // Multi-row goes straight to the strip; the width option goes through fitWidths, which reads
    // the box itself.
    connect(autoNewLine, &QCheckBox::toggled, preview, &TabStrip::setMultiRow);
    connect(autoWidth, &QCheckBox::toggled, this, &StylePage::fitWidths);
    // The field shows the bar's value negated. For example, -10 shows "10", and a click on the
    // upper arrow makes it -11, shown as "11". The range ends at -25 and -3, that is 25 and 3.
    // showTitleLength blocks this signal so that text read from the store is kept.
    connect(spinner, &QScrollBar::valueChanged, this,
            [this](int value) { titleLength->setText(QString::number(-value)); });
    // Id 1 means flat scroll bars; any other id means normal ones.
    connect(scrollBars, &QButtonGroup::idClicked, this,
            [this](int code) { code == 1 ? flatScrollBars() : normalScrollBars(); });
    // The connection uses clicked, not toggled, so only a user's click reaches the preview;
    // setting the box in code does not.
    connect(border, &QCheckBox::clicked, this, &StylePage::borderClicked);
    chainTabOrder({top, bottom, tabs, buttons, flat, autoNewLine, autoWidth, spinner, flatBars,
                   normalBars, border, splash, transparent});
}

QRadioButton *StylePage::option(QButtonGroup *group, const char *name, const QString &caption,
                                int code, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // The id is what the group's idClicked signal reports for this button.
    group->addButton(button, code);
    return button;
}

void StylePage::setPreviewView(BrowserView *view)
{
    m_view = view;
    if (!view)
        return;
    QWidget *widget = view->widget();
    widget->setObjectName(QStringLiteral("WebBrowser1"));
    widget->setParent(m_viewFrame);
    widget->setMinimumSize(160, 80);
    // The cast relies on the frame's layout being the QGridLayout made in the constructor. The
    // view spans rows 0 to 3 of column 1, beside the options and their stretch row.
    static_cast<QGridLayout *>(m_viewFrame->layout())->addWidget(widget, 0, 1, 4, 1);
    widget->show();
    // Loads the preview sentence at once, so the frame never shows an empty view.
    showPreviewPage();
}

void StylePage::showTitleLength(const QString &text, bool isNumber, int length)
{
    if (isNumber) {
        // Blocking stops valueChanged from replacing the given text with the number, so text that
        // is not a number is still shown as read.
        const QSignalBlocker quiet(spinner);
        spinner->setValue(-length);
    }
    // When isNumber is false the spinner keeps its previous value.
    titleLength->setText(text);
}

void StylePage::positionChosen(int code)
{
    const bool onTop = code == 1;
    // Chosen first: a disabled option takes no click.
    if (!onTop)
        tabStyle->button(1)->click();
    // The click emits idClicked, so styleChosen(1) updates the preview before the options are
    // disabled; choosing top enables them all again.
    for (QAbstractButton *styleOption : tabStyle->buttons())
        styleOption->setEnabled(onTop);
}

void StylePage::styleChosen(int code)
{
    preview->setTabStyle(static_cast<TabStyle>(code));
    // A new style can change tab widths, so the automatic widths are worked out again.
    fitWidths();
}

void StylePage::fitWidths()
{
    preview->fitTabWidths(autoWidth->isChecked());
}

void StylePage::showPreviewPage()
{
    if (!m_view)
        return;
    // Without a view nothing happens; every style change reloads the preview through here.
    m_view->Navigate(previewAddress());
}

void StylePage::flatScrollBars()
{
    // The border box is visible only while flat bars are chosen.
    border->setVisible(true);
    if (!m_view)
        return;
    m_view->setTheaterMode(true);
    showPreviewPage();
    // The border is applied after the delay so it lands on the reloaded page; the timer is tied to
    // the page and dropped if the page is deleted.
    if (border->isChecked())
        QTimer::singleShot(kBorderDelayMs, this, &StylePage::applyBorder);
}

void StylePage::normalScrollBars()
{
    border->setVisible(false);
    if (!m_view)
        return;
    m_view->setTheaterMode(false);
    showPreviewPage();
}

void StylePage::borderClicked()
{
    if (border->isChecked()) {
        // Checking the box applies the border at once, without a reload.
        applyBorder();
        return;
    }
    if (!m_view)
        return;
    // Unchecking the box reloads the page in flat mode and applies no border.
    m_view->setTheaterMode(true);
    showPreviewPage();
}

void StylePage::applyBorder()
{
    // Checked again because this also runs from the timer, when the view or the box may have
    // changed in the meantime.
    if (!m_view || !border->isChecked())
        return;
    BodyBorder style;
    // The colours are taken from the page's palette at the moment of applying, so they follow the
    // current colours.
    style.topLeft = palette().color(QPalette::Dark);
    style.bottomRight = palette().color(QPalette::Light);
    style.width = 1;
    m_view->setBodyBorder(style);
}

bool StylePage::eventFilter(QObject *watched, QEvent *event)
{
    // The automatic width shares the strip's width, known once it is laid out.
    if (watched == preview && event->type() == QEvent::Resize && autoWidth->isChecked())
        QTimer::singleShot(0, this, &StylePage::fitWidths);
    // The event is only watched and never consumed, so the strip still handles its own resize.
    return QWidget::eventFilter(watched, event);
}
