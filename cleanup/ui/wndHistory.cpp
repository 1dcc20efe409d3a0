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

wndHistory::wndHistory(QWidget *parent, const CleanupHistory &history, const QDateTime &openOn)
    : QDialog(parent)
    , history(history)
    , chosen(openOn)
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
    //: Read by screen readers for the list of the cleanups the program ran (a plural noun)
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
        std::find_if(records.cbegin(), records.cend(), [this](const CleanupRecord &record) {
            return chosen.isValid() && record.started == chosen;
        });
    const int row = records.isEmpty()              ? -1
                    : stillThere == records.cend() ? 0
                                                   : int(stillThere - records.cbegin());
    recordList->setCurrentRow(row);
    if (row >= 0)
        recordList->scrollToItem(recordList->item(row));
    OnRecordChosen(row);
}

void wndHistory::OnRecordChosen(int row)
{
    const bool listed = row >= 0 && row < records.size();
    chosen = listed ? records.at(row).started : QDateTime();
    view->setTargets(listed ? records.at(row).targets : QList<CleanupTarget>(), false, chosen);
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

namespace {

QString triggerText(CleanupRecord::Trigger trigger)
{
    switch (trigger) {
    case CleanupRecord::Trigger::User:
        //: In a row of the history: the user started this cleanup with a command
        return wndHistory::tr("Started by you");
    case CleanupRecord::Trigger::Automatic:
        //: In a row of the history: a drive cleaned as it was connected, under the progress
        //: window and followed by the report
        return wndHistory::tr("Automatic, with report");
    case CleanupRecord::Trigger::Silent:
        //: In a row of the history: a drive cleaned as it was connected, without any window
        return wndHistory::tr("Automatic, silent");
    case CleanupRecord::Trigger::Unrecorded:
        break;
    }
    return {};
}

// The parts of a row, each whole in itself; the row shows them one after the other.
QStringList resultTexts(const CleanupRecord &record)
{
    qint64 files = 0, folders = 0, freed = 0, notRemoved = 0, notCleaned = 0;
    for (const CleanupTarget &target : record.targets) {
        files = saturatingSum(files, target.filesRemoved);
        folders = saturatingSum(folders, target.foldersRemoved);
        freed = saturatingSum(freed, target.spaceFreed);
        notRemoved += target.failures.size();
        if (target.outcome == CleanupTarget::Outcome::CouldNotOpen ||
            target.outcome == CleanupTarget::Outcome::Protected)
            ++notCleaned;
    }
    QString removed;
    if (record.completed)
        //: In a row of the history. %1 is "3 files", %2 "2 folders", %3 the space freed
        //: ("1.5 MB")
        removed = wndHistory::tr("Removed %1 and %2, %3");
    else
        //: In a row of the history: the cleanup was stopped before it had cleaned
        //: everything. %1 is "3 files", %2 "2 folders", %3 the space freed ("1.5 MB")
        removed = wndHistory::tr("Stopped after removing %1 and %2, %3");
    QStringList texts{
        removed.arg(FileCountText(files), FolderCountText(folders), RoundedSize(freed))};
    if (notRemoved > 0)
        //: In a row of the history: files and folders the cleanup could not remove (or
        //: folders it could not read); the details below list them with the reasons
        texts.append(wndHistory::tr("%Ln not removed", nullptr, PluralCount(notRemoved)));
    if (notCleaned > 0)
        //: In a row of the history: drives or folders the cleanup could not clean at all
        //: (they could not be opened, or are system folders)
        texts.append(wndHistory::tr("%Ln not cleaned", nullptr, PluralCount(notCleaned)));
    return texts;
}

} // namespace

QString HistoryListText(const CleanupRecord &record)
{
    QStringList parts{QLocale().toString(record.started.toLocalTime(), QLocale::ShortFormat)};
    if (const QString trigger = triggerText(record.trigger); !trigger.isEmpty())
        parts.append(trigger);
    parts += resultTexts(record);
    QStringList places;
    for (const CleanupTarget &target : record.targets) {
        QString place = target.targetPath;
        if (!target.volumeLabel.isEmpty())
            place += QLatin1Char(' ') + target.volumeLabel;
        places.append(place + QStringLiteral(" [%1]").arg(DeviceText(target)));
    }
    parts.append(places.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("   "));
}
