#pragma once

#include <QString>
#include <QTemporaryDir>

// A private home for one test program: HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR, the state folder
// (XDG_STATE_HOME, LOCALAPPDATA) and the settings store all point into a temporary folder that
// is removed afterwards. Create it before anything reads a setting (first thing in
// initTestCase()).
class TestEnvironment
{
public:
    // Whether the program starts as on its first run (Options shown first) or as it does ever
    // after.
    enum class Start { FirstRun, PastFirstRun };

    explicit TestEnvironment(Start start = Start::FirstRun);

    QString home() const { return root.path(); }
    QString configHome() const;
    QString stateHome() const;
    // Removes every stored setting, as on a machine where the program never ran.
    void clearSettings() const;

private:
    QTemporaryDir root;
};
