#pragma once

#include "cleanup/engine/CleanupTarget.h"
#include "cleanup/report/TargetText.h"

#include <QAbstractTableModel>
#include <QList>

// The details of one target's cleanup as a table for a view: first every entry that could not
// be removed (or folder not read) with the system's reason, then every removed entry with its
// path relative to the target and its size. Rows are made when the view asks for them, so a
// list of a million entries costs no more than the entries themselves.
class CleanupDetailsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { PathColumn, SizeColumn, ResultColumn, ColumnCount };

    // dryRun: the entries are what would be removed.
    explicit CleanupDetailsModel(const CleanupTarget &target, bool dryRun = false,
                                 QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The text of one row, its cells joined by tabs and its size exact, as "Save as text…"
    // writes it.
    QString rowText(int row) const;

    // Texts as wide as the widest cells of the size and result columns, found without making
    // every row, so that a view can fit those columns to them.
    QStringList widestTexts(int column) const;

private:
    QString cellText(int row, int column, SizeForm sizes = SizeForm::Rounded) const;
    QString problemText(const CleanupProblem &problem, int column) const;
    QString removedText(qsizetype entry, int column, SizeForm sizes) const;
    QString removedResultText() const;
    QString leftOutText(int column) const;
    qsizetype removedCount() const;

    CleanupTarget target;
    QList<CleanupProblem> problems; // failures, then notes
    bool dryRun;
};
