#include <QApplication>
#include <QLabel>

#ifndef TQ_NO_MAIN
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tarvelo AVIF: the application shell is not built yet."));
    label.resize(480, 120);
    label.show();
    return app.exec();
}
#endif
