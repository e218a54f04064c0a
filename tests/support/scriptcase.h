#pragma once
// A case of a script table: steps written as one short string, and the state
// they must leave as another (a strip or slot list in its one-line form).

#include <ostream>

struct ScriptCase
{
    const char *script;
    const char *expected;
};

// Test listings name a case by its script.
inline void PrintTo(const ScriptCase &c, std::ostream *os)
{
    *os << '"' << c.script << '"';
}
