/*
 * Turns the results of a cleanup into table rows and into plain text. Row numbers run through the
 * problems, then the removed entries, then at most one closing row for entries that were not kept;
 * cellText makes that choice for both data() and rowText. WriteCleanupDetails builds a model for
 * each target and writes its rows below the target's heading lines, so the written text and the
 * table share their wording.
 */
#include "cleanup/CleanupDetailsModel.h"

#include "cleanup/FormatSize.h"
#include "cleanup/PrintedPath.h"
#include "cleanup/RemovedEntries.h"
#include "cleanup/SafeText.h"

#include <QIODevice>
#include <QTextStream>

#include <limits>

namespace {

// Paths relative to the target, as brisklo-clean prints them; a removed folder ends with the
// separator.
QString problemPathText(const CleanupTarget &target, const QByteArray &path)
{
    // With a prefix of "/media/stick/", the path "/media/stick/a/b.tmp" becomes "a/b.tmp", while
    // "/media/stick" does not start with it and is shown whole.
    const QByteArray prefix = target.walkPrefix();
    // The target folder itself (a listing of it that failed) is named in full.
    if (!path.startsWith(prefix) || path.size() == prefix.size())
        return PrintedPath::of(path);
    return PrintedPath::of(path.mid(prefix.size()));
}

QString removedPathText(const QByteArray &relativePath, bool isFolder, char separator)
{
    QString text = PrintedPath::of(relativePath);
    if (isFolder)
        text += QChar::fromLatin1(separator);
    return text;
}

// A tool tip takes markup: a path or a reason holding "<b>" is shown as it is, on one line.
QVariant toolTipText(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

// The form of a counted word follows the count; past what the translation's plural rules take,
// the number itself is still shown whole.
int pluralCount(qint64 count)
{
    // The limit is applied before the cast: 3,000,000,000 does not fit an int and becomes
    // 2,147,483,647.
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

} // namespace

// Failures go before notes in the joined list, and the row numbers count through it in that order.
CleanupDetailsModel::CleanupDetailsModel(const CleanupTarget &target, bool dryRun, QObject *parent)
    : QAbstractTableModel(parent)
    , target(target)
    , problems(target.failures + target.notes)
    , dryRun(dryRun)
{}

// Zero when there is no list of removed entries, which keeps removedText from being reached with a
// null removedEntries.
qsizetype CleanupDetailsModel::removedCount() const
{
    return target.removedEntries ? target.removedEntries->count() : 0;
}

int CleanupDetailsModel::rowCount(const QModelIndex &parent) const
{
    // The cells of a table have no children, so a valid parent must get 0 rows.
    if (parent.isValid())
        return 0;
    const bool leftOut = target.removedEntries && target.removedEntries->leftOut > 0;
    // Summed in 64 bits, then limited to what Qt's int row numbers can hold.
    const qint64 rows = qint64(problems.size()) + removedCount() + (leftOut ? 1 : 0);
    return int(std::min<qint64>(rows, std::numeric_limits<int>::max()));
}

int CleanupDetailsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CleanupDetailsModel::data(const QModelIndex &index, int role) const
{
    // cellText does not check its row, so a row past the end is turned away here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::ToolTipRole)
        return toolTipText(cellText(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole && index.column() == SizeColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CleanupDetailsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case PathColumn:
        return tr("Path");
    case SizeColumn:
        return tr("Size");
    case ResultColumn:
        return tr("Result");
    }
    return {};
}

// An empty cell still takes its place between the tabs, so a field keeps its position on every
// line.
QString CleanupDetailsModel::rowText(int row) const
{
    QStringList cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells.append(cellText(row, column));
    return cells.join(QLatin1Char('\t'));
}

// Expects a row from 0 to rowCount() - 1. With 2 problems, 5 removed entries and some left out,
// rows 0 and 1 are the problems, rows 2 to 6 are entries 0 to 4, and row 7 is the line for the
// rest.
QString CleanupDetailsModel::cellText(int row, int column) const
{
    if (row < problems.size())
        return problemText(problems.at(row), column);
    const qsizetype entry = row - problems.size();
    if (entry < removedCount())
        return removedText(entry, column);
    return leftOutText(column);
}

QString CleanupDetailsModel::problemText(const CleanupProblem &problem, int column) const
{
    switch (column) {
    case PathColumn:
        return problemPathText(target, problem.path);
    case ResultColumn:
        return (problem.reading ? tr("Not read: %1") : tr("Not removed: %1")).arg(problem.reason);
    }
    // The size column stays empty, as a problem carries no size to show.
    return {};
}

QString CleanupDetailsModel::removedText(qsizetype entry, int column) const
{
    // cellText comes here only when entry is below removedCount(), so removedEntries is not null.
    const RemovedEntries &entries = *target.removedEntries;
    switch (column) {
    case PathColumn:
        // The last byte of the walk prefix serves as the separator, so the prefix must not be
        // empty.
        return removedPathText(entries.path(entry), entries.kind(entry) == RemovedKind::Folder,
                               target.walkPrefix().back());
    case SizeColumn:
        return DisplaySize(entries.size(entry));
    case ResultColumn:
        return dryRun ? tr("Would be removed") : tr("Removed");
    }
    return {};
}

QString CleanupDetailsModel::leftOutText(int column) const
{
    if (column != PathColumn)
        return {};
    return tr("… and %n more removed entries, not kept", nullptr,
              pluralCount(target.removedEntries->leftOut));
}

QString DeviceText(const CleanupTarget &target)
{
    return target.isDrive ? target.deviceInfo : CleanupDetailsModel::tr("Folder");
}

QString FileCountText(qint64 count)
{
    // pluralCount only picks the form of the word; arg puts in the full 64-bit count.
    return CleanupDetailsModel::tr("%1 files", nullptr, pluralCount(count)).arg(count);
}

QString FolderCountText(qint64 count)
{
    return CleanupDetailsModel::tr("%1 folders", nullptr, pluralCount(count)).arg(count);
}

QString CleanupFiguresText(const CleanupTarget &target, bool dryRun)
{
    // Only a cleaned target has figures to tell; the other outcomes return their own sentence from
    // here.
    switch (target.outcome) {
    case CleanupTarget::Outcome::Pending:
        return CleanupDetailsModel::tr("Not cleaned: the cleanup was stopped before it.");
    case CleanupTarget::Outcome::CouldNotOpen:
        return CleanupDetailsModel::tr("Could not be opened: %1").arg(target.openFailure);
    case CleanupTarget::Outcome::Protected:
        return CleanupDetailsModel::tr(
            "Refused: a system folder, which holds the operating system or its programs.");
    case CleanupTarget::Outcome::Cleaned:
        break;
    }
    QString text = (dryRun ? CleanupDetailsModel::tr("Would remove %1 and %2, %3.")
                           : CleanupDetailsModel::tr("Removed %1 and %2, %3."))
                       .arg(FileCountText(target.filesRemoved),
                            FolderCountText(target.foldersRemoved), DisplaySize(target.spaceFreed));
    if (!target.failures.isEmpty())
        text += QLatin1Char(' ') + CleanupDetailsModel::tr("%n not removed or not read.", nullptr,
                                                           int(target.failures.size()));
    // A dry run removes nothing, so there is no before and after to compare.
    if (target.isDrive && !dryRun)
        text += QLatin1Char(' ') +
                CleanupDetailsModel::tr("Free space %1 before, %2 after.")
                    .arg(DisplaySize(target.freeSpaceBefore), DisplaySize(target.freeSpaceAfter));
    return text;
}

bool WriteCleanupDetails(QIODevice &device, const QList<CleanupTarget> &targets, bool dryRun)
{
    QTextStream out(&device);
    out.setEncoding(QStringConverter::Utf8);
    for (const CleanupTarget &target : targets) {
        out << CleanupDetailsModel::tr("Target path") << '\t' << PrintedPath::of(target.nativePath)
            << '\n';
        out << CleanupDetailsModel::tr("Device info") << '\t'
            << SafeText::escaped(target.deviceInfo) << '\n';
        if (target.isDrive)
            out << CleanupDetailsModel::tr("Volume label") << '\t'
                << SafeText::escaped(target.volumeLabel) << '\n';
        out << CleanupFiguresText(target, dryRun) << '\n';
        const CleanupDetailsModel model(target, dryRun);
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.rowText(row) << '\n';
        out << '\n';
    }
    // QTextStream buffers its output, so a failed write may show only once the buffer is flushed;
    // the status is read after that.
    out.flush();
    return out.status() == QTextStream::Ok;
}
