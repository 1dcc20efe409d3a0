#pragma once

#include "config/UpdateClient.h"

#include <QDialog>
#include <QLocale>

#include <memory>

namespace Ui {
class wndAbout;
}

// The release date as the locale writes dates, with a four-digit year; American English, and
// a program without a locale, keep the date as the program has always shown it, "07/05/2009".
QString ReleaseDateText(const QLocale &locale);

// Name, version and release date of the program, with links to the maker's site and an
// update check of its own.
class wndAbout : public QDialog
{
    Q_OBJECT

public:
    explicit wndAbout(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    // A check still pending is abandoned silently and its wait cursor removed.
    ~wndAbout() override;

private slots:
    void OnHomepage();
    void OnFeedback();
    void OnCheckForUpdates();
    void OnVersionRead(bool bErr);

private:
    void describeForScreenReaders();
    void removeWaitCursor();

    std::unique_ptr<Ui::wndAbout> ui;
    UpdateClient updateClient;
    // Checks started while one is pending share its cursor and its single answer.
    bool showsWaitCursor = false;
};
