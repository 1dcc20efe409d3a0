#include "shell/wndBrisklo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    wndBrisklo window;
    window.show();
    return app.exec();
}
