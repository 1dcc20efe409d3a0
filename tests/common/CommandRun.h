#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a program printed and how it ended; exitCode is -1 when it crashed or did not finish
// within a minute.
struct CommandRun
{
    int exitCode = -1;
    QString out;
    QByteArray rawOut; // out as the program wrote it
    QString err;
};

// Runs a program to its end, by default in the test's own environment.
CommandRun
runCommand(const QString &program, const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
