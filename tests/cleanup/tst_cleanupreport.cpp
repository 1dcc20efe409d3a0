/*
 * Checks the HTML that CleanupReportHtml builds from a list of targets, purely by comparing
 * strings: nothing is cleaned. Two helpers make a drive and a folder target with known values, and
 * a test then sets the figures, outcome or failures it is about. Two tests compare a whole report
 * and the others look for fragments, many of which span neighbouring rows to pin their order.
 * Spelling, attribute order and line breaks therefore all count.
 */
#include "cleanup/report/CleanupReport.h"

#include <QtTest>

namespace {

// The head ends in a line break of its own. A report with targets has another one after its last
// section, while the empty report goes straight on to the closing tags.
const QString header = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
    "\"http://www.w3.org/TR/REC-html40/strict.dtd\"><html><head><meta name=\"qrichtext\" "
    "content=\"1\" /><style type=\"text/css\">p, li { white-space: pre-wrap; }</style></head><body "
    "style=\" font-family:'MS Shell Dlg 2'; font-size:8.25pt; font-weight:400; "
    "font-style:normal;\">\n");

// Targets built without touching a volume: a path that is no mount point, then set by hand.
CleanupTarget drive(const QString &path, const QString &device, const QString &label)
{
    // The fields are set after construction so that they hold whatever the constructor found for
    // the path. isDrive picks the drive layout, with its device, label and free space rows, so it
    // has to be set by hand here.
    CleanupTarget target(QStringLiteral("/nonexistent/not-a-mount"), device);
    target.targetPath = path;
    target.volumeLabel = label;
    target.isDrive = true;
    return target;
}

CleanupTarget folder(const QString &path)
{
    CleanupTarget target = CleanupTarget::folder(QStringLiteral("/nonexistent/not-a-mount"));
    target.targetPath = path;
    return target;
}

} // namespace

class tst_CleanupReport : public QObject
{
    Q_OBJECT

private slots:
    void emptyListGivesHeaderAndEndOnly()
    {
        QCOMPARE(CleanupReportHtml({}), header + "</body></html>");
    }

    void driveAndFolderSectionsAreExact()
    {
        // The device's padding is not shown.
        CleanupTarget stick = drive("/media/stick/", "Generic  8.07 Flash Disk   ", "HOLIDAY");
        // Sizes are scaled by 1024 and shown with two decimals: 1024 gives 1.00 Kb, 1536 gives
        // 1.50 Kb, 512 stays 512.00 Bytes and 1048576 gives 1.00 Mb. The figures agree with each
        // other, 1536 - 1024 = 512.
        stick.freeSpaceBefore = 1024;
        stick.freeSpaceAfter = 1536;
        stick.spaceFreed = 512;
        stick.filesRemoved = 3;
        stick.foldersRemoved = 2;
        CleanupTarget photos = folder("/home/ann/Photos/");
        photos.filesRemoved = 7;
        photos.foldersRemoved = 1;
        photos.spaceFreed = 1048576;

        // The two spaces inside the device name come out as one, and those at its end are dropped.
        const QString expected =
            header +
            "<table width=\"100%\"><tr><td><img src=\":/wndBrisklo/Resources/USBDrive.png\">"
            "</td><td>&nbsp;</td><td width=\"100%\"><table width=\"100%\"><tr><td nowrap><b>Target "
            "path</b></td><td witdh=\"100%\">/media/stick/"
            "</td></tr><tr><td nowrap><b>Device info</b></td><td witdh=\"100%\">Generic 8.07 "
            "Flash Disk"
            "</td></tr><tr><td nowrap><b>Volume label</b></td><td witdh=\"100%\">HOLIDAY"
            "</td></tr></table></td></tr></table>"
            "<table border=0 width=\"100%\">"
            "<tr><td nowrap><b>Free space before cleanup</b></td><td nowrap>1.00 Kb"
            "</td></tr><tr><td nowrap><b>Free space after cleanup</b></td><td nowrap>1.50 Kb"
            "</td></tr><tr><td nowrap><b>Space freed</b></td><td nowrap>512.00 Bytes"
            "</td></tr><tr><td nowrap><b>Total files removed</b></td><td nowrap>3"
            "</td></tr><tr><td nowrap><b>Total folders removed</b></td><td nowrap>2"
            "</td></tr></table>"
            "<hr>"
            "<table width=\"100%\"><tr><td><img src=\":/wndBrisklo/Resources/folder.png\">"
            "</td><td width=\"100%\"><table width=\"100%\"><tr><td nowrap><b>Target "
            "path</b></td><td witdh=\"100%\">/home/ann/Photos/"
            "</td></tr><tr><td nowrap><b>Total files removed</b></td><td witdh=\"100%\">7"
            "</td></tr><tr><td nowrap><b>Total folders removed</b></td><td witdh=\"100%\">1"
            "</td></tr><tr><td nowrap><b>Total space freed</b></td><td witdh=\"100%\">1.00 Mb"
            "</td></tr></table></td></tr></table>\n"
            "</body></html>";
        QCOMPARE(CleanupReportHtml({stick, photos}), expected);
    }

    void linesSeparateSectionsOnly_data()
    {
        QTest::addColumn<int>("targetCount");
        QTest::addColumn<int>("lines");
        QTest::newRow("one target") << 1 << 0;
        QTest::newRow("two targets") << 2 << 1;
        QTest::newRow("three targets") << 3 << 2;
    }
    void linesSeparateSectionsOnly()
    {
        QFETCH(int, targetCount);
        QFETCH(int, lines);
        QList<CleanupTarget> targets;
        // Drives and folders alternate, so three targets cover both a line after a drive and a
        // line after a folder. With n targets there are n - 1 lines.
        for (int i = 0; i < targetCount; ++i)
            targets += i % 2 ? folder("/srv/f/") : drive("/media/d/", "Dev", "");
        const QString html = CleanupReportHtml(targets);
        QCOMPARE(html.count("<hr>"), lines);
        // Split at the lines, each later part must begin with its table at once, so nothing may
        // stand between a line and the next section.
        if (targetCount == 3) {
            const auto sections = html.split("<hr>");
            QVERIFY(sections[1].startsWith("<table"));
            QVERIFY(sections[2].startsWith("<table"));
        }
    }

    void emptyLabelKeepsItsRow()
    {
        // A volume without a label still shows the row with an empty cell, unlike the kind of
        // drive, whose row is left out when there is none.
        const QString html = CleanupReportHtml({drive("/media/d/", "Dev", "")});
        QVERIFY(html.contains("<b>Volume label</b></td><td witdh=\"100%\"></td></tr>"));
    }

    // A drive's kind follows its device; a target without one (a drive of an older record)
    // has no such row.
    void driveKindHasItsRowAfterTheDevice()
    {
        CleanupTarget disk = drive("/media/d/", "Samsung 0 Portable SSD T7", "BACKUP");
        disk.driveKind = QStringLiteral("USB disk");
        // The fragment runs from the device value to the next heading, which pins the order
        // device, kind, label. Looking for the new row alone would not.
        QVERIFY(CleanupReportHtml({disk}).contains(
            "<td witdh=\"100%\">Samsung 0 Portable SSD T7</td></tr><tr><td nowrap><b>Kind of "
            "drive</b></td><td witdh=\"100%\">USB disk</td></tr><tr><td nowrap><b>Volume "
            "label</b>"));
        QVERIFY(!CleanupReportHtml({drive("/media/d/", "Dev", "")}).contains("Kind of drive"));
    }

    void textValuesAreEscaped()
    {
        // Angle brackets, ampersand and quote in one sample. Comparing the exact result also
        // catches double escaping, where the ampersands of the entities would themselves be
        // replaced.
        const QString markup = QStringLiteral("<b>&\"");
        const QString escaped = QStringLiteral("&lt;b&gt;&amp;&quot;");
        const QString driveHtml =
            CleanupReportHtml({drive("/media/" + markup + "/", "Dev " + markup, "L" + markup)});
        QVERIFY(driveHtml.contains("<td witdh=\"100%\">/media/" + escaped + "/</td>"));
        QVERIFY(driveHtml.contains("<td witdh=\"100%\">Dev " + escaped + "</td>"));
        QVERIFY(driveHtml.contains("<td witdh=\"100%\">L" + escaped + "</td>"));
        // Looks for the whole sample, since the bold tag alone occurs in the report's own
        // headings.
        QVERIFY(!driveHtml.contains(markup));

        const QString folderHtml = CleanupReportHtml({folder("/srv/" + markup + "/")});
        QVERIFY(folderHtml.contains("<td witdh=\"100%\">/srv/" + escaped + "/</td>"));
        QVERIFY(!folderHtml.contains(markup));
    }

    void failuresAddOneLineAfterTheFigures()
    {
        CleanupTarget stick = drive("/media/stick/", "Dev", "L");
        CleanupTarget photos = folder("/home/ann/Photos/");
        for (CleanupTarget *target : {&stick, &photos})
            target->failures = {{"x/.DS_Store", "Permission <denied>"}, {"x/._a", "Other"}};
        // Two failures give a single row with their count and the reason of the first; the second
        // reason is not shown. The closing table tag in the fragment makes this the last row.
        const QString line = "<tr><td colspan=\"2\"><b>2 entries could not be removed or read "
                             "(Permission &lt;denied&gt;).</b></td></tr></table>";
        QVERIFY(CleanupReportHtml({stick}).contains(
            "folders removed</b></td><td nowrap>0</td></tr>" + line));
        // A folder shows its freed space below the folder count, so here the failure row cannot
        // follow the count directly as it does for a drive.
        QVERIFY(CleanupReportHtml({photos}).contains("folders removed</b></td><td witdh=\"100%\">0"
                                                     "</td></tr><tr><td nowrap><b>Total space "));
        QVERIFY(CleanupReportHtml({photos}).contains(line));
        QVERIFY(!CleanupReportHtml({folder("/srv/f/")}).contains("Not removed"));
    }

    // A target that could not be cleaned at all says why, in place of a clean report of
    // nothing removed.
    void uncleanedTargetSaysWhy_data()
    {
        QTest::addColumn<bool>("isDrive");
        QTest::addColumn<CleanupTarget::Outcome>("outcome");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("line");
        const QString missing = "No such file or directory <gone>";
        const QString gone = "Could not be opened: No such file or directory &lt;gone&gt;";
        const QString refused =
            "Refused: a system folder, which holds the operating system or its programs.";
        QTest::newRow("drive gone")
            << true << CleanupTarget::Outcome::CouldNotOpen << missing << gone;
        QTest::newRow("folder gone")
            << false << CleanupTarget::Outcome::CouldNotOpen << missing << gone;
        // A protected target without a reason gets the fixed text about system folders. With a
        // reason, as in the next row, the text says that the place could not be checked, and why.
        QTest::newRow("system folder")
            << false << CleanupTarget::Outcome::Protected << QString() << refused;
        QTest::newRow("place not checked")
            << false << CleanupTarget::Outcome::Protected << "Access is denied <here>"
            << "Refused: Brisklo could not check whether it lies inside a system folder: "
               "Access is denied &lt;here&gt;";
    }
    void uncleanedTargetSaysWhy()
    {
        QFETCH(bool, isDrive);
        QFETCH(CleanupTarget::Outcome, outcome);
        QFETCH(QString, reason);
        QFETCH(QString, line);
        CleanupTarget target = isDrive ? drive("/media/d/", "Dev", "") : folder("/srv/f/");
        target.outcome = outcome;
        target.failureReason = reason;
        QVERIFY2(CleanupReportHtml({target}).contains("<tr><td colspan=\"2\"><b>" + line +
                                                      "</b></td></tr></table>"),
                 qPrintable(CleanupReportHtml({target})));
    }

    void countsAreUnsignedDecimal()
    {
        CleanupTarget target = folder("/srv/f/");
        target.filesRemoved = 1234567;
        // Minus one turned into an unsigned 64-bit number is 2^64 - 1, the 20-digit value expected
        // below. The other count shows that no thousands separators are put in, and the bracket
        // after the digits makes sure that the number ends there.
        target.foldersRemoved = -1;
        const QString html = CleanupReportHtml({target});
        QVERIFY(html.contains("files removed</b></td><td witdh=\"100%\">1234567<"));
        QVERIFY(html.contains("folders removed</b></td><td witdh=\"100%\">18446744073709551615<"));
    }
};

QTEST_GUILESS_MAIN(tst_CleanupReport)
#include "tst_cleanupreport.moc"
