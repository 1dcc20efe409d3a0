#include "cleanup/report/CleanupDetailsModel.h"

#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/text/FormatSize.h"
#include "cleanup/text/PrintedPath.h"

#include <algorithm>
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

// The largest size, and the sizes up to it of all nines: the widest text of each unit and
// number of digits is among them.
QStringList widestSizeTexts(qint64 largest)
{
    QStringList texts{RoundedSize(largest)};
    for (qint64 nines = 9; nines <= largest; nines = nines * 10 + 9) {
        texts.append(RoundedSize(nines));
        if (nines > std::numeric_limits<qint64>::max() / 10 - 1)
            break;
    }
    return texts;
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
        //: Heading of the details' column of paths, relative to the drive or folder cleaned
        return tr("Path");
    case SizeColumn:
        //: Heading of the details' column of each removed file's or folder's size
        return tr("Size");
    case ResultColumn:
        //: Heading of the details' column that says whether each entry was removed, and why not
        return tr("Result");
    }
    return {};
}

QString CleanupDetailsModel::rowText(int row) const
{
    QStringList cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells.append(cellText(row, column, SizeForm::Exact));
    return cells.join(QLatin1Char('\t'));
}

QStringList CleanupDetailsModel::widestTexts(int column) const
{
    QStringList texts;
    if (column == SizeColumn && removedCount() > 0) {
        const RemovedEntries &entries = *target.removedEntries;
        qint64 largest = 0;
        for (qsizetype entry = 0; entry < entries.count(); ++entry)
            largest = std::max(largest, entries.size(entry));
        texts = widestSizeTexts(largest);
    } else if (column == ResultColumn) {
        if (removedCount() > 0)
            texts.append(removedResultText());
        // The first thousand: past them the system's reasons only repeat.
        for (qsizetype problem = 0; problem < std::min<qsizetype>(problems.size(), 1000); ++problem)
            texts.append(problemText(problems.at(problem), ResultColumn));
    }
    return texts;
}

QString CleanupDetailsModel::cellText(int row, int column, SizeForm sizes) const
{
    if (row < problems.size())
        return problemText(problems.at(row), column);
    const qsizetype entry = row - problems.size();
    if (entry < removedCount())
        return removedText(entry, column, sizes);
    return leftOutText(column);
}

QString CleanupDetailsModel::problemText(const CleanupProblem &problem, int column) const
{
    switch (column) {
    case PathColumn:
        return problemPathText(target, problem.path);
    case ResultColumn:
        if (problem.reading)
            //: In the details' Result column: a folder the cleanup could not read; %1 is the
            //: reason, such as the system's "Permission denied"
            return tr("Not read: %1").arg(problem.reason);
        //: In the details' Result column: an entry the cleanup could not remove; %1 is the
        //: reason, such as the system's "Permission denied"
        return tr("Not removed: %1").arg(problem.reason);
    }
    return {};
}

QString CleanupDetailsModel::removedText(qsizetype entry, int column, SizeForm sizes) const
{
    const RemovedEntries &entries = *target.removedEntries;
    switch (column) {
    case PathColumn:
        return removedPathText(entries.path(entry), entries.kind(entry) == RemovedKind::Folder,
                               target.walkPrefix().back());
    case SizeColumn:
        return SizeText(entries.size(entry), sizes);
    case ResultColumn:
        return removedResultText();
    }
    return {};
}

QString CleanupDetailsModel::removedResultText() const
{
    if (dryRun)
        //: In the Result column of a preview: the cleanup would remove this entry
        return tr("Would be removed");
    //: In the details' Result column: the cleanup removed this entry
    return tr("Removed");
}

QString CleanupDetailsModel::leftOutText(int column) const
{
    if (column != PathColumn)
        return {};
    //: The last row of a long list: the details keep the first 10,000 removed entries of each
    //: drive or folder; the rest were removed too, but are only counted, not listed
    return tr("… and %n more removed entries, not kept", nullptr,
              PluralCount(target.removedEntries->leftOut));
}
