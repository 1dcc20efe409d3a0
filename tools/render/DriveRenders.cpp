#include "tools/render/DriveRenders.h"

#include "drives/wndRefreshDrive.h"

#include <QListWidget>

std::unique_ptr<QWidget> drivePickerWithTwoDrives(QWidget *parent)
{
    const DriveInfo samples[] = {
        {"/media/user/HOLIDAY",
         "/media/user/HOLIDAY/",
         "SanDisk ",
         "Cruzer Blade    ",
         "1.00",
         {},
         "HOLIDAY"},
        {"/media/user/BACKUP",
         "/media/user/BACKUP/",
         "Samsung ",
         "Portable SSD T7 ",
         "0   ",
         {},
         "BACKUP",
         DriveKind::UsbDisk},
    };
    auto picker = std::make_unique<wndRefreshDrive>(parent);
    // The samples replace whatever is plugged in; ticking the first one after it joined the
    // list updates the controls as the user's tick would.
    picker->showDrives({std::begin(samples), std::end(samples)});
    picker->findChild<QListWidget *>(QStringLiteral("listWidget"))
        ->item(0)
        ->setCheckState(Qt::Checked);
    return picker;
}
