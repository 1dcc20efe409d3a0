#pragma once

#include <QCommandLineParser>
#include <QStringList>

// What brisklo-clean was asked to do.
struct CleanOptions
{
    bool dryRun = false;
    bool list = false;
    bool nullSeparated = false; // --list as raw bytes, each path ended by NUL
    bool json = false;
    bool preserveRoot = true;
    bool listDrives = false;
    bool allDrives = false;
    bool forceRule = false;  // a rule that matches every name is accepted
    bool rulesGiven = false; // otherwise the stored rules apply
    QList<QByteArray> rules; // exactly as given
    QStringList ruleSets;    // the names given to --rules-for, each a known set
    QList<QByteArray> paths; // exactly as given
};

// Reads brisklo-clean's command line.
class CleanCommandLine
{
public:
    enum class Outcome { Run, Help, Version, UsageError };

    CleanCommandLine();
    // arguments: each byte of the command line as one Latin-1 character, so that a PATH keeps
    // its exact bytes whatever their encoding.
    Outcome parse(const QStringList &arguments);

    const CleanOptions &options() const { return parsed; }
    // Why the command line was refused, for a usage error.
    QString error() const { return errorText; }
    QString usage() const;

private:
    QCommandLineParser parser;
    QCommandLineOption dryRunOption;
    QCommandLineOption ruleOption;
    QCommandLineOption forceRuleOption;
    QCommandLineOption ruleSetOption;
    QCommandLineOption listOption;
    QCommandLineOption nullOption;
    QCommandLineOption jsonOption;
    QCommandLineOption noPreserveRootOption;
    QCommandLineOption listDrivesOption;
    QCommandLineOption allDrivesOption;
    QCommandLineOption helpOption;
    QCommandLineOption versionOption;
    CleanOptions parsed;
    QString errorText;
};
