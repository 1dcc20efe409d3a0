#include "cleanup/wndResults.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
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
        QCOMPARE(dialog.findChild<QLabel *>("label_8")->text(),
                 "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                 "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                 "<html><head><meta name=\"qrichtext\" content=\"1\" /><style "
                 "type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style></head><body "
                 "style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; "
                 "font-style:normal;\">\n<table>\n<tr>\n<td valign=\"middle\">&nbsp; <img  "
                 "src=\":/wndBrisklo/Resources/USBDrive32.png\" /></td>\n<td "
                 "valign=\"middle\"></span><span style=\" font-size:13pt; font-weight:600; "
                 "color:#00008d;\">&nbsp;Cleanup Results</span></td>\n</tr>\n</table>\n"
                 "</body></html>");
    }

    void reportShowsTypedTextAndClosesRejected()
    {
        wndResults dialog;
        CleanupTarget target(QStringLiteral("/nonexistent/<b>&\"x"), QStringLiteral("Folder"));
        target.filesRemoved = 4;
        dialog.targets = {target};
        QString shown;
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.findChild<QTextBrowser *>("textBrowser")->toPlainText();
            dialog.findChild<QPushButton *>("cancelButton")->click();
        });
        QCOMPARE(dialog.ShowReport(), int(QDialog::Rejected));
        QVERIFY2(shown.contains("/nonexistent/<b>&\"x/"), qPrintable(shown));
        QVERIFY(shown.contains("Total files removed"));
    }
};

QTEST_MAIN(tst_wndResults)
#include "tst_wndresults.moc"
