#include "shell/wndBrisklo.h"

wndBrisklo::wndBrisklo(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{}
