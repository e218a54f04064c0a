#pragma once
// The page's properties: title, address, character encoding and size.

#include <QDialog>

class PagePropertiesDialog : public QDialog
{
    Q_OBJECT
public:
    PagePropertiesDialog(const QString &title, const QString &address, const QString &charset,
                         const QString &size, QWidget *parent = nullptr);
};
