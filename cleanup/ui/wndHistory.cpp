#include "cleanup/ui/wndHistory.h"

#include "cleanup/engine/SaturatingSum.h"
#include "cleanup/report/TargetText.h"
#include "cleanup/text/FormatSize.h"
#include "cleanup/ui/CleanupDetailsView.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

wndHistory::wndHistory(QWidget *parent, const CleanupHistory &history)
    : QDialog(parent)
    , history(history)
    , recordList(new QListWidget(this))
    , view(new CleanupDetailsView(this))
    , watcher(new QFileSystemWatcher(this))
    , reload(new QTimer(this))
{
    setObjectName(QStringLiteral("wndHistory"));
    setWindowTitle(tr("History"));
    resize(680, 520);
    recordList->setObjectName(QStringLiteral("recordList"));
    recordList->setUniformItemSizes(true);
    recordList->setAccessibleName(tr("Cleanups"));
    recordList->setAccessibleDescription(
        tr("Every cleanup Brisklo ran, newest first; the entries of the chosen one follow"));
    // A line wider than the list gives way at its end, where the places are; its tool tip holds
    // it whole.
    recordList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    recordList->setTextElideMode(Qt::ElideRight);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    clearButton = buttons->addButton(tr("Clear &history"), QDialogButtonBox::ResetRole);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    clearButton->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(clearButton, &QPushButton::clicked, this, &wndHistory::OnClearHistory);
    connect(recordList, &QListWidget::currentRowChanged, this, &wndHistory::OnRecordChosen);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(recordList);
    splitter->addWidget(view);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    // The file grows in place, and is replaced or removed when trimmed or cleared: both the
    // file and its folder are watched.
    reload->setSingleShot(true);
    connect(reload, &QTimer::timeout, this, &wndHistory::load);
    connect(watcher, &QFileSystemWatcher::fileChanged, reload, qOverload<>(&QTimer::start));
    connect(watcher, &QFileSystemWatcher::directoryChanged, reload, qOverload<>(&QTimer::start));
    load();
}

void wndHistory::watchFile()
{
    const QFileInfo file(history.filePath());
    if (!watcher->directories().contains(file.absolutePath()) && file.dir().exists())
        watcher->addPath(file.absolutePath());
    if (!watcher->files().contains(file.filePath()) && file.exists())
        watcher->addPath(file.filePath());
}

void wndHistory::load()
{
    watchFile();
    const int chosenRow = recordList->currentRow();
    const QDateTime chosen =
        chosenRow >= 0 && chosenRow < records.size() ? records.at(chosenRow).started : QDateTime();
    records = history.read();
    std::reverse(records.begin(), records.end());
    const QSignalBlocker blocker(recordList);
    recordList->clear();
    for (const CleanupRecord &record : std::as_const(records)) {
        auto *item = new QListWidgetItem(HistoryListText(record), recordList);
        // Tool tips take markup; paths and labels are shown as they are.
        item->setToolTip(Qt::convertFromPlainText(item->text(), Qt::WhiteSpacePre));
    }
    clearButton->setEnabled(!records.isEmpty());
    const auto stillThere =
        std::find_if(records.cbegin(), records.cend(), [&chosen](const CleanupRecord &record) {
            return chosen.isValid() && record.started == chosen;
        });
    const int row = records.isEmpty()              ? -1
                    : stillThere == records.cend() ? 0
                                                   : int(stillThere - records.cbegin());
    recordList->setCurrentRow(row);
    OnRecordChosen(row);
}

void wndHistory::OnRecordChosen(int row)
{
    view->setTargets(row >= 0 && row < records.size() ? records.at(row).targets
                                                      : QList<CleanupTarget>());
}

void wndHistory::OnClearHistory()
{
    const auto answer = QMessageBox::question(this, QStringLiteral("Brisklo"),
                                              tr("Clear the history of every cleanup?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QString error;
    if (!history.clear(&error)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Brisklo"),
                        tr("The history could not be cleared: %1").arg(error), QMessageBox::Ok,
                        this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    load();
}

QString HistoryListText(const CleanupRecord &record)
{
    QStringList places;
    qint64 files = 0, folders = 0, freed = 0;
    for (const CleanupTarget &target : record.targets) {
        QString place = target.targetPath;
        if (!target.volumeLabel.isEmpty())
            place += QLatin1Char(' ') + target.volumeLabel;
        places.append(place + QStringLiteral(" [%1]").arg(DeviceText(target)));
        files = saturatingSum(files, target.filesRemoved);
        folders = saturatingSum(folders, target.foldersRemoved);
        freed = saturatingSum(freed, target.spaceFreed);
    }
    QString text = QLocale().toString(record.started.toLocalTime(), QLocale::ShortFormat) +
                   QStringLiteral("   ") +
                   wndHistory::tr("%1, %2, %3")
                       .arg(FileCountText(files), FolderCountText(folders), DisplaySize(freed));
    if (!record.completed)
        text += wndHistory::tr(", stopped before its end");
    return text + QStringLiteral("   ") + places.join(QStringLiteral(", "));
}
