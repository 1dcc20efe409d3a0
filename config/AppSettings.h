#pragma once

#include <QSettings>
#include <QStringList>

// The program's settings store. Nothing is cached: every reader or writer creates its own
// short-lived AppSettings for one sequence of reads or writes, on whatever thread it runs.
class AppSettings : public QSettings
{
public:
    AppSettings();

    bool firstRun() const;
    void setFirstRun(bool on);
    bool runHidden() const;
    void setRunHidden(bool on);
    bool autoCleanup() const;
    void setAutoCleanup(bool on);
    bool silentAutoCleanup() const;
    void setSilentAutoCleanup(bool on);
    // Whether Cleanup All and auto-cleanup take USB disks (SSDs, hard disks) too; off by default.
    bool includeUsbDisks() const;
    void setIncludeUsbDisks(bool on);
    QString lastCleanupFolder() const;
    void setLastCleanupFolder(const QString &folder);
    // The maker's web site as host[:port]; every web address of the program is built from it.
    QString siteHost() const;
    void setSiteHost(const QString &host);
};

// The maker's web site when none is configured.
QString DefaultSiteHost();

// The rules used when the stored list is empty or absent; never written back by a reader.
QStringList DefaultCleanupRules();

// The stored rule list in user order, or the defaults when none is stored. When the settings
// exist but cannot be read, or are damaged (cut off, not what the store writes), the defaults
// too, and unreadable (if given) holds the reason ("the file is damaged"), to go into a sentence
// that names the settings file; it is left empty otherwise.
QStringList ReadCleanupRules(QString *unreadable = nullptr);
void WriteCleanupRules(QSettings &settings, const QStringList &rules);
