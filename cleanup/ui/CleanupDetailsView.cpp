#include "cleanup/ui/CleanupDetailsView.h"

#include "cleanup/report/CleanupDetailsModel.h"
#include "cleanup/report/DetailsFile.h"
#include "cleanup/report/TargetText.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The view and its header each make a selection model for every model they are given and keep
// the old ones: a window that shows one list after another would pile them up.
void dropUnusedSelectionModels(QTreeView *view)
{
    const QAbstractItemView *const owners[] = {view, view->header()};
    for (const QAbstractItemView *owner : owners) {
        for (QItemSelectionModel *selection :
             owner->findChildren<QItemSelectionModel *>(Qt::FindDirectChildrenOnly)) {
            if (selection != view->selectionModel() &&
                selection != view->header()->selectionModel())
                delete selection;
        }
    }
}

// A column fitted to its texts, and the largest share of the list's width it takes.
struct FittedColumn
{
    int column;
    double largestShare;
};
constexpr FittedColumn fittedColumns[] = {
    {CleanupDetailsModel::SizeColumn, 0.25},
    {CleanupDetailsModel::ResultColumn, 0.5},
};

} // namespace

CleanupDetailsView::CleanupDetailsView(QWidget *parent)
    : QWidget(parent)
    , targetChoice(new QComboBox(this))
    , figures(new QLabel(this))
    , entries(new QTreeView(this))
    , saveButton(new QPushButton(tr("&Save as text…"), this))
{
    targetChoice->setObjectName(QStringLiteral("targetChoice"));
    figures->setObjectName(QStringLiteral("figures"));
    entries->setObjectName(QStringLiteral("entries"));
    saveButton->setObjectName(QStringLiteral("saveButton"));
    //: Read by screen readers for the box that chooses which drive or folder of the cleanup
    //: is listed (a noun: the drive or folder cleaned)
    targetChoice->setAccessibleName(tr("Target"));
    targetChoice->setAccessibleDescription(tr("The drive or folder whose entries are listed"));
    //: Read by screen readers for the list of the files and folders removed or not removed
    entries->setAccessibleName(tr("Entries"));
    saveButton->setAccessibleDescription(tr("Write the details of every target to a text file"));
    // Outside text (paths, device texts, the system's reasons) is shown as it is.
    figures->setTextFormat(Qt::PlainText);
    figures->setWordWrap(true);
    // Rows of one height and no column sized to its contents: the view then never visits
    // more rows than it shows, however many there are.
    entries->setUniformRowHeights(true);
    entries->setRootIsDecorated(false);
    entries->setItemsExpandable(false);
    entries->setAlternatingRowColors(true);
    entries->setTextElideMode(Qt::ElideMiddle);
    entries->viewport()->installEventFilter(this);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(figures, 1);
    bottom->addWidget(saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(targetChoice);
    layout->addWidget(entries, 1);
    layout->addLayout(bottom);

    connect(targetChoice, &QComboBox::currentIndexChanged, this,
            &CleanupDetailsView::OnTargetChosen);
    connect(saveButton, &QPushButton::clicked, this, &CleanupDetailsView::OnSaveAsText);
}

CleanupDetailsView::~CleanupDetailsView() = default;

void CleanupDetailsView::setTargets(const QList<CleanupTarget> &newTargets, bool newDryRun,
                                    const QDateTime &newRan)
{
    targets = newTargets;
    dryRun = newDryRun;
    ran = newRan;
    const QSignalBlocker blocker(targetChoice);
    targetChoice->clear();
    for (const CleanupTarget &target : std::as_const(targets))
        targetChoice->addItem(
            QStringLiteral("%1    [%2]").arg(target.targetPath, DeviceText(target)));
    targetChoice->setVisible(targets.size() > 1);
    entries->setAccessibleDescription(
        dryRun ? tr("Each entry the cleanup would remove, with its size")
               : tr("Each entry the cleanup removed, with its size, and each one it could not "
                    "remove, with the reason"));
    saveButton->setEnabled(!targets.isEmpty());
    OnTargetChosen(targets.isEmpty() ? -1 : 0);
}

void CleanupDetailsView::OnTargetChosen(int index)
{
    std::unique_ptr<CleanupDetailsModel> shown;
    if (index >= 0 && index < targets.size()) {
        shown = std::make_unique<CleanupDetailsModel>(targets.at(index), dryRun);
        figures->setText(CleanupFiguresText(targets.at(index), dryRun));
    } else {
        figures->clear();
    }
    entries->setModel(shown.get());
    // The list shown before goes only now that the view has let go of it.
    model = std::move(shown);
    dropUnusedSelectionModels(entries);
    if (model) {
        QHeaderView *header = entries->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(CleanupDetailsModel::PathColumn, QHeaderView::Stretch);
        measureColumns();
        fitColumns();
    }
}

// From the model's widest texts: measuring a million rows would stall the view.
void CleanupDetailsView::measureColumns()
{
    // Unrounded: a text a fraction of a pixel wider than its room gives way.
    const QFontMetricsF metrics(entries->font());
    // The style draws a cell's text this far from each of its edges.
    const int margins =
        2 * (entries->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, entries) + 1);
    textWidths.clear();
    for (const FittedColumn &column : fittedColumns) {
        int width = entries->header()->sectionSizeHint(column.column);
        for (const QString &text : model->widestTexts(column.column))
            width = std::max(width, int(std::ceil(metrics.horizontalAdvance(text))) + margins);
        textWidths.append(width);
    }
}

void CleanupDetailsView::fitColumns()
{
    if (!model)
        return;
    const int available = entries->viewport()->width();
    for (qsizetype i = 0; i < textWidths.size(); ++i) {
        const FittedColumn &column = fittedColumns[i];
        entries->header()->resizeSection(
            column.column, std::min(textWidths.at(i), int(available * column.largestShare)));
    }
}

bool CleanupDetailsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == entries->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

bool CleanupDetailsView::saveAsText(const QString &fileName, QString *error) const
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && WriteCleanupDetails(file, targets, dryRun) &&
        file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

QString CleanupDetailsView::suggestedFileName() const
{
    const QString time = ran.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HHmm"));
    const QString suffix = QStringLiteral(".txt");
    if (dryRun)
        //: The file name "Save as text…" suggests for a preview; %1 is the date and time, as
        //: "2026-12-16 0912". File names cannot hold slashes, colons, stars, question marks,
        //: quotation marks, angle brackets or bars
        return tr("Brisklo preview %1").arg(time) + suffix;
    //: The file name "Save as text…" suggests for a cleanup; %1 is the date and time, as
    //: "2026-12-16 0912". File names cannot hold slashes, colons, stars, question marks,
    //: quotation marks, angle brackets or bars
    return tr("Brisklo cleanup %1").arg(time) + suffix;
}

void CleanupDetailsView::OnSaveAsText()
{
    QFileDialog dialog(this, tr("Save as text"),
                       QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .filePath(suggestedFileName()));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Text files (*.txt);;All files (*)"));
    // A name typed without a suffix gets ".txt" while text files are chosen, and stays as it
    // is for all files.
    const QString textFiles = dialog.nameFilters().constFirst();
    const QString textSuffix = QStringLiteral("txt");
    dialog.setDefaultSuffix(textSuffix);
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, textFiles, textSuffix](const QString &filter) {
                dialog.setDefaultSuffix(filter == textFiles ? textSuffix : QString());
            });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    QString error;
    if (saveAsText(fileName, &error))
        return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Brisklo"),
                    tr("The details could not be saved in %1: %2")
                        .arg(QDir::toNativeSeparators(fileName), error),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
