#include "cleanup/report/CleanupDetailsModel.h"

#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/report/TargetText.h"
#include "cleanup/text/FormatSize.h"
#include "cleanup/text/PrintedPath.h"

#include <limits>

namespace {

// Paths relative to the target, as brisklo-clean prints them; a removed folder ends with the
// separator.
QString problemPathText(const CleanupTarget &target, const QByteArray &path)
{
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

} // namespace

CleanupDetailsModel::CleanupDetailsModel(const CleanupTarget &target, bool dryRun, QObject *parent)
    : QAbstractTableModel(parent)
    , target(target)
    , problems(target.failures + target.notes)
    , dryRun(dryRun)
{}

qsizetype CleanupDetailsModel::removedCount() const
{
    return target.removedEntries ? target.removedEntries->count() : 0;
}

int CleanupDetailsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const bool leftOut = target.removedEntries && target.removedEntries->leftOut > 0;
    const qint64 rows = qint64(problems.size()) + removedCount() + (leftOut ? 1 : 0);
    return int(std::min<qint64>(rows, std::numeric_limits<int>::max()));
}

int CleanupDetailsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CleanupDetailsModel::data(const QModelIndex &index, int role) const
{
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

QString CleanupDetailsModel::rowText(int row) const
{
    QStringList cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells.append(cellText(row, column));
    return cells.join(QLatin1Char('\t'));
}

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
    return {};
}

QString CleanupDetailsModel::removedText(qsizetype entry, int column) const
{
    const RemovedEntries &entries = *target.removedEntries;
    switch (column) {
    case PathColumn:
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
              PluralCount(target.removedEntries->leftOut));
}
