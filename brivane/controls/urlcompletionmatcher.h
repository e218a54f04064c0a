#pragma once
// Which known addresses to offer for what has been typed so far: those that
// begin with it, and those whose host begins with it once the scheme and a
// leading "www." are set aside ("exa" offers "http://www.example.com/").
// Letter case does not count; the known order is kept (newest first for the
// typed addresses), repeats and the typed text itself are left out.

#include <QString>
#include <QStringList>

class UrlCompletionMatcher
{
public:
    static QStringList matches(const QString &typed, const QStringList &known);

private:
    // The address without "scheme://" and a "www." after it.
    static QStringView hostAndPath(QStringView address);
};
