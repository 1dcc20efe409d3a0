/*
 * Holds the one table that pairs a picture's name with the function that makes its window. Listing
 * the table builds no window: that happens when make() is called, and the caller owns the result.
 */
#include "tools/render/SampleWindows.h"

#include "config/wndAbout.h"
#include "config/wndOptions.h"
#include "shell/wndBrisklo.h"
#include "tools/render/CleanupRenders.h"
#include "tools/render/DriveRenders.h"

#include <QFontDatabase>

namespace {

// Fits window classes that need only a parent to the signature of SampleWindow::make.
template<class Window>
std::unique_ptr<QWidget> dialog(QWidget *parent)
{
    return std::make_unique<Window>(parent);
}

} // namespace

QList<SampleWindow> SampleWindows()
{
    // The main window has to stay first, as brisklo-render makes the first entry without a parent
    // and hands it to the others as theirs.
    return {
        {QStringLiteral("main-window"),
         [](QWidget *parent) {
             return std::make_unique<wndBrisklo>(parent);
         }},
        {QStringLiteral("options"), dialog<wndOptions>},
        {QStringLiteral("drive-picker"), drivePickerWithTwoDrives},
        {QStringLiteral("progress"), progressMidCleanup},
        {QStringLiteral("results"), resultsOfDriveAndFolder},
        {QStringLiteral("details"), detailsOfADrive},
        {QStringLiteral("preview"), previewOfADrive},
        {QStringLiteral("history"), historyOfThreeCleanups},
        {QStringLiteral("about"), dialog<wndAbout>},
    };
}

std::unique_ptr<QWidget> MakeSampleWindow(const QString &name, QWidget *parent)
{
    for (const SampleWindow &sample : SampleWindows())
        if (sample.name == name)
            return sample.make(parent);
    // An unknown name gives a null pointer, which callers must check for.
    return {};
}

QList<QFont> SampleFonts()
{
    return {QFont(QStringLiteral("DejaVu Sans"), 9), QFont(QStringLiteral("Noto Sans"), 10),
            QFont(QStringLiteral("DejaVu Sans"), 14)};
}

QString FontName(const QFont &font)
{
    return QStringLiteral("%1 %2").arg(font.family()).arg(font.pointSizeF());
}

bool FontInstalled(const QFont &font)
{
    return QFontDatabase::families().contains(font.family());
}
