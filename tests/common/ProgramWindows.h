#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

// Every window of the program by its class name, each as a user meets it: the main window, the
// dialogs, and the report, details and preview of a cleanup of one folder.
std::unique_ptr<QWidget> MakeProgramWindow(const QString &name);

// The names MakeProgramWindow knows, the main window first.
QStringList ProgramWindowNames();
