// brisklo-render [FOLDER]: draws every window of Brisklo into FOLDER (default "renders") as
// PNG files, on the offscreen platform, so anyone can see what a user sees without a display.
#include "config/AppSettings.h"
#include "config/wndAbout.h"
#include "config/wndOptions.h"
#include "shell/wndBrisklo.h"
#include "tools/render/CleanupRenders.h"
#include "tools/render/DriveRenders.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <memory>

namespace {

struct WindowRender
{
    QString fileName;
    // Makes the window, with the main window as parent where it has one.
    std::function<std::unique_ptr<QWidget>(wndBrisklo *mainWindow)> make;
};

template<class Window>
std::unique_ptr<QWidget> dialog(wndBrisklo *mainWindow)
{
    return std::make_unique<Window>(mainWindow);
}

bool renderTo(const QString &folder, const QString &fileName, QWidget *window)
{
    window->show();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(fileName);
    QTextStream(stdout) << path << '\n';
    return window->grab().save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = app.arguments().value(1, QStringLiteral("renders"));

    // A private settings store: what is drawn never depends on, or changes, the user's own.
    QTemporaryDir settingsHome;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    AppSettings().setFirstRun(false);

    const std::vector<WindowRender> renders = {
        {QStringLiteral("options.png"), dialog<wndOptions>},
        {QStringLiteral("drive-picker.png"), drivePickerWithTwoDrives},
        {QStringLiteral("progress.png"), progressMidCleanup},
        {QStringLiteral("results.png"), resultsOfDriveAndFolder},
        {QStringLiteral("details.png"), detailsOfADrive},
        {QStringLiteral("preview.png"), previewOfADrive},
        {QStringLiteral("history.png"), historyOfThreeCleanups},
        {QStringLiteral("about.png"), dialog<wndAbout>},
    };

    QDir().mkpath(folder);
    wndBrisklo mainWindow;
    bool saved = renderTo(folder, QStringLiteral("main-window.png"), &mainWindow);
    for (const WindowRender &render : renders) {
        const std::unique_ptr<QWidget> window = render.make(&mainWindow);
        saved = renderTo(folder, render.fileName, window.get()) && saved;
    }
    return saved ? 0 : 1;
}
