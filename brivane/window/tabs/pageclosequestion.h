#pragma once
// Asks pages, one after the other, whether they may be closed (each page's
// unload handlers run and may ask "leave this page?"), so that closing a tab,
// Close All and the program's close ask each such page once, and the first
// page whose user chose to stay stops the whole close.

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

class BrowserView;

class PageCloseQuestion : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(bool agreed)>;

    explicit PageCloseQuestion(QObject *parent = nullptr);

    // Asks the views in order; done(true) once every one agreed (a view that
    // is destroyed meanwhile agrees), done(false) at the first that refused.
    // done may run before ask returns. While a question is under way a new
    // one is refused: ask returns false and done never runs.
    bool ask(const QList<BrowserView *> &views, Done done);
    bool isAsking() const { return m_asking; }

private:
    void askNext();
    void answered(bool agreed);

    QList<QPointer<BrowserView>> m_pending;
    Done m_done;
    QMetaObject::Connection m_answer;
    QMetaObject::Connection m_gone;
    bool m_asking = false;
};
