#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/report/CleanupDetailsModel.h"
#include "cleanup/ui/CleanupDetailsView.h"
#include "cleanup/ui/wndDetails.h"
#include "config/Translations.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QtTest>

namespace {

// A stick with a small and a larger removed file, and one entry the system refused.
CleanupTarget stick(const QString &reason)
{
    CleanupTarget target = CleanupTarget::recorded("/media/stick/", "Generic", true);
    target.outcome = CleanupTarget::Outcome::Cleaned;
    target.failures = {{"/media/stick/x/.DS_Store", reason, false}};
    auto entries = std::make_shared<RemovedEntries>('/');
    entries->append(QByteArray(".DS_Store"), RemovedKind::File, 100);
    entries->append(QByteArray("._IMG_0042.JPG"), RemovedKind::File, 41216);
    target.removedEntries = entries;
    return target;
}

// Whether the view shows the cell's whole text, not a part of it with "…".
bool shownWhole(const QTreeView &view, int row, int column)
{
    const QString text = view.model()->index(row, column).data().toString();
    // The style draws a cell's text this far from each of its edges.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int room = view.header()->sectionSize(column) - 2 * margin;
    return view.fontMetrics().elidedText(text, Qt::ElideMiddle, room) == text;
}

} // namespace

// The list of a cleanup's entries: its columns, and saving it as text.
class tst_CleanupDetailsView : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    // German sizes and reasons are longer than the English ones: each column is as wide as
    // its longest text, and follows the window.
    void columnsShowTheirWholeTextsInGerman()
    {
        const Translations german(QLocale(QLocale::German, QLocale::Germany));
        wndDetails details({stick("Die Operation ist nicht erlaubt")});
        details.resize(640, 420);
        details.show();
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        const auto *entries = details.findChild<QTreeView *>("entries");
        QCOMPARE(entries->model()->index(1, CleanupDetailsModel::SizeColumn).data(), "100 Bytes");
        for (int row = 0; row < entries->model()->rowCount(); ++row) {
            QVERIFY(shownWhole(*entries, row, CleanupDetailsModel::SizeColumn));
            QVERIFY(shownWhole(*entries, row, CleanupDetailsModel::ResultColumn));
        }
        QVERIFY(entries->header()->sectionSize(CleanupDetailsModel::PathColumn) >
                entries->viewport()->width() / 3);
    }

    // A reason too long for its share of the list gives way, its tool tip holding it whole;
    // a wider window gives it more room.
    void textPastItsShareGivesWay()
    {
        const QString reason = QString("Eingabe-/Ausgabefehler ").repeated(8).trimmed();
        wndDetails details({stick(reason)});
        details.resize(640, 420);
        details.show();
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        const auto *entries = details.findChild<QTreeView *>("entries");
        const QModelIndex refused = entries->model()->index(0, CleanupDetailsModel::ResultColumn);
        QVERIFY(!shownWhole(*entries, 0, CleanupDetailsModel::ResultColumn));
        QVERIFY(refused.data(Qt::ToolTipRole).toString().contains(reason));
        const int narrow = entries->header()->sectionSize(CleanupDetailsModel::ResultColumn);
        QCOMPARE(narrow, entries->viewport()->width() / 2);
        details.resize(1000, 420);
        QTRY_VERIFY(entries->header()->sectionSize(CleanupDetailsModel::ResultColumn) > narrow);
        QVERIFY(shownWhole(*entries, 1, CleanupDetailsModel::SizeColumn));
    }

    // "Save as text…" suggests a name that tells the cleanup's time, in the documents folder;
    // a name typed without a suffix gets ".txt" while text files are chosen.
    void saveAsTextSuggestsANameAndAddsTheSuffix_data()
    {
        QTest::addColumn<bool>("allFiles");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("suggested") << false << QString() << "Brisklo cleanup 2026-12-16 0912.txt";
        QTest::newRow("text files") << false << "notes"
                                    << "notes.txt";
        QTest::newRow("text files, a suffix of its own") << false << "notes.log"
                                                         << "notes.log";
        QTest::newRow("all files") << true << "notes"
                                   << "notes";
    }
    void saveAsTextSuggestsANameAndAddsTheSuffix()
    {
        QFETCH(bool, allFiles);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(documents.mkpath("."));
        CleanupDetailsView view;
        view.setTargets({stick("Permission denied")}, false,
                        QDateTime(QDate(2026, 12, 16), QTime(9, 12, 40)));
        QString suggestedIn, suggested;
        whenModalOpens<QFileDialog>([&](QFileDialog *dialog) {
            suggestedIn = dialog->directory().absolutePath();
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            suggested = name->text();
            if (allFiles)
                QTest::keyClick(dialog->findChild<QComboBox *>("fileTypeCombo"), Qt::Key_Down);
            if (!typed.isEmpty())
                name->setText(typed);
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it
        });
        view.findChild<QPushButton *>("saveButton")->click();
        QCOMPARE(suggestedIn, documents.absolutePath());
        QCOMPARE(suggested, "Brisklo cleanup 2026-12-16 0912.txt");
        QVERIFY2(documents.exists(saved), qPrintable(documents.entryList().join(", ")));
        QVERIFY(documents.remove(saved));
    }
};

QTEST_MAIN(tst_CleanupDetailsView)
#include "tst_cleanupdetailsview.moc"
