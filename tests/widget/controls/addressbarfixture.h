#pragma once
// An address bar in a shown, active window beside another field that can
// take the focus, over a store with the program's defaults, with its signals
// recorded.

#include "brivane/controls/addressbar.h"
#include "tests/unit/controls/addressstorefixture.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

class AddressBarFixture : public AddressStoreFixture
{
protected:
    AddressBarFixture()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(bar);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void focusBar()
    {
        bar->setFocus();
        EXPECT_TRUE(bar->hasFocus());
    }

    // Types into the focused bar as the user would.
    void type(const QString &text)
    {
        focusBar();
        QTest::keyClicks(bar, text);
    }

    QString firstSubmitted(const QSignalSpy &spy) const
    {
        return spy.isEmpty() ? QStringLiteral("(none)") : spy.first().first().toString();
    }

    QWidget window;
    AddressBar *bar = new AddressBar(store, &window);
    QLineEdit *other = new QLineEdit(&window);
    QSignalSpy submitted{bar, &AddressBar::addressSubmitted};
    QSignalSpy submittedToView{bar, &AddressBar::addressSubmittedToCurrentView};
    QSignalSpy chosen{bar, &AddressBar::listEntryChosen};
};
