#pragma once

#include "config/UpdateClient.h"

#include <QDialog>

#include <memory>

namespace Ui {
class wndAbout;
}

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
