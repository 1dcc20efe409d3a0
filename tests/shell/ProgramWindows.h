#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

// Every window of the program, by its class name, each as a user meets it: the main window,
// the dialogs it opens, and those of a cleanup over one folder target.
QStringList programWindowNames();
std::unique_ptr<QWidget> makeWindow(const QString &name);
