/*
 * Renders a target's figures, either as lines of text in one go or as JSON written piece by piece
 * while the cleanup runs. For JSON the calls go targetStarting(), removed() for each listed path,
 * targetFinished(), and finish() once at the end. Until finish(), everything goes through sink(),
 * which is out itself, or heldObject while the eject results are awaited.
 */
#include "cli/CleanReport.h"

#include "cleanup/text/FormatSize.h"
#include "cleanup/text/PrintedPath.h"
#include "cleanup/text/SafeText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace CleanReport {

namespace {

// A drive's freed space is left out after a real run because text() has already printed it; a dry
// run's is printed here for drives too, as text() skips it there.
QString figures(const CleanupTarget &target, bool dryRun)
{
    if (dryRun)
        return QStringLiteral("Files that would be removed: %1\n"
                              "Folders that would be removed: %2\n"
                              "Space that would be freed: %3\n")
            .arg(target.filesRemoved)
            .arg(target.foldersRemoved)
            .arg(FormatSize(target.spaceFreed));
    return QStringLiteral("Total files removed: %1\n"
                          "Total folders removed: %2\n")
               .arg(target.filesRemoved)
               .arg(target.foldersRemoved) +
           (target.isDrive
                ? QString()
                : QStringLiteral("Total space freed: %1\n").arg(FormatSize(target.spaceFreed)));
}

QJsonObject error(const QByteArray &path, const QString &reason)
{
    return QJsonObject{{QStringLiteral("path"), PrintedPath::of(path)},
                       {QStringLiteral("error"), reason}};
}

// A target that could not be opened or was refused yields one entry under its own path, and its
// failures are not read; otherwise each failure becomes an entry, and none gives an empty array.
QJsonArray errorsOf(const CleanupTarget &target)
{
    switch (target.outcome) {
    case CleanupTarget::Outcome::CouldNotOpen:
        return {error(target.nativePath, target.failureReason)};
    case CleanupTarget::Outcome::Protected:
        return {error(target.nativePath, systemFolderRefusal(target))};
    case CleanupTarget::Outcome::Pending:
    case CleanupTarget::Outcome::Cleaned:
        break;
    }
    QJsonArray errors;
    for (const CleanupProblem &failure : target.failures)
        errors.append(error(failure.path, failure.reason));
    return errors;
}

// A value as JSON text, escaped as Qt's own JSON writer escapes it.
QString jsonText(const QJsonValue &value)
{
    // A JSON document holds only an array or object at its top, so the value is wrapped and the
    // two brackets cut off: 5 becomes "[5]", then "5".
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

QString systemFolderRefusal(const CleanupTarget &target)
{
    // An empty reason means a known system folder; a filled one says why the check itself failed.
    const QString why = target.failureReason.isEmpty()
                            ? QStringLiteral("a system folder")
                            : QStringLiteral("cannot check whether it lies inside a system "
                                             "folder: %1")
                                  .arg(target.failureReason);
    return why + QStringLiteral(" (use --no-preserve-root to override)");
}

QString text(const CleanupTarget &target, bool dryRun)
{
    const QString path =
        QStringLiteral("Target path: %1\n").arg(PrintedPath::of(target.nativePath));
    if (!target.isDrive)
        return path + figures(target, dryRun);
    // The three texts go in with one arg() call, so a "%3" inside a label stays as it is.
    QString report =
        path + QStringLiteral("Device info: %1\n"
                              "Volume label: %2\n"
                              "Free space before cleanup: %3\n")
                   .arg(SafeText::escaped(target.deviceInfo), SafeText::escaped(target.volumeLabel),
                        FormatSize(target.freeSpaceBefore));
    if (!dryRun)
        report += QStringLiteral("Free space after cleanup: %1\n"
                                 "Space freed: %2\n")
                      .arg(FormatSize(target.freeSpaceAfter), FormatSize(target.spaceFreed));
    return report + figures(target, dryRun);
}

JsonWriter::JsonWriter(QTextStream &out, bool dryRun, bool listRemoved, bool ejecting)
    : out(out)
    , dryRun(dryRun)
    , listRemoved(listRemoved)
    , holding(ejecting)
{}

void JsonWriter::targetStarting(const CleanupTarget &target)
{
    // The separator comes before an object, so the last one leaves no stray comma; the first opens
    // the array.
    sink() << (anyTarget ? ",\n    {\n" : "[\n    {\n");
    anyTarget = objectOpen = true;
    anyRemoved = false;
    member("targetPath", PrintedPath::of(target.nativePath));
    member("deviceInfo", target.deviceInfo);
    member("volumeLabel", target.volumeLabel);
    member("isDrive", target.isDrive);
    member("dryRun", dryRun);
    member("freeSpaceBefore", target.freeSpaceBefore);
    if (listRemoved)
        sink() << "        \"removed\": [";
}

// Valid only between targetStarting() and targetFinished() with listRemoved set, since only then
// is the list open.
void JsonWriter::removed(const QByteArray &path)
{
    sink() << (anyRemoved ? ",\n            " : "\n            ")
           << jsonText(PrintedPath::of(path));
    anyRemoved = true;
}

void JsonWriter::targetFinished(const CleanupTarget &target)
{
    if (!objectOpen)
        targetStarting(target);
    if (listRemoved)
        sink() << (anyRemoved ? "\n        ],\n" : "],\n");
    member("freeSpaceAfter", target.freeSpaceAfter);
    member("filesRemoved", target.filesRemoved);
    member("foldersRemoved", target.foldersRemoved);
    member("spaceFreed", target.spaceFreed);
    objectOpen = false;
    // Without ejecting, "errors" is the last member and closes the object; otherwise a comma
    // follows it, as finish() adds two more.
    if (!holding) {
        member("errors", errorsOf(target), "\n    }");
        return;
    }
    member("errors", errorsOf(target));
    heldOut.flush();
    // Leaves heldObject empty for the next target; heldOut goes on writing to that same string.
    heldObjects.append(std::exchange(heldObject, QString()));
}

void JsonWriter::finish(const QList<Eject::Outcome> &ejections)
{
    // From here sink() is out, so member() continues right behind the held text.
    holding = false;
    for (qsizetype i = 0; i < heldObjects.size(); ++i) {
        // value() gives a default outcome past the end of the list, as after a stopped cleanup, so
        // each held object still gets closed.
        const Eject::Outcome outcome = ejections.value(i);
        out << heldObjects.at(i);
        member("ejected", outcome.ejected);
        member("ejectFailure", outcome.reason, "\n    }");
    }
    // Without a target the opening bracket has not been written yet, so it comes here.
    out << (anyTarget ? "\n]\n" : "[\n]\n");
}

void JsonWriter::member(const char *key, const QJsonValue &value, const char *after)
{
    sink() << "        \"" << key << "\": " << jsonText(value) << after;
}

} // namespace CleanReport
