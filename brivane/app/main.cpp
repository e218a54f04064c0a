#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Brivane"));
    label.setObjectName(QStringLiteral("AMain"));
    label.show();
    return QApplication::exec();
}
