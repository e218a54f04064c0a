#pragma once
// The options' "Porxy" page ZPorxy: the proxy servers of the Proxy menu as
// "host:port" entries of ListPorxy. An entry needs both the address and the
// port; after Add the address field is emptied and the port kept.

#include <QWidget>

class QLineEdit;
class QListWidget;

class ProxyPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProxyPage(QWidget *parent = nullptr);

    QStringList proxies() const;
    void setProxies(const QStringList &proxies);
    QLineEdit *address() const { return m_address; }
    QLineEdit *port() const { return m_port; }
    QListWidget *list() const { return m_list; }

    void Add();
    void Delete();
    void Up();
    void Down();

private:
    void move(int step);

    QListWidget *m_list;
    QLineEdit *m_address;
    QLineEdit *m_port;
};
