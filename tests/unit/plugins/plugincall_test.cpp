// Calls by name: conversion to the declared types, by-reference arguments
// written back, and failures that leave the caller's side untouched.

#include "brivane/plugins/plugincall.h"

#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The methods are Q_INVOKABLE, so they can be reached by name through the meta-object. Handle is a
// writable property, while ReadOnly has only a READ accessor.
class Callee : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Handle MEMBER Handle)
    Q_PROPERTY(QString ReadOnly READ readOnly)
public:
    // Records the values received in seen and changes both references, so a test can tell what
    // came in and what went back.
    Q_INVOKABLE void sizes(int &width, int &height)
    {
        seen = QStringLiteral("%1 %2").arg(width).arg(height);
        width += 1;
        height = -height;
    }
    // Takes a double by reference, so an integer argument must be converted to reach it.
    Q_INVOKABLE void wide(double &left) { seen = QString::number(left); }
    // Changes its by-reference argument and returns a different string, so the result and the
    // write-back can be checked separately.
    Q_INVOKABLE QString text(QString &value)
    {
        const QString before = value;
        value = QStringLiteral("changed");
        return before + QStringLiteral("!");
    }
    // Overwrites only its own copy, so the caller's list must keep 5.
    Q_INVOKABLE int byValue(int number)
    {
        number = 0;
        return number;
    }
    // The exception leaves the invoked method, and invoke is expected to report a failure rather
    // than pass the exception on.
    Q_INVOKABLE void thrower() { throw std::runtime_error("inside the plug-in"); }
    QString readOnly() const { return QStringLiteral("fixed"); }

    int Handle = 0;
    QString seen;
};

TEST(PlugInCall, NumbersReachTheDeclaredTypeRoundedAndComeBackByReference)
{
    Callee callee;
    // 2759.6 rounds up, 4500.4 down, -0.5 away from zero: what a plug-in
    // declaring integers receives from the host's floats.
    QVariantList sizes{2759.6f, 4500.4f};
    ASSERT_TRUE(PlugInCall::invoke(&callee, "sizes", sizes));
    EXPECT_EQ(callee.seen, QStringLiteral("2760 4500"));
    // After the call, width is 2760 + 1 = 2761 and height is negated to -4500, and both are
    // written back into the list.
    EXPECT_EQ(sizes.at(0).toInt(), 2761);
    EXPECT_EQ(sizes.at(1).toInt(), -4500);

    QVariantList half{-0.5, 1};
    ASSERT_TRUE(PlugInCall::invoke(&callee, "sizes", half));
    // The integer 1 reaches the int parameter unchanged.
    EXPECT_EQ(callee.seen, QStringLiteral("-1 1"));

    // The int 7 arrives as the double 7.0, which QString::number prints as "7".
    QVariantList asDouble{7};
    ASSERT_TRUE(PlugInCall::invoke(&callee, "wide", asDouble));
    EXPECT_EQ(callee.seen, QStringLiteral("7"));
}

TEST(PlugInCall, TextByReferenceAndResult)
{
    Callee callee;
    QVariantList text{QStringLiteral("abc")};
    // The optional holds the method's return value, and it is empty on failure.
    const std::optional<QVariant> result = PlugInCall::invoke(&callee, "text", text);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->toString(), QStringLiteral("abc!"));
    EXPECT_EQ(text.at(0).toString(), QStringLiteral("changed"));

    QVariantList number{5};
    EXPECT_EQ(PlugInCall::invoke(&callee, "byValue", number)->toInt(), 0);
    EXPECT_EQ(number.at(0).toInt(), 5) << "a by-value argument is never written back";
}

// An unknown method, too few arguments, a string where a number is declared, an exception and a
// null object all give an empty optional.
TEST(PlugInCall, FailuresGiveNothingAndChangeNothing)
{
    Callee callee;
    QVariantList sizes{1, 2};
    QVariantList tooFew{1};
    QVariantList notANumber{QStringLiteral("wide"), 2};
    EXPECT_FALSE(PlugInCall::invoke(&callee, "missing"));
    EXPECT_FALSE(PlugInCall::invoke(&callee, "sizes", tooFew));
    EXPECT_FALSE(PlugInCall::invoke(&callee, "sizes", notANumber));
    EXPECT_FALSE(PlugInCall::invoke(&callee, "thrower"));
    EXPECT_FALSE(PlugInCall::invoke(nullptr, "sizes", sizes));
    // sizes went only to the null-object call, and it comes back unchanged.
    EXPECT_EQ(sizes, (QVariantList{1, 2}));
    // seen stays empty, so sizes never ran on the bad arguments.
    EXPECT_TRUE(callee.seen.isEmpty());
}

TEST(PlugInCall, OnlyDeclaredWritablePropertiesAreWritten)
{
    Callee callee;
    // The qlonglong is converted to the int property's type.
    EXPECT_TRUE(PlugInCall::setProperty(&callee, "Handle", qlonglong(4242)));
    EXPECT_EQ(callee.Handle, 4242);
    EXPECT_EQ(PlugInCall::property(&callee, "Handle")->toInt(), 4242);

    // ReadOnly has no WRITE accessor, so the write is refused and the value stays "fixed".
    EXPECT_FALSE(PlugInCall::setProperty(&callee, "ReadOnly", QStringLiteral("x")));
    EXPECT_EQ(PlugInCall::property(&callee, "ReadOnly")->toString(), QStringLiteral("fixed"));

    // An undeclared name must not turn into a dynamic property that a later
    // read would then find.
    EXPECT_FALSE(PlugInCall::setProperty(&callee, "BrivaneCommand", QStringLiteral("OpenURL")));
    EXPECT_FALSE(PlugInCall::property(&callee, "BrivaneCommand"));
    EXPECT_TRUE(callee.dynamicPropertyNames().isEmpty());
    EXPECT_FALSE(PlugInCall::property(nullptr, "Handle"));
}

} // namespace

#include "plugincall_test.moc"
