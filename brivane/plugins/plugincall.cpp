/*
 * Calls a plug-in object's public method or slot, chosen by name and argument count, and reads or
 * writes its declared properties, all through the object's meta-object. For a call, each QVariant
 * argument is converted to the declared parameter type and held in local storage that the
 * invocation points into. After a successful call, values of non-const reference parameters are
 * copied back into the caller's list. Property writes use the same conversion. Any failure,
 * including an exception thrown by the plug-in, becomes an empty result or false.
 */
#include "brivane/plugins/plugincall.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaxArguments = 10; // what QMetaMethod::invoke takes

bool isInteger(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

std::optional<QVariant> convertTo(const QVariant &value, QMetaType type)
{
    // A parameter or property type that Qt does not know by name is invalid, and no conversion is
    // attempted.
    if (!type.isValid())
        return std::nullopt;
    QVariant converted = value;
    const int from = value.metaType().id();
    // std::llround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3 before the
    // conversion to the exact integer type below.
    if (isInteger(type) && (from == QMetaType::Double || from == QMetaType::Float))
        converted = QVariant(static_cast<qlonglong>(std::llround(value.toDouble())));
    // The conversion is skipped when the value already has the target type; a failed conversion
    // rejects the whole call.
    if (converted.metaType() != type && !converted.convert(type))
        return std::nullopt;
    return converted;
}

// "int&" -> "int", "const QString&" -> "QString"; byReference tells which.
QMetaType declaredType(QByteArray name, bool &byReference)
{
    // The flag is worked out before the name is stripped: "int&" counts as by reference, "const
    // int&" does not.
    byReference = name.endsWith('&') && !name.startsWith("const ");
    if (name.endsWith('&'))
        name.chop(1);
    if (name.startsWith("const "))
        name.remove(0, 6);
    return QMetaType::fromName(name);
}

std::optional<QMetaMethod> findMethod(const QObject *object, const char *name, qsizetype count)
{
    const QMetaObject *meta = object->metaObject();
    // methodCount includes inherited methods. Among methods with the same name and parameter
    // count, the first one in meta-object order wins.
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.access() == QMetaMethod::Public && method.parameterCount() == count &&
            (method.methodType() == QMetaMethod::Method ||
             method.methodType() == QMetaMethod::Slot) &&
            method.name() == name)
            return method;
    }
    return std::nullopt;
}

} // namespace

namespace PlugInCall {

std::optional<QVariant> invoke(QObject *object, const char *method, QVariantList &arguments)
{
    if (!object || arguments.size() > kMaxArguments)
        return std::nullopt;
    const std::optional<QMetaMethod> found = findMethod(object, method, arguments.size());
    if (!found)
        return std::nullopt;

    // The values the plug-in sees live here for the whole call, so references
    // point into them and are read back afterwards.
    std::vector<QVariant> values;
    std::vector<bool> byReference;
    // The reservation keeps push_back from reallocating, because `passed` holds pointers into
    // these QVariants' data; a reallocation would leave those pointers dangling.
    values.reserve(arguments.size());
    // Slots beyond the argument count keep a default-constructed QGenericArgument, which invoke
    // treats as no argument.
    std::array<QGenericArgument, kMaxArguments> passed{};
    const QList<QByteArray> typeNames = found->parameterTypes();
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        bool reference = false;
        const QMetaType type = declaredType(typeNames.at(index), reference);
        std::optional<QVariant> value = convertTo(arguments.at(index), type);
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
        byReference.push_back(reference);
        passed[static_cast<size_t>(index)] =
            QGenericArgument(typeNames.at(index).constData(), values.back().data());
    }

    QVariant result;
    QGenericReturnArgument returned;
    // A non-void method gets a default value of its return type to write into; for void the result
    // stays an invalid QVariant.
    if (found->returnMetaType().id() != QMetaType::Void) {
        result = QVariant(found->returnMetaType());
        returned = QGenericReturnArgument(found->typeName(), result.data());
    }
    bool invoked = false;
    try {
        invoked = found->invoke(object, Qt::DirectConnection, returned, passed[0], passed[1],
                                passed[2], passed[3], passed[4], passed[5], passed[6], passed[7],
                                passed[8], passed[9]);
    } catch (...) {
        invoked = false;
    }
    if (!invoked)
        return std::nullopt;
    // Write-back happens only after a successful call. The caller's argument receives the
    // converted value, so its type becomes the declared parameter type.
    for (size_t index = 0; index < values.size(); ++index)
        if (byReference[index])
            arguments[static_cast<qsizetype>(index)] = values[index];
    return result;
}

std::optional<QVariant> invoke(QObject *object, const char *method)
{
    // The empty list is local, so there is never anything to write back.
    QVariantList none;
    return invoke(object, method, none);
}

bool setProperty(QObject *object, const char *name, const QVariant &value)
{
    if (!object)
        return false;
    const int index = object->metaObject()->indexOfProperty(name);
    if (index < 0)
        return false;
    const QMetaProperty declared = object->metaObject()->property(index);
    const std::optional<QVariant> converted = convertTo(value, declared.metaType());
    // A property that is read-only or a value that does not convert fails before any write is
    // attempted.
    if (!declared.isWritable() || !converted)
        return false;
    try {
        return declared.write(object, *converted);
    } catch (...) {
        return false;
    }
}

std::optional<QVariant> property(const QObject *object, const char *name)
{
    if (!object)
        return std::nullopt;
    const int index = object->metaObject()->indexOfProperty(name);
    if (index < 0)
        return std::nullopt;
    try {
        QVariant value = object->metaObject()->property(index).read(object);
        // A read that yields an invalid QVariant counts as no result.
        if (!value.isValid())
            return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace PlugInCall
