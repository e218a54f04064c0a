#pragma once
// Helpers of the INI tests: readable failure messages for texts and bytes
// (line ends and bytes outside ASCII escaped), and test names for tables of
// cases that carry a `name`.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            *os << "\\r";
        else if (c == '\n')
            *os << "\\n";
        else if (byte < 0x20 || byte >= 0x7f)
            *os << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
        else
            *os << c;
    }
    *os << '"';
}

inline void PrintTo(const QString &text, std::ostream *os)
{
    PrintTo(text.toUtf8(), os);
}

struct CaseName
{
    template <class Case> std::string operator()(const testing::TestParamInfo<Case> &param) const
    {
        return param.param.name;
    }
};
