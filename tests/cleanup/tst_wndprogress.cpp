#include "cleanup/CleanupHistory.h"
#include "cleanup/RemovedEntries.h"
#include "cleanup/wndProgress.h"
#include "config/Translations.h"
#include "platform/FileTree.h"
#include "platform/Volume.h"
#include "tests/common/LoopVolume.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

namespace {

void writeFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(size, 'x')) == size);
}

// A big matched folder: root/.Trashes with `folders` sub-folders of empty files.
void makeTrash(const QString &root, int folders, int filesPerFolder)
{
    for (int d = 0; d < folders; ++d) {
        const QString folder = root + QString("/.Trashes/%1").arg(d);
        QVERIFY(QDir().mkpath(folder));
        for (int f = 0; f < filesPerFolder; ++f)
            QVERIFY(QFile(folder + QString("/%1").arg(f)).open(QIODevice::WriteOnly));
    }
}

qsizetype filesBelow(const QString &folder)
{
    qsizetype count = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++count;
    return count;
}

// Notes whether a widget was ever shown.
class ShowWatcher : public QObject
{
public:
    explicit ShowWatcher(QWidget *widget) { widget->installEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shown = shown || event->type() == QEvent::Show;
        return false;
    }
};

QLabel *statusLabel(const wndProgress &dialog)
{
    return dialog.findChild<QLabel *>("labelStatus");
}

// The status as its tool tip shows it: the whole text, markup in it shown as typed.
QString wholeStatus(const wndProgress &dialog)
{
    QTextDocument shown;
    shown.setHtml(statusLabel(dialog)->toolTip());
    return shown.toPlainText();
}

} // namespace

class tst_wndProgress : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> work;

    QString path(const QString &relative) const { return work->filePath(relative); }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    void init() { work = std::make_unique<QTemporaryDir>(); }

    void formStartsIdle()
    {
        wndProgress dialog;
        QCOMPARE(dialog.objectName(), "wndProgress");
        QCOMPARE(dialog.windowTitle(), "Refreshing USB Drive");
        // One size: the form's width, or what the texts need (tst_layouts).
        dialog.show();
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.width() >= 407);
        QCOMPARE(dialog.findChild<QLabel *>("labelStatus")->text(), "TextLabel");
        QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 0);
        QVERIFY(dialog.findChild<QLabel *>("label_8")->text().contains(
            "<img src=\":/wndBrisklo/Resources/cleanup.png\" />"));
    }

    // Ticks of 100 ms: 9 after one second, 99 from about 46 seconds on, never 100.
    void barCreepsTowardsFull()
    {
        wndProgress dialog;
        auto *bar = dialog.findChild<QProgressBar *>("progressBar");
        const QMap<int, int> expected = {{10, 9},   {50, 39},  {100, 63}, {200, 86},
                                         {300, 95}, {459, 99}, {2000, 99}};
        for (int tick = 1; tick <= 2000; ++tick) {
            dialog.OnProgressUpdate();
            if (expected.contains(tick))
                QCOMPARE(bar->value(), expected[tick]);
        }
    }

    void finishedCleanupFillsEachTargetSeparately()
    {
        writeFile(path("stick/.Trashes/501/a.txt"), 10);
        writeFile(path("stick/.Trashes/501/b.txt"), 20);
        writeFile(path("stick/Docs/.DS_Store"), 5);
        // A folder named with markup: the status label must show it as typed.
        writeFile(path("<b>bold</b>/Thumbs.db"), 7);
        writeFile(path("<b>bold</b>/keep.txt"), 3);

        wndProgress dialog;
        dialog.targets = {CleanupTarget(path("stick"), "Folder"),
                          CleanupTarget(path("<b>bold</b>"), "Folder")};
        const ShowWatcher watcher(&dialog);
        QCOMPARE(dialog.StartCleanup(false), int(QDialog::Accepted));
        QVERIFY(watcher.shown);

        QCOMPARE(dialog.targets.size(), 2);
        const CleanupTarget &stick = dialog.targets[0];
        QCOMPARE(stick.filesRemoved, 3);
        QCOMPARE(stick.foldersRemoved, 2);
        QCOMPARE(stick.spaceFreed, 35);
        QVERIFY(!QFileInfo::exists(path("stick/.Trashes")));
        QVERIFY(QFileInfo::exists(path("stick/Docs")));
        const CleanupTarget &bold = dialog.targets[1];
        QCOMPARE(bold.filesRemoved, 1);
        QCOMPARE(bold.foldersRemoved, 0);
        QCOMPARE(bold.spaceFreed, 7);
        QVERIFY(QFileInfo::exists(path("<b>bold</b>/keep.txt")));

        QCOMPARE(wholeStatus(dialog), "Cleaning up " + path("<b>bold</b>") + "/    [Folder]");
        QCOMPARE(statusLabel(dialog)->textFormat(), Qt::PlainText);
        QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 100);
    }

    // The status names the target in the user's language, a folder as a folder.
    void statusInTheUsersLanguage()
    {
        writeFile(path("stick/.DS_Store"), 1);
        const Translations german(QLocale(QLocale::German, QLocale::Germany));
        wndProgress dialog;
        dialog.targets = {CleanupTarget(path("stick"), "Folder")};
        QCOMPARE(dialog.StartCleanup(false), int(QDialog::Accepted));
        QCOMPARE(wholeStatus(dialog), "Bereinigung von " + path("stick") + "/    [Ordner]");
    }

    void emptyTargetListFinishes()
    {
        wndProgress dialog;
        QCOMPARE(dialog.StartCleanup(false), int(QDialog::Accepted));
        QVERIFY(dialog.targets.isEmpty());
        QCOMPARE(statusLabel(dialog)->text(), "Initializing cleanup");
    }

    void longStatusGivesWayInTheMiddle()
    {
        wndProgress dialog;
        const QString status =
            "Cleaning up /media/ann/" + QString(80, 'x') + "/ HOLIDAY [Generic 8.07 Flash Disk]";
        dialog.showStatus(status);
        // The text is fitted again to the width the layout gives the label.
        dialog.show();
        const QLabel *label = statusLabel(dialog);
        QVERIFY(label->text().startsWith("Cleaning up /media/ann/x"));
        QVERIFY(label->text().endsWith("8.07 Flash Disk]"));
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                label->contentsRect().width());
        QCOMPARE(wholeStatus(dialog), status);
    }

    // Silent: nothing is shown, and the program stays responsive while the walk goes on.
    void silentCleanupShowsNothing()
    {
        writeFile(path("f/._photo.jpg"), 4);
        wndProgress dialog;
        dialog.targets = {CleanupTarget(path("f"), "Folder")};
        const ShowWatcher watcher(&dialog);
        // The worker pauses a second after its last target: the wait is long enough to show
        // whether the thread handles its events meanwhile.
        bool handledDuringTheWait = false;
        QTimer::singleShot(0, &dialog, [&] { handledDuringTheWait = true; });
        QCOMPARE(dialog.StartCleanup(true), int(QDialog::Accepted));
        QVERIFY(handledDuringTheWait);
        QVERIFY(!watcher.shown);
        QCOMPARE(dialog.targets[0].filesRemoved, 1);
        QCOMPARE(dialog.targets[0].spaceFreed, 4);
    }

    // A menu asked for during a silent cleanup of 60,000 junk files opens at once: the figure
    // printed is the longest time from asking to shown (a timer's lateness plus the popup).
    void menuOpensDuringASilentCleanup()
    {
        const int folders = 60, filesPerFolder = 1000;
        makeTrash(path("stick"), folders, filesPerFolder);
        wndProgress dialog;
        dialog.targets = {CleanupTarget(path("stick"), "Folder")};
        QMenu menu;
        menu.addAction("&Open");
        QElapsedTimer sinceAsked;
        qint64 longest = 0;
        int shownDuringTheWait = 0;
        QTimer ask;
        ask.setSingleShot(true);
        ask.setInterval(100);
        connect(&ask, &QTimer::timeout, &menu, [&] {
            menu.popup(QPoint(10, 10));
            QVERIFY(menu.isVisible());
            longest = std::max(longest, sinceAsked.elapsed() - ask.interval());
            ++shownDuringTheWait;
            menu.hide();
            sinceAsked.start();
            ask.start();
        });
        sinceAsked.start();
        ask.start();
        QCOMPARE(dialog.StartCleanup(true), int(QDialog::Accepted));
        QCOMPARE(dialog.targets[0].filesRemoved, folders * filesPerFolder);
        // Before, the wait handled no event at all until the cleanup had ended.
        QVERIFY(shownDuringTheWait > 0);
        qInfo("menu shown %d times during the silent cleanup, at most %lld ms after it was asked "
              "for",
              shownDuringTheWait, longest);
    }

    // A history that cannot be written (a file where its folder should be) is told once, and
    // every cleanup runs to its end all the same.
    void unwritableHistoryNeverStopsACleanup()
    {
        QVERIFY(QFile(path("state")).open(QIODevice::WriteOnly));
        const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", path("state").toLocal8Bit());
        QSignalSpy told(&HistoryWriteNotice::instance(), &HistoryWriteNotice::firstFailure);
        for (int i = 0; i < 2; ++i) {
            writeFile(path("f/._photo.jpg"), 4);
            wndProgress dialog;
            dialog.targets = {CleanupTarget(path("f"), "Folder")};
            QCOMPARE(dialog.StartCleanup(true), int(QDialog::Accepted));
            QCOMPARE(dialog.targets[0].filesRemoved, 1);
        }
        qputenv("XDG_STATE_HOME", stateHome);
        // Told on the worker, before it ended.
        QCOMPARE(told.size(), 1);
    }

    // The worker pauses a second after its last target, so there is time to ask.
    void abortAsksFirst_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("Cancel, No goes on") << "cancel" << QMessageBox::No << 1;
        QTest::newRow("Cancel, Yes aborts") << "cancel" << QMessageBox::Yes << 0;
        QTest::newRow("Escape, Yes aborts") << "escape" << QMessageBox::Yes << 0;
        QTest::newRow("close button, No goes on") << "close" << QMessageBox::No << 1;
    }
    void abortAsksFirst()
    {
        QFETCH(QString, how);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(int, result);

        wndProgress dialog;
        QTimer::singleShot(100, &dialog, [&] {
            if (how == "cancel")
                dialog.findChild<QPushButton *>("cancelButton")->click();
            else if (how == "escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
        });
        QString title, text;
        QMessageBox::StandardButtons buttons;
        whenModalOpens<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            box->button(answer)->click();
        });
        QCOMPARE(dialog.StartCleanup(false), result);
        QCOMPARE(title, "Brisklo");
        QCOMPARE(text, "Are you sure you want to abort cleanup process?");
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    }

    // The work ends while the abort question is open, and a user who answers Yes only then
    // aborts nothing: the question goes away with the work, and the cleanup is complete.
    void cleanupEndingWhileAskedIsComplete()
    {
        writeFile(path("f/.DS_Store"), 3);
        wndProgress dialog;
        dialog.targets = {CleanupTarget(path("f"), "Folder")};
        const auto *bar = dialog.findChild<QProgressBar *>("progressBar");
        QTimer::singleShot(0, &dialog, &wndProgress::reject);
        QPointer<QMessageBox> question;
        bool asked = false;
        whenModalOpens<QMessageBox>([&](QMessageBox *box) {
            question = box;
            asked = true;
        });
        QTimer lateYes;
        connect(&lateYes, &QTimer::timeout, &dialog, [&] {
            if (bar->value() == 100 && question && question->isVisible())
                question->button(QMessageBox::Yes)->click();
        });
        lateYes.start(10);
        QCOMPARE(dialog.StartCleanup(false), int(QDialog::Accepted));
        QVERIFY(asked);
        QVERIFY(!question);
        QCOMPARE(dialog.targets[0].filesRemoved, 1);
    }

    // The program's shutdown during a cleanup: the cleanup stops as after Abort.
    void abortWithoutAskingStopsTheWorker()
    {
        const int folders = 20, filesPerFolder = 1000;
        makeTrash(path("big"), folders, filesPerFolder);
        {
            wndProgress dialog;
            dialog.targets = {CleanupTarget(path("big"), "Folder")};
            QTimer underWay;
            connect(&underWay, &QTimer::timeout, &dialog, [&] {
                if (filesBelow(path("big")) < folders * filesPerFolder)
                    dialog.abortWithoutAsking();
            });
            underWay.start(1);
            QCOMPARE(dialog.StartCleanup(false), int(QDialog::Rejected));
        }
        QVERIFY(filesBelow(path("big")) > 0);
    }

    void rejectWithoutRunningWorkerDoesNothing()
    {
        wndProgress dialog;
        dialog.show();
        dialog.reject();
        QVERIFY(dialog.isVisible());
    }

    // Aborted at once while a big matched folder goes: the dialog's end must stop the worker
    // and wait for it, leaving the rest of the folder in place.
    void destroyingAbortedDialogStopsTheWorker()
    {
        const int folders = 20, filesPerFolder = 1000;
        makeTrash(path("big"), folders, filesPerFolder);
        {
            wndProgress dialog;
            dialog.targets = {CleanupTarget(path("big"), "Folder"),
                              CleanupTarget(path("big"), "Folder")};
            QTimer::singleShot(0, &dialog, &wndProgress::reject);
            whenModalOpens<QMessageBox>([&](QMessageBox *box) {
                // Answered once the worker is under way, however busy the machine is.
                QTRY_VERIFY(filesBelow(path("big")) < folders * filesPerFolder);
                box->button(QMessageBox::Yes)->click();
            });
            QCOMPARE(dialog.StartCleanup(false), int(QDialog::Rejected));
        }
        const qsizetype left = filesBelow(path("big"));
        QVERIFY2(left > 0 && left < folders * filesPerFolder, qPrintable(QString::number(left)));
        // Nothing moves any more: the worker has ended.
        QTest::qWait(200);
        QCOMPARE(filesBelow(path("big")), left);

        // The history has it, stopped, with what it removed until then.
        const QList<CleanupRecord> history = CleanupHistory().read();
        QVERIFY(!history.isEmpty());
        const CleanupRecord &aborted = history.last();
        QVERIFY(!aborted.completed);
        QCOMPARE(aborted.targets.size(), 2);
        const CleanupTarget &first = aborted.targets.first();
        QCOMPARE(first.filesRemoved, folders * filesPerFolder - left);
        QCOMPARE(first.removedEntries->count() + first.removedEntries->leftOut,
                 first.filesRemoved + first.foldersRemoved);
        QCOMPARE(aborted.targets.at(1).outcome, CleanupTarget::Outcome::Pending);
    }

    void driveTargetMeasuresFreeSpaceAfterwards()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting a test volume needs root");
        LoopVolume volume(QStringLiteral("HOLIDAY"));
        const QString mountPoint = volume.mountPrivately();
        QVERIFY(!mountPoint.isEmpty());
        const qint64 size = 4 << 20;
        writeFile(mountPoint + "/.DS_Store", size);
        FileTree::Folder::open(QFile::encodeName(mountPoint)).flushVolume();

        wndProgress dialog;
        dialog.targets = {CleanupTarget(mountPoint, "Generic 8.07 Flash Disk")};
        QCOMPARE(dialog.StartCleanup(false), int(QDialog::Accepted));
        const CleanupTarget &drive = dialog.targets[0];
        QVERIFY(drive.isDrive);
        QCOMPARE(drive.filesRemoved, 1);
        QCOMPARE(drive.spaceFreed, size);
        QCOMPARE(drive.freeSpaceAfter, *Volume::bytesAvailable(mountPoint));
        QVERIFY(drive.freeSpaceAfter >= drive.freeSpaceBefore + size);
        QCOMPARE(wholeStatus(dialog),
                 "Cleaning up " + mountPoint + "/ HOLIDAY [Generic 8.07 Flash Disk]");
    }
};

QTEST_MAIN(tst_wndProgress)
#include "tst_wndprogress.moc"
