/*
 * Maps window names to freshly built windows, so that a test can go through them all with the same
 * code. The caller owns each window, and the function does not show it.
 */
#include "tests/common/ProgramWindows.h"

#include "cleanup/CleanupTarget.h"
#include "cleanup/wndDetails.h"
#include "cleanup/wndHistory.h"
#include "cleanup/wndPreview.h"
#include "cleanup/wndProgress.h"
#include "cleanup/wndResults.h"
#include "config/wndAbout.h"
#include "config/wndOptions.h"
#include "drives/wndRefreshDrive.h"
#include "shell/wndBrisklo.h"

#include <QDir>

std::unique_ptr<QWidget> MakeProgramWindow(const QString &name)
{
    // One target, the system's temporary folder, serves the windows that report on or preview a
    // cleanup.
    const QList<CleanupTarget> targets = {
        CleanupTarget(QDir::toNativeSeparators(QDir::tempPath()), QStringLiteral("Folder"))};
    if (name == "wndBrisklo")
        return std::make_unique<wndBrisklo>();
    if (name == "wndOptions")
        return std::make_unique<wndOptions>();
    if (name == "wndRefreshDrive")
        return std::make_unique<wndRefreshDrive>();
    if (name == "wndAbout")
        return std::make_unique<wndAbout>();
    if (name == "wndProgress")
        return std::make_unique<wndProgress>();
    if (name == "wndResults") {
        auto results = std::make_unique<wndResults>();
        // This window takes its targets through a member after construction, unlike the details
        // and preview windows.
        results->targets = targets;
        return results;
    }
    if (name == "wndDetails")
        return std::make_unique<wndDetails>(targets);
    if (name == "wndPreview")
        return std::make_unique<wndPreview>(targets);
    if (name == "wndHistory")
        return std::make_unique<wndHistory>();
    // An unknown name gives a null pointer.
    return {};
}

QStringList ProgramWindowNames()
{
    // Has to list the same names as the comparisons above; a name missing here is skipped by tests
    // that loop over the list.
    return {"wndBrisklo", "wndOptions", "wndRefreshDrive", "wndAbout",  "wndProgress",
            "wndResults", "wndDetails", "wndPreview",      "wndHistory"};
}
