#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

// Every window of the program, filled as a user sees it: what brisklo-render draws, and what
// the tests of the windows (layouts, keyboard, accessibility, translations) go through.
struct SampleWindow
{
    // The PNG file's name without ".png", e.g. "drive-picker".
    QString name;
    // Makes the window; parent is the main window where there is one, or none.
    std::function<std::unique_ptr<QWidget>(QWidget *parent)> make;
};

// The main window first, then the others in the order the user meets them.
QList<SampleWindow> SampleWindows();

// The window of SampleWindows() with that name; none for a name it does not know.
std::unique_ptr<QWidget> MakeSampleWindow(const QString &name, QWidget *parent = nullptr);

// Desktop fonts the windows must take whole: the Windows and GNOME default, KDE Plasma's
// default, and a large font as a user with poor sight sets it.
QList<QFont> SampleFonts();

// "Noto Sans 10" for the font Noto Sans, 10 pt.
QString FontName(const QFont &font);

// Whether this system can draw the font's family itself, not a stand-in.
bool FontInstalled(const QFont &font);
