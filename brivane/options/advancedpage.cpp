/*
 * Builds the Advanced options page as five group boxes stacked top to bottom, holding the check
 * boxes and line edits it exposes as public members. The captions are English literals that the
 * language walk replaces; line edits and all tooltips here are left alone by it.
 */
#include "brivane/options/advancedpage.h"
#include "brivane/options/taborder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Creates a check box under `parent`, named by the Latin-1 literal `name`.
QCheckBox *checkBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

AdvancedPage::AdvancedPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZAdvanced"));

    auto *tabs = new QGroupBox(QStringLiteral("Tabs"), this);
    alwaysNewTab = checkBox("CheckAwayNewTab", QStringLiteral("Always open new browser Tab"), tabs);
    activateNewTab =
        checkBox("CheckAminTab", QStringLiteral("Automatically activete new Tab"), tabs);
    closeAllForGroup =
        checkBox("CheckCloseAll", QStringLiteral("Close all tab when open Group"), tabs);
    doubleClickClose =
        checkBox("DoubleClickCheck", QStringLiteral("Double click tab close this page"), tabs);
    auto *keyNote = new QLabel(
        QStringLiteral(
            "You can press Ctrl+Alt+Enter at AddressBar open URL without open New Browser"),
        tabs);
    // Two check boxes per row, with the key note spanning both columns of the third row.
    auto *tabsLayout = new QGridLayout(tabs);
    tabsLayout->addWidget(alwaysNewTab, 0, 0);
    tabsLayout->addWidget(activateNewTab, 0, 1);
    tabsLayout->addWidget(closeAllForGroup, 1, 0);
    tabsLayout->addWidget(doubleClickClose, 1, 1);
    tabsLayout->addWidget(keyNote, 2, 0, 1, 2);

    auto *undo = new QGroupBox(QStringLiteral("Close Undo"), this);
    closeUndo = checkBox("CheckUndo", QStringLiteral("Close Undo Funtion"), undo);
    auto *undoLayout = new QVBoxLayout(undo);
    undoLayout->addWidget(closeUndo);

    auto *completion = new QGroupBox(QStringLiteral("Domain Completion"), this);
    // The language walk replaces a group box's title only, so this tooltip and the fields'
    // tooltips keep this text in every language.
    completion->setToolTip(QStringLiteral("设置启动时自动进入的网址"));
    auto *completionLayout = new QGridLayout(completion);
    // Each key label's text, trailing spaces included, is the exact key the language walk looks
    // up.
    const QStringList keys{QStringLiteral("Ctrl+Enter = "), QStringLiteral("Shift+Enter= "),
                           QStringLiteral("Alt+Enter  = ")};
    // Row 0 names its fields Http1 and Com1, row 2 Http3 and Com3; each pair is appended to
    // affixes in that order.
    for (int row = 0; row < 3; ++row) {
        auto *http = new QLineEdit(completion);
        http->setObjectName(QStringLiteral("Http%1").arg(row + 1));
        auto *com = new QLineEdit(completion);
        com->setObjectName(QStringLiteral("Com%1").arg(row + 1));
        for (QLineEdit *field : {http, com})
            field->setToolTip(QStringLiteral("详细请看帮助"));
        affixes << http << com;
        completionLayout->addWidget(new QLabel(keys.at(row), completion), row, 0);
        completionLayout->addWidget(http, row, 1);
        completionLayout->addWidget(new QLabel(QStringLiteral("+ Address +"), completion), row, 2);
        completionLayout->addWidget(com, row, 3);
    }
    // Extra width goes to the Http and Com columns in a 2:1 ratio; the key labels and "+ Address
    // +" stay at their natural width.
    completionLayout->setColumnStretch(1, 2);
    completionLayout->setColumnStretch(3, 1);

    auto *title = new QGroupBox(QStringLiteral("Tile"), this);
    tile = new QLineEdit(title);
    tile->setObjectName(QStringLiteral("TextTile"));
    auto *tileLabel = new QLabel(QStringLiteral("Application Tile:"), title);
    tileLabel->setBuddy(tile);
    // Joined before any lookup, so a translation is keyed by the whole sentence, quotes included.
    auto *tileNote = new QLabel(QStringLiteral("The Vodevo need browser tile is ") +
                                    QStringLiteral("\"Internet Explorer\""),
                                title);
    auto *titleLayout = new QGridLayout(title);
    titleLayout->addWidget(tileLabel, 0, 0);
    titleLayout->addWidget(tile, 0, 1);
    titleLayout->addWidget(tileNote, 1, 0, 1, 2);

    auto *engine = new QGroupBox(QStringLiteral("Pages"), this);
    oneRenderer =
        checkBox("CheckOneRenderer", QStringLiteral("One renderer process per site"), engine);
    auto *engineNote =
        new QLabel(QStringLiteral("Takes effect at the next start of Brivane"), engine);
    auto *engineLayout = new QVBoxLayout(engine);
    engineLayout->addWidget(oneRenderer);
    engineLayout->addWidget(engineNote);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(undo);
    layout->addWidget(completion);
    layout->addWidget(title);
    layout->addWidget(engine);
    // The stretch keeps the groups at their natural heights at the top and takes any extra height
    // below them.
    layout->addStretch(1);

    // The list handed to chainTabOrder: the five tab and undo check boxes, the six affixes in
    // stored order, then the title field and the renderer box; labels and group boxes are left
    // out.
    QList<QWidget *> order{alwaysNewTab, activateNewTab, closeAllForGroup, doubleClickClose,
                           closeUndo};
    for (QLineEdit *field : affixes)
        order << field;
    order << tile << oneRenderer;
    chainTabOrder(order);
}
