#pragma once
// Helpers of the language tests: a saved language index held in memory, a
// language file written into the test's program folder, readable texts in
// failure messages.

#include "brivane/language/languagecatalog.h"
#include "brivane/language/languagesetting.h"
#include "tests/support/testdirs.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Test names for tables of cases that carry a `name`.
struct CaseName
{
    template <class Case> std::string operator()(const testing::TestParamInfo<Case> &param) const
    {
        return param.param.name;
    }
};

// The "Language" setting; nothing stands for a value that cannot be read.
struct FakeLanguageSetting
{
    std::optional<qint32> value;
    QList<qint32> writes;

    LanguageSetting access()
    {
        return {[this] { return value; },
                [this](qint32 index) {
                    value = index;
                    writes.append(index);
                }};
    }
};

// Writes Language/<name> into the program folder of `dirs`; returns its path.
inline QString writeLanguageFile(const TestDirs &dirs, const QString &name,
                                 const QByteArray &content)
{
    return dirs.writeFile(QStringLiteral("home/Language/") + name, content);
}

// The catalog index of the language file with this name, -1 when it is not listed.
inline int catalogIndexOf(const LanguageCatalog &catalog, const QString &fileName)
{
    for (int i = 0; i < catalog.size(); ++i)
        if (catalog.at(i).path.endsWith(QLatin1Char('/') + fileName))
            return i;
    return -1;
}
