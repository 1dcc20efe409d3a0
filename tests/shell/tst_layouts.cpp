/*
 * Builds sample windows, shows them and measures their widgets: whether texts have the room they
 * need in several fonts and languages, and how a window answers a resize. A data function makes
 * the rows and the test of the same name runs once for each; a font or language in the row is set
 * before the window is built. Geometry is read only after the window is exposed, when its layouts
 * have run. The helpers at the top turn a shown window into a list of faults, and an empty list
 * passes. The application font is shared by the whole run, so it is put back after each row.
 */
#include "config/Translations.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestTranslator.h"
#include "tools/render/SampleWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QtTest>

#include <optional>

namespace {

// A language row that is not a real language: every text about 60% longer.
const QString Longer = QStringLiteral("longer");

// The widgets that show a text of their own: labels, buttons and check boxes, group boxes and
// tab bars, as far as they are shown.
QList<QWidget *> textWidgets(QWidget *window)
{
    QList<QWidget *> widgets;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool showsText = qobject_cast<QLabel *>(widget) ||
                               qobject_cast<QAbstractButton *>(widget) ||
                               qobject_cast<QGroupBox *>(widget) || qobject_cast<QTabBar *>(widget);
        // Asked relative to the window, so a widget on a hidden page is left out: its layout may
        // never have given it a real size.
        if (showsText && widget->isVisibleTo(window))
            widgets.append(widget);
    }
    return widgets;
}

// What a widget's text needs: a text that wraps, the height of its lines at its width.
QSize neededSize(const QWidget *widget)
{
    // A wrapping text has no single size: narrower means taller. The width is held only against
    // the minimum, and the height is worked out for the width the widget really has; its
    // sizeHint() would assume another width and report faults that are not there.
    if (widget->hasHeightForWidth())
        return {widget->minimumSizeHint().width(), widget->heightForWidth(widget->width())};
    return widget->sizeHint();
}

QString describe(const QWidget *widget)
{
    QString text = widget->objectName();
    // Label texts can be whole paragraphs, so 40 characters are enough to recognise one. Group
    // boxes and tab bars are told by their object name alone.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text += " \"" + label->text().left(40) + '"';
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text += " \"" + button->text() + '"';
    return text;
}

// Whatever cuts a text: a widget smaller than its text needs, one reaching out of a widget it
// lies in, two that overlap.
QStringList cutTexts(QWidget *window)
{
    QStringList faults;
    const QList<QWidget *> widgets = textWidgets(window);
    for (const QWidget *widget : widgets) {
        const QSize needed = neededSize(widget);
        if (widget->width() < needed.width() || widget->height() < needed.height())
            faults << QStringLiteral("%1 is %2x%3, needs %4x%5")
                          .arg(describe(widget))
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(needed.width())
                          .arg(needed.height());
        // Climbs from the direct parent up to the window itself and stops after it. For a
        // top-level window the end is null. A text can lie inside its parent and still be cut by a
        // widget further out, so one step is not enough.
        for (const QWidget *outer = widget->parentWidget(); outer != window->parentWidget();
             outer = outer->parentWidget()) {
            const QRect inOuter(widget->mapTo(outer, QPoint()), widget->size());
            if (!outer->rect().contains(inOuter))
                faults << QStringLiteral("%1 reaches out of %2")
                              .arg(describe(widget), outer->objectName());
        }
    }
    // Starting at i + 1 takes each pair once and never a widget with itself.
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        for (qsizetype j = i + 1; j < widgets.size(); ++j) {
            const QWidget *a = widgets.at(i);
            const QWidget *b = widgets.at(j);
            // A group box rightly covers the labels and buttons inside it.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // Positions are relative to the parent, so two widgets with different parents compare
            // only in the window's coordinates. Neighbours that touch are no fault: at x 0 and x
            // 10, both 10 wide, the first ends at pixel 9.
            const QRect inWindowA(a->mapTo(window, QPoint()), a->size());
            const QRect inWindowB(b->mapTo(window, QPoint()), b->size());
            if (inWindowA.intersects(inWindowB))
                faults << QStringLiteral("%1 overlaps %2").arg(describe(a), describe(b));
        }
    }
    return faults;
}

} // namespace

// Every window takes the size its texts need, whatever the desktop's font and language; the
// same program runs again at a scale of 1.5.
class tst_Layouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QFont systemFont;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(TestEnvironment::Start::PastFirstRun);
        systemFont = QApplication::font();
    }

    // Runs after each data row, also after one that failed or was skipped, so no font leaks into
    // the next.
    void cleanup() { QApplication::setFont(systemFont); }

    // The windows with a list or a report grow, and the list with them; the others keep the
    // size their texts need.
    void windowsThatGrow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("view"); // none: the window keeps its size
        QTest::newRow("main window") << "main-window" << QString();
        QTest::newRow("progress") << "progress" << QString();
        QTest::newRow("about") << "about" << QString();
        QTest::newRow("options") << "options"
                                 << "rulesList";
        QTest::newRow("drive picker") << "drive-picker"
                                      << "listWidget";
        QTest::newRow("report") << "results"
                                << "textBrowser";
        QTest::newRow("details") << "details"
                                 << "entries";
        QTest::newRow("preview") << "preview"
                                 << "entries";
        QTest::newRow("history") << "history"
                                 << "entries";
    }

    void windowsThatGrow()
    {
        QFETCH(QString, window);
        QFETCH(QString, view);
        const std::unique_ptr<QWidget> shown = MakeSampleWindow(window);
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // Taken after the exposure, because showing the window may still change its size.
        const QSize before = shown->size();
        const QWidget *list = view.isEmpty() ? shown.get() : shown->findChild<QWidget *>(view);
        QVERIFY(list);
        const QSize listBefore = list->size();
        shown->resize(before + QSize(120, 90));
        // With equal minimum and maximum the resize above is clamped at once, so the size can be
        // compared without waiting.
        if (view.isEmpty()) {
            QCOMPARE(shown->minimumSize(), shown->maximumSize());
            QCOMPARE(shown->size(), before);
            return;
        }
        // The window system may grant the new size later, hence the retries. The list must take
        // the whole extra width, 300 becoming 420 for instance, while the extra height may be
        // shared with other widgets.
        QTRY_COMPARE(shown->size(), before + QSize(120, 90));
        QTRY_COMPARE(list->width(), listBefore.width() + 120);
        QVERIFY(list->height() > listBefore.height());
    }

    // The six default rules show in the Options without scrolling, in every font.
    void optionsShowTheDefaultRulesWhole_data()
    {
        QTest::addColumn<QFont>("font");
        for (const QFont &font : SampleFonts())
            QTest::addRow("%s", qPrintable(FontName(font))) << font;
    }
    void optionsShowTheDefaultRulesWhole()
    {
        QFETCH(QFont, font);
        // Qt would quietly substitute another font, and the row would pass or fail for the wrong
        // one.
        if (!FontInstalled(font))
            QSKIP(qPrintable(font.family() + " is not installed"));
        QApplication::setFont(font);
        const std::unique_ptr<QWidget> shown = MakeSampleWindow("options");
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QApplication::processEvents();
        const auto *list = shown->findChild<QListWidget *>("rulesList");
        QCOMPARE(list->count(), 6);
        // Item rectangles are in viewport coordinates, so a row that needs scrolling lies outside.
        // With a viewport 100 high and rows of 17, the sixth covers 85 to 101 and fails, though
        // most of it shows.
        for (int row = 0; row < list->count(); ++row)
            QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(row))),
                     qPrintable(list->item(row)->text()));
    }

    void windowsShowTheirTextsWhole_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("language");
        // The + binds tighter than the <<, so Longer is appended to the joined list.
        const QStringList languages =
            QStringList(QStringLiteral("en")) + Translations::shippedLanguages() << Longer;
        // The rows multiply: 2 windows, 3 fonts and 4 languages make 24, so one more font or
        // language costs a row for each combination.
        for (const SampleWindow &sample : SampleWindows())
            for (const QFont &font : SampleFonts())
                for (const QString &language : languages)
                    QTest::addRow("%s, %s, %s", qPrintable(sample.name), qPrintable(FontName(font)),
                                  qPrintable(language))
                        << sample.name << font << language;
    }

    void windowsShowTheirTextsWhole()
    {
        QFETCH(QString, window);
        QFETCH(QFont, font);
        QFETCH(QString, language);
        if (!FontInstalled(font))
            QSKIP(qPrintable(font.family() + " is not installed"));
        QApplication::setFont(font);
        // Declared before the window, so they are destroyed after it and stay in force while it is
        // measured. At most one is filled; "en" leaves both empty and shows the source texts.
        std::optional<Translations> translations;
        std::optional<TestTranslator> longerTexts;
        if (language == Longer)
            longerTexts.emplace(QByteArray(), TestTranslator::lengthen);
        else if (language != "en")
            translations.emplace(QLocale(language));

        const std::unique_ptr<QWidget> shown = MakeSampleWindow(window);
        QVERIFY(shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // Let every layout request reach its layout, and the layouts their widgets.
        QApplication::processEvents();
        // If no text had been looked up through the translator, the row would measure ordinary
        // texts and prove nothing.
        if (language == Longer)
            QVERIFY(!longerTexts->contextsAsked.isEmpty());

        // Faults are gathered first and checked together, so one run names them all.
        const QStringList faults = cutTexts(shown.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

// The macro supplies a main() with a QApplication, which widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_Layouts)
#include "tst_layouts.moc"
