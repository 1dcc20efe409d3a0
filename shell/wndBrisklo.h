#pragma once

#include <QMainWindow>

class wndBrisklo : public QMainWindow
{
    Q_OBJECT

public:
    explicit wndBrisklo(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
};
