/*
 * Starts a program, waits for its end and collects its exit code and both outputs.
 */
#include "tests/common/CommandRun.h"

#include <QProcess>

CommandRun runCommand(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CommandRun run;
    // A program that cannot be started ends here too, with exitCode still -1 and the texts empty.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.rawOut = process.readAllStandardOutput();
    run.out = QString::fromUtf8(run.rawOut);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
