#include "cleanup/job/CleanupJob.h"
#include "cleanup/ui/wndProgress.h"
#include "tests/common/FanotifyGate.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestFiles.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <unistd.h>

namespace {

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
    // The abort question of a quick cleanup may come and go unseen.
    void cleanup() { forgetWaitingAnswers(); }

    // Shown while the job runs and a little after its end, so a quick cleanup is seen; the bar
    // only grows and is full at the end; the status names the folder as typed.
    void showsTheJobUntilAfterItsEnd()
    {
        writeFile(path("<b>bold</b>/Thumbs.db"), 7);
        CleanupJob job({CleanupTarget::folder(path("<b>bold</b>"))});
        wndProgress dialog(job);
        auto *bar = dialog.findChild<QProgressBar *>("progressBar");
        QList<int> values;
        connect(bar, &QProgressBar::valueChanged, this, [&values](int value) { values << value; });
        bool shownAtTheEnd = false;
        connect(&job, &CleanupJob::finished, this, [&] { shownAtTheEnd = dialog.isVisible(); });

        QCOMPARE(dialog.StartCleanup(), int(wndProgress::Completed));
        QVERIFY(shownAtTheEnd);
        QCOMPARE(job.targets()[0].filesRemoved, 1);
        QVERIFY(!values.isEmpty());
        QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
        QCOMPARE(values.constLast(), 100);
        QCOMPARE(wholeStatus(dialog), "Cleaning up " + path("<b>bold</b>") + "/    [Folder]");
        QCOMPARE(statusLabel(dialog)->textFormat(), Qt::PlainText);
    }

    void previewIsTitledSo()
    {
        CleanupJob job({});
        job.setDryRun(true);
        const wndProgress dialog(job);
        QCOMPARE(dialog.windowTitle(), "Preview");
    }

    void longStatusGivesWayInTheMiddle()
    {
        CleanupJob job({});
        wndProgress dialog(job);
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

    // Asked while the worker is held at a folder: No goes on to the end, Yes aborts and stops
    // the job before its next entry.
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

        writeFile(path("f/sub/.DS_Store"), 3);
        CleanupJob job({CleanupTarget::folder(path("f"))});
        FanotifyGate gate(path("f/sub"));
        if (!gate.isSet())
            QSKIP("holding the worker at a folder needs fanotify (CAP_SYS_ADMIN)");
        wndProgress dialog(job);
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(gate.holdOpening(::getpid()));
            if (how == "cancel")
                dialog.findChild<QPushButton *>("cancelButton")->click();
            else if (how == "escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
            gate.release();
        });
        QString title, text;
        QMessageBox::StandardButtons buttons;
        whenModalOpens<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            box->button(answer)->click();
        });
        QCOMPARE(dialog.StartCleanup(), result);
        QCOMPARE(title, "Brisklo");
        QCOMPARE(text, "Are you sure you want to abort cleanup process?");
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        job.stop();
        QCOMPARE(QFileInfo::exists(path("f/sub/.DS_Store")), result == wndProgress::Aborted);
    }

    // The work ends while the abort question is open: the question goes away with the work,
    // and the cleanup is complete.
    void cleanupEndingWhileAskedIsComplete()
    {
        writeFile(path("f/.DS_Store"), 3);
        CleanupJob job({CleanupTarget::folder(path("f"))});
        wndProgress dialog(job);
        QTimer::singleShot(0, &dialog, &wndProgress::reject);
        QPointer<QMessageBox> question;
        whenModalOpens<QMessageBox>([&](QMessageBox *box) { question = box; });
        QCOMPARE(dialog.StartCleanup(), int(wndProgress::Completed));
        QVERIFY(!question);
        QCOMPARE(job.targets()[0].filesRemoved, 1);
    }

    // The program's shutdown while the abort question is open: the question goes away
    // unanswered, and the job stops before its next entry, as after Abort.
    void abortWithoutAskingStopsTheJob()
    {
        writeFile(path("f/sub/.DS_Store"), 3);
        CleanupJob job({CleanupTarget::folder(path("f"))});
        FanotifyGate gate(path("f/sub"));
        if (!gate.isSet())
            QSKIP("holding the worker at a folder needs fanotify (CAP_SYS_ADMIN)");
        wndProgress dialog(job);
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(gate.holdOpening(::getpid()));
            dialog.reject();
        });
        QPointer<QMessageBox> question;
        whenModalOpens<QMessageBox>([&](QMessageBox *box) {
            question = box;
            dialog.abortWithoutAsking();
            gate.release();
        });
        QCOMPARE(dialog.StartCleanup(), int(wndProgress::Aborted));
        QVERIFY(!question);
        job.stop();
        QVERIFY(QFileInfo::exists(path("f/sub/.DS_Store")));
    }

    void rejectWithoutRunningJobDoesNothing()
    {
        CleanupJob job({});
        wndProgress dialog(job);
        dialog.show();
        dialog.reject();
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(tst_wndProgress)
#include "tst_wndprogress.moc"
