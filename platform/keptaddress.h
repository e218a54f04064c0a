#pragma once
// The address a view names in the list of pages to reopen. A page asked for
// is kept from the request on, although the view still shows the page before
// it (or the blank page) until the server answers, and a load that fails or
// is stopped keeps it too: a crash or a kill in that time must not lose it.
// It gives way once a page of another address takes its place (a redirect,
// a link, history), when the blank page is asked for, or when the request is
// cancelled before anything loads. Without a request the address shown counts.

#include <QString>
#include <QUrl>

class KeptAddress
{
public:
    // The view was asked to open this address; the blank page counts as no request.
    void requested(const QUrl &url);
    // The view's page now has this address. The blank page does not count:
    // the blank page a view starts with may arrive after the view has been
    // asked for a real address.
    void committed(const QUrl &url);
    // A navigation to this address was cancelled before anything loaded.
    void cancelled(const QUrl &url);

    // What the page list names, given the address the view shows now.
    QString keep(const QString &shown) const;
    bool pending() const { return !m_requested.isEmpty(); }

private:
    QUrl m_requested;
};
