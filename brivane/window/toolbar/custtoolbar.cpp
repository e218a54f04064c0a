/*
 * Lets the user move toolbar buttons between a shown list and a hidden list and change the caption
 * mode and icon colour. fillTrees rebuilds both trees from the toolbar's live button set, and each
 * node carries its table position in the item data. Delete, Add and Restore edit a copy of that
 * set, push it back to the toolbar, refill, reselect and save. The combo and check box instead
 * call the rebuild callback and write their own values. m_loading stays true until the constructor
 * ends, so filling the combo neither rebuilds nor writes.
 */
#include "brivane/window/toolbar/custtoolbar.h"

#include "brivane/commands/toolbarbuttons.h"
#include "brivane/language/uilanguage.h"
#include "brivane/options/flatbutton.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/toolbar/standardtoolbar.h"
#include "brivane/window/toolbar/toolbarbuttonset.h"
#include "brivane/window/toolbar/toolbaricons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Item data role that holds the button's table position, read back by positionOf.
constexpr int kPositionRole = Qt::UserRole;

QTreeWidget *createTree(const QString &name, QWidget *parent)
{
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setIconSize(QSize(16, 16));
    return tree;
}

int positionOf(const QTreeWidgetItem *node)
{
    // A null node yields 0, a position that ToolbarButtonSet::setHidden ignores.
    return node ? node->data(0, kPositionRole).toInt() : 0;
}

void selectRow(QTreeWidget *tree, int row)
{
    if (tree->topLevelItemCount() == 0)
        return;
    // Clamping lands on the last row when the old row no longer exists; e.g. row 5 in a tree now
    // holding 5 rows selects row 4.
    tree->setCurrentItem(tree->topLevelItem(std::clamp(row, 0, tree->topLevelItemCount() - 1)));
}

} // namespace

CustToolbar::CustToolbar(SettingsStore &store, UiLanguage &language, StandardToolbar &toolbar,
                         std::function<void(const ToolbarStyle &)> rebuild,
                         std::function<void()> fitBand, QWidget *parent)
    : QDialog(parent), m_store(store), m_language(language), m_toolbar(toolbar),
      m_rebuild(std::move(rebuild)), m_fitBand(std::move(fitBand))
{
    setObjectName(QStringLiteral("CustToolbar"));
    setWindowTitle(QStringLiteral("Customize Toolbar"));
    setModal(false);

    auto *shownFrame = new QGroupBox(QStringLiteral("Toolbar"), this);
    m_shown = createTree(QStringLiteral("TreeView1"), shownFrame);
    QPushButton *remove =
        flatButton(QStringLiteral("Command1"), QStringLiteral("Delete"), shownFrame);
    auto *shownLayout = new QVBoxLayout(shownFrame);
    shownLayout->addWidget(m_shown);
    shownLayout->addWidget(remove);

    auto *hiddenFrame = new QGroupBox(QStringLiteral("Delete ICO"), this);
    m_hidden = createTree(QStringLiteral("TreeView2"), hiddenFrame);
    QPushButton *add = flatButton(QStringLiteral("Command2"), QStringLiteral("Add"), hiddenFrame);
    auto *hiddenLayout = new QVBoxLayout(hiddenFrame);
    hiddenLayout->addWidget(m_hidden);
    hiddenLayout->addWidget(add);

    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("Combo1"));
    m_colour = new QCheckBox(QStringLiteral("Color ICO"), this);
    m_colour->setObjectName(QStringLiteral("CheckColor"));
    QPushButton *close = flatButton(QStringLiteral("Command3"), QStringLiteral("Close"), this);
    QPushButton *restore = flatButton(QStringLiteral("Command4"), QStringLiteral("Restore"), this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(shownFrame, 0, 0);
    layout->addWidget(hiddenFrame, 0, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_mode);
    bottom->addWidget(m_colour);
    bottom->addStretch(1);
    bottom->addWidget(restore);
    bottom->addWidget(close);
    layout->addLayout(bottom, 1, 0, 1, 2);

    connect(remove, &QPushButton::clicked, this, &CustToolbar::Delete);
    connect(add, &QPushButton::clicked, this, &CustToolbar::Add);
    connect(m_shown, &QTreeWidget::itemDoubleClicked, this, &CustToolbar::Delete);
    connect(m_hidden, &QTreeWidget::itemDoubleClicked, this, &CustToolbar::Add);
    connect(restore, &QPushButton::clicked, this, &CustToolbar::Restore);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_colour, &QCheckBox::clicked, this, &CustToolbar::colourClicked);
    connect(m_mode, &QComboBox::currentIndexChanged, this, &CustToolbar::textModeChanged);

    // Load.
    m_colour->setChecked(m_store.ReadNumber(Settings::Root, QStringLiteral("Color")).is(1));
    fillTrees();
    // Adding the first item emits currentIndexChanged(0); m_loading is still true, so
    // textModeChanged ignores it.
    for (const char *mode : {"Show Text", "Right Text", "No Text"})
        m_mode->addItem(m_language.LangText(QString::fromLatin1(mode)));
    const NumberRead type = m_store.ReadNumber(Settings::ToolbarKey, QStringLiteral("Type"));
    // Only a stored Type of 0, 1 or 2 is used; a missing or out-of-range value falls back to 0
    // (Show Text), and this change is ignored as well.
    m_mode->setCurrentIndex(type.value && *type.value >= 0 && *type.value < 3 ? *type.value : 0);
    m_language.ApplyLanguage(this);
    // From here on, combo changes rebuild the toolbar and are written.
    m_loading = false;
}

void CustToolbar::fillTrees()
{
    m_shown->clear();
    m_hidden->clear();
    const ToolbarButtonSet set = m_toolbar.buttonSet();
    for (const ToolbarButton &entry : toolbarButtons()) {
        const bool separator = entry.kind == ToolbarButton::Kind::Separator;
        // Separators have no button of their own, so they show the translated separator
        // description and get no icon.
        const QString text = separator
                                 ? m_language.LangText(QString::fromLatin1(kSeparatorDescription))
                                 : m_toolbar.buttonAt(entry.position)->toolTip();
        // Both trees list rows in button-table order, so a row index is not a position; the
        // position travels in the item data.
        QTreeWidget *tree = set.isHidden(entry.position) ? m_hidden : m_shown;
        auto *node = new QTreeWidgetItem(tree, {text});
        node->setData(0, kPositionRole, entry.position);
        if (!separator)
            node->setIcon(0, ToolbarIcons::icon(entry.icon, true));
    }
}

void CustToolbar::Delete()
{
    QTreeWidgetItem *node = m_shown->currentItem();
    if (!node)
        return;
    // The row is taken before fillTrees destroys the items, so the selection can return to the
    // same place.
    const int row = m_shown->indexOfTopLevelItem(node);
    ToolbarButtonSet set = m_toolbar.buttonSet();
    set.setHidden(positionOf(node), true);
    m_toolbar.setButtonSet(set);
    fillTrees();
    selectRow(m_shown, row);
    selectRow(m_hidden, 0);
    // save also writes the combo's current index as Type along with the set.
    save();
}

void CustToolbar::Add()
{
    QTreeWidgetItem *node = m_hidden->currentItem();
    if (!node)
        return;
    const int shownRow =
        m_shown->currentItem() ? m_shown->indexOfTopLevelItem(m_shown->currentItem()) : 0;
    ToolbarButtonSet set = m_toolbar.buttonSet();
    set.setHidden(positionOf(node), false);
    m_toolbar.setButtonSet(set);
    fillTrees();
    selectRow(m_shown, 0);
    selectRow(m_hidden, shownRow);
    save();
}

void CustToolbar::Restore()
{
    // Visibility comes from the table's restore column; the text mode and colour stay as they are.
    m_toolbar.setButtonSet(ToolbarButtonSet::restored());
    fillTrees();
    selectRow(m_shown, 0);
    selectRow(m_hidden, 0);
    save();
}

void CustToolbar::save()
{
    // The set is read back from the toolbar, so what is saved is exactly what it shows.
    m_toolbar.buttonSet().save(m_store, m_mode->currentIndex());
}

void CustToolbar::colourClicked()
{
    // The colour flag goes to the root key, apart from the toolbar subkey that save rewrites.
    m_store.WriteNumber(Settings::Root, QStringLiteral("Color"), m_colour->isChecked() ? 1 : 0);
    // An index of -1 means an empty combo; then only the setting is written and nothing is
    // rebuilt.
    if (m_mode->currentIndex() >= 0)
        m_rebuild(ToolbarStyle::fromTextMode(m_mode->currentIndex(), m_colour->isChecked()));
}

void CustToolbar::textModeChanged(int index)
{
    if (m_loading || index < 0)
        return;
    m_rebuild(ToolbarStyle::fromTextMode(index, m_colour->isChecked()));
    // fitBand may be empty; it runs after the rebuild, so the band is sized for the new captions.
    if (m_fitBand)
        m_fitBand();
    m_store.CreateKey(Settings::ToolbarKey);
    // Only Type is written here, not the whole set as save writes it.
    m_store.WriteNumber(Settings::ToolbarKey, QStringLiteral("Type"), index);
}
