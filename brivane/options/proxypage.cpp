/*
 * Builds the proxy page and edits its list in place. The page never touches the store itself: its
 * list is handed in and out through setProxies() and proxies(). Add joins the two fields through
 * OptionsLists::proxyEntry. Up and Down ask OptionsLists::moveTarget for the destination row
 * before they move the item.
 */
#include "brivane/options/proxypage.h"
#include "brivane/options/taborder.h"

#include "brivane/options/flatbutton.h"
#include "brivane/options/optionslists.h"
#include "brivane/options/settingcontrols.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ProxyPage::ProxyPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZPorxy"));
    auto *frame = new QGroupBox(QStringLiteral("HTTP Porxy"), this);
    m_list = new QListWidget(frame);
    m_list->setObjectName(QStringLiteral("ListPorxy"));
    auto *addressLabel = new QLabel(QStringLiteral("IP address:"), frame);
    m_address = new QLineEdit(frame);
    m_address->setObjectName(QStringLiteral("TextIPAddress"));
    m_address->setMaxLength(15);
    addressLabel->setBuddy(m_address);
    auto *portLabel = new QLabel(QStringLiteral("Port:"), frame);
    // The port starts at 80, the HTTP default. Add leaves the port in place, so several hosts can
    // share it.
    m_port = new QLineEdit(QStringLiteral("80"), frame);
    m_port->setObjectName(QStringLiteral("TextPort"));
    m_port->setMaxLength(5);
    portLabel->setBuddy(m_port);
    auto *add = flatButton(QStringLiteral("PorxyAddButton"), QStringLiteral("Add"), frame);
    auto *up = flatButton(QStringLiteral("PorxyUpButton"), QStringLiteral("Up"), frame);
    auto *down = flatButton(QStringLiteral("PorxyDownButton"), QStringLiteral("Down"), frame);
    auto *remove = flatButton(QStringLiteral("PorxyDelButton"), QStringLiteral("Delete"), frame);
    auto *note = new QLabel(
        QStringLiteral("Porxy will be displayed in the Toolbar and Options menu"), frame);

    auto *grid = new QGridLayout(frame);
    grid->addWidget(addressLabel, 0, 0);
    grid->addWidget(m_address, 0, 1);
    grid->addWidget(portLabel, 0, 2);
    grid->addWidget(m_port, 0, 3);
    grid->addWidget(add, 0, 4);
    // The list spans four rows under the input line, beside Up, Down and Delete. The note runs
    // across all five columns below it.
    grid->addWidget(m_list, 1, 0, 4, 4);
    grid->addWidget(up, 1, 4);
    grid->addWidget(down, 2, 4);
    grid->addWidget(remove, 3, 4);
    grid->addWidget(note, 5, 0, 1, 5);
    grid->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    connect(add, &QPushButton::clicked, this, &ProxyPage::Add);
    // Enter in either field presses Add rather than the dialog's OK.
    for (QLineEdit *field : {m_address, m_port})
        SettingControls::enterPresses(field, add);
    connect(up, &QPushButton::clicked, this, &ProxyPage::Up);
    connect(down, &QPushButton::clicked, this, &ProxyPage::Down);
    connect(remove, &QPushButton::clicked, this, &ProxyPage::Delete);
    // Tab follows the order of entry: the two fields and Add, then the list and its buttons.
    chainTabOrder({m_address, m_port, add, m_list, up, down, remove});
}

QStringList ProxyPage::proxies() const
{
    QStringList entries;
    for (int row = 0; row < m_list->count(); ++row)
        entries.append(m_list->item(row)->text());
    return entries;
}

void ProxyPage::setProxies(const QStringList &proxies)
{
    m_list->clear();
    m_list->addItems(proxies);
}

void ProxyPage::Add()
{
    const std::optional<QString> entry =
        OptionsLists::proxyEntry(m_address->text(), m_port->text());
    // An empty address or port adds nothing and leaves both fields as typed.
    if (!entry)
        return;
    m_list->addItem(*entry);
    m_address->clear();
}

void ProxyPage::Delete()
{
    const int row = m_list->currentRow();
    if (row >= 0)
        delete m_list->takeItem(row);
}

void ProxyPage::Up()
{
    move(-1);
}

void ProxyPage::Down()
{
    move(1);
}

void ProxyPage::move(int step)
{
    const int row = m_list->currentRow();
    // moveTarget checks the bounds on the current texts. With entries A, B and C and C current,
    // Down finds no target and nothing moves, while Up gives row 1.
    const std::optional<int> target = OptionsLists::moveTarget(proxies(), row, step);
    if (!target)
        return;
    // takeItem removes the row before it is inserted again, so inserting at the target index puts
    // the item exactly there. setCurrentRow keeps it selected for the next Up or Down.
    m_list->insertItem(*target, m_list->takeItem(row));
    m_list->setCurrentRow(*target);
}
