/*
 * Checks the results dialog and the details dialog it opens, using cleanup targets filled in by
 * hand, so no cleanup job runs. Each test builds its own dialog and shares no state with the
 * others. Where a dialog runs modally, the test first queues the code that will read and close it,
 * then triggers the opening, because control comes back only once that dialog has closed. Values
 * read meanwhile go into locals and are compared afterwards.
 */
#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/ui/CleanupDetailsView.h"
#include "cleanup/ui/wndDetails.h"
#include "cleanup/ui/wndResults.h"
#include "tests/common/ModalDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <QtTest>

class tst_wndResults : public QObject
{
    Q_OBJECT

private slots:
    void formCarriesItsNamesAndBanner()
    {
        wndResults dialog;
        QCOMPARE(dialog.objectName(), "wndRefreshResult");
        QCOMPARE(dialog.windowTitle(), "Drive refresh statistics");
        QCOMPARE(dialog.size(), QSize(400, 303));
        QVERIFY(dialog.findChild<QTextBrowser *>("textBrowser"));
        QCOMPARE(dialog.findChild<QPushButton *>("cancelButton")->text(), "Close");
        // The banner: the drive's picture and the title.
        const QString banner = dialog.findChild<QLabel *>("label_8")->text();
        QVERIFY(banner.contains(":/wndBrisklo/Resources/USBDrive32.png"));
        QTextDocument shown;
        shown.setHtml(banner);
        // In plain text the picture becomes an object replacement character, so it is dropped
        // before the leftover whitespace is collapsed.
        QCOMPARE(shown.toPlainText().remove(QChar::ObjectReplacementCharacter).simplified(),
                 "Cleanup Results");
    }

    void reportShowsTypedTextAndClosesRejected()
    {
        wndResults dialog;
        CleanupTarget target = CleanupTarget::folder(QStringLiteral("/nonexistent/<b>&\"x"));
        target.filesRemoved = 4;
        dialog.targets = {target};
        QString shown;
        // The zero timer fires only once ShowReport runs its event loop; without the click in it,
        // ShowReport would not return.
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.findChild<QTextBrowser *>("textBrowser")->toPlainText();
            dialog.findChild<QPushButton *>("cancelButton")->click();
        });
        QCOMPARE(dialog.ShowReport(), int(QDialog::Rejected));
        // Read as markup, the <b> would be missing from the plain text. The closing slash is not
        // in the path given above.
        QVERIFY2(shown.contains("/nonexistent/<b>&\"x/"), qPrintable(shown));
        QVERIFY(shown.contains("Total files removed"));
    }

    // "Details…" lists every entry of the report's targets, and saves them as text.
    void detailsListEveryEntryAndSaveAsText()
    {
        CleanupTarget target = CleanupTarget::recorded("/media/stick/", "Generic", true);
        target.failures = {{"/media/stick/x/.DS_Store", "Permission denied", false}};
        auto entries = std::make_shared<RemovedEntries>('/');
        entries->append(QByteArray("._a"), RemovedKind::File, 4096);
        entries->append(QByteArray(".Trashes"), RemovedKind::Folder, 0);
        target.removedEntries = entries;
        wndResults dialog;
        dialog.targets = {target};
        QTemporaryDir folder;
        // Stays -1 if the details dialog never opens, so the row count check then fails.
        int rows = -1;
        QString saved, refused;
        whenModalOpens<wndDetails>([&](wndDetails *details) {
            rows = details->findChild<QTreeView *>("entries")->model()->rowCount();
            const auto *view = details->findChild<CleanupDetailsView *>();
            if (view->saveAsText(folder.filePath("details.txt"))) {
                QFile file(folder.filePath("details.txt"));
                file.open(QIODevice::ReadOnly);
                saved = QString::fromUtf8(file.readAll());
            }
            // The folder "missing" does not exist, so this save cannot create its file and has to
            // give a reason.
            view->saveAsText(folder.filePath("missing/details.txt"), &refused);
            details->reject();
        });
        dialog.findChild<QPushButton *>("detailsButton")->click();
        // One failure plus two removed entries make three rows.
        QCOMPARE(rows, 3);
        // Exact sizes, which a rounded one would not give back.
        QVERIFY2(saved.contains("._a\t" + QLocale().toString(4096) + " bytes\tRemoved\n"),
                 qPrintable(saved));
        // A failure has no size, hence the two tabs in a row around an empty column.
        QVERIFY(saved.contains("x/.DS_Store\t\tNot removed: Permission denied\n"));
        QVERIFY(!refused.isEmpty());
    }
};

QTEST_MAIN(tst_wndResults)
#include "tst_wndresults.moc"
