#include "drives/wndRefreshDrive.h"
#include "shell/AccessibleLabels.h"
#include "tests/common/TestEnvironment.h"
#include "tools/render/SampleWindows.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTextEdit>
#include <QtTest>

namespace {

QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(which) : QString();
}

// Controls that show no text of their own saying what they hold: a screen reader needs a
// description besides their name. A view's header and scroll bars are parts of the view.
bool hasNoTextOfItsOwn(const QWidget *widget)
{
    return (qobject_cast<const QAbstractItemView *>(widget) &&
            !qobject_cast<const QHeaderView *>(widget)) ||
           qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QProgressBar *>(widget);
}

QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
}

} // namespace

// What a screen reader finds in the program's windows, through Qt's accessibility interfaces.
class tst_Accessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(TestEnvironment::Start::PastFirstRun);
        // As the program does on start, before any window is seen.
        AccessibleLabels::install();
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        for (const SampleWindow &sample : SampleWindows())
            QTest::newRow(qPrintable(sample.name)) << sample.name;
    }

    // Every control the keyboard reaches has a name, and every control without text of its own
    // (a list, a progress bar, the report's view) also says what it holds.
    void everyControlIsNamed()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> widget = MakeSampleWindow(window);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));

        QStringList unnamed;
        QStringList undescribed;
        for (QWidget *control : widget->findChildren<QWidget *>()) {
            const bool textless = hasNoTextOfItsOwn(control);
            if (control->focusPolicy() == Qt::NoFocus && !textless)
                continue;
            if (accessibleText(control, QAccessible::Name).isEmpty())
                unnamed.append(describe(control));
            if (textless && accessibleText(control, QAccessible::Description).isEmpty())
                undescribed.append(describe(control));
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable("No name: " + unnamed.join(", ")));
        QVERIFY2(undescribed.isEmpty(), qPrintable("No description: " + undescribed.join(", ")));
    }

    // A heading reads as its words, without the picture's place or the lines of its table;
    // a label that is one link is a link, and pressing it follows the link.
    void labelsReadAsWhatTheyShow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        const auto text = QAccessible::StaticText;
        QTest::newRow("Options") << "options"
                                 << "label_8"
                                 << "Options" << text;
        QTest::newRow("About") << "about"
                               << "label_8"
                               << "About Brisklo" << text;
        QTest::newRow("picker") << "drive-picker"
                                << "label_8"
                                << "Cleanup USB Memory Drive Now" << text;
        QTest::newRow("Select all") << "drive-picker"
                                    << "selectAll"
                                    << "Select all" << QAccessible::Link;
        QTest::newRow("Rescan") << "drive-picker"
                                << "rescanList"
                                << "Rescan device list" << QAccessible::Link;
    }
    void labelsReadAsWhatTheyShow()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        // The picker as it opens with no drive: its sample drives are only pictures, which a
        // rescan would not find.
        const std::unique_ptr<QWidget> shown = window == "drive-picker"
                                                   ? std::make_unique<wndRefreshDrive>()
                                                   : MakeSampleWindow(window);
        auto *widget = shown->findChild<QLabel *>(label);
        QVERIFY(widget);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->role(), role);
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QCOMPARE(actions &&
                     actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 role == QAccessible::Link);
        if (role != QAccessible::Link)
            return;
        QSignalSpy followed(widget, &QLabel::linkActivated);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(followed.size(), 1);
    }

    // What a check box's text leaves unsaid is described.
    void optionsCheckBoxesAreDescribed()
    {
        const std::unique_ptr<QWidget> options = MakeSampleWindow("options");
        for (QCheckBox *box : options->findChildren<QCheckBox *>())
            QVERIFY2(!accessibleText(box, QAccessible::Description).isEmpty(),
                     qPrintable(box->objectName()));
    }

    // The command links' second line is read too.
    void commandLinksAreDescribed()
    {
        const std::unique_ptr<QWidget> window = MakeSampleWindow("main-window");
        auto *command = window->findChild<QWidget *>("CleanupAllDrives");
        QCOMPARE(accessibleText(command, QAccessible::Description),
                 "Remove unnecessary objects from all USB drives");
    }
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
