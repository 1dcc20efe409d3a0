// brisklo-render [FOLDER]: draws every window of Brisklo into FOLDER (default "renders") as
// PNG files, on the offscreen platform, so anyone can see what a user sees without a display.
#include "config/AppSettings.h"
#include "config/wndOptions.h"
#include "drives/wndRefreshDrive.h"
#include "shell/wndBrisklo.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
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

// The drive picker with two sample drives in place of whatever is plugged in; ticking the first
// one after it joined the list updates the controls as the user's tick would.
std::unique_ptr<QWidget> drivePicker(wndBrisklo *mainWindow)
{
    const DriveInfo samples[] = {
        {"/media/user/HOLIDAY", "SanDisk ", "Cruzer Blade    ", "1.00", {}, "HOLIDAY"},
        {"/media/user/disk", "Generic ", "Flash Disk      ", "8.07", {}, {}},
    };
    auto picker = std::make_unique<wndRefreshDrive>(mainWindow);
    auto *list = picker->findChild<QListWidget *>(QStringLiteral("listWidget"));
    list->clear();
    for (const DriveInfo &drive : samples)
        (new QListWidgetItem(drive.listText(), list))->setCheckState(Qt::Unchecked);
    list->item(0)->setCheckState(Qt::Checked);
    return picker;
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
        {QStringLiteral("drive-picker.png"), drivePicker},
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
