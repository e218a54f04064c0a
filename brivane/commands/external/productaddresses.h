#pragma once
// The product's own addresses on the web: its site, the support mailboxes of
// the Help menu, the web mail inbox, and the mailto addresses built from them.

#include <QString>
#include <QUrl>

namespace ProductAddresses {

// The product's web site (Help's "&Home Page", the download managers' referrer).
QString webSite();
// The inbox page of the web mail service, opened instead of a mail program
// named after that service.
QString webMailInbox();

enum class Mailbox { Support, BugReport, Cooperative, Others };
QString mailbox(Mailbox which);

// "Version_" + major + "." + minor + revision, from a version "1.2.3".
QString versionSubject(const QString &version);

// A new message to `to` (may be empty) with `subject`, which is
// percent-encoded whole: an "&", "#" or "?" in it stays part of the subject.
QUrl mailto(const QString &to, const QString &subject);

// The subject of "Send Link by Email": the page's title and its address.
QString linkSubject(const QString &title, const QString &address);

} // namespace ProductAddresses
