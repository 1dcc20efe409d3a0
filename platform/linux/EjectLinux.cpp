#include "platform/Eject.h"

#include "platform/linux/UDisksModule.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

struct LoadedModule
{
    UDisksModule::EjectVolumesFunction ejectVolumes = nullptr;
    QString error; // the loader's words when there is no function
};

// A program of the build tree (the programs, the tests) takes the build tree's module; an
// installed one the module installed with it, found from its own place.
QByteArray modulePath()
{
    const QString folder =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    const QString buildTree = QFileInfo(QStringLiteral(BRISKLO_BUILD_TREE)).canonicalFilePath();
    const bool inBuildTree =
        !buildTree.isEmpty() && (folder == buildTree || folder.startsWith(buildTree + u'/'));
    const QString modules = inBuildTree
                                ? QStringLiteral(BRISKLO_BUILD_TREE_MODULES)
                                : folder + u'/' + QStringLiteral(BRISKLO_MODULES_FROM_PROGRAM);
    return QFile::encodeName(modules + u'/' + QLatin1String(UDisksModule::FileName));
}

LoadedModule load()
{
    // Kept loaded: Qt D-Bus keeps a thread and connections that outlive any one call.
    void *module = ::dlopen(modulePath().constData(), RTLD_NOW | RTLD_LOCAL);
    if (module) {
        if (void *function = ::dlsym(module, UDisksModule::EjectVolumes))
            return {reinterpret_cast<UDisksModule::EjectVolumesFunction>(function), {}};
    }
    return {nullptr, QString::fromLocal8Bit(::dlerror())};
}

} // namespace

namespace Eject {

QList<Outcome> ejectVolumes(const QList<QByteArray> &rootPaths)
{
    if (rootPaths.isEmpty())
        return {};
    static const LoadedModule module = load();
    if (!module.ejectVolumes)
        return QList<Outcome>(
            rootPaths.size(),
            {false,
             QStringLiteral("Brisklo cannot load its module for ejecting: ") + module.error});
    return module.ejectVolumes(rootPaths);
}

} // namespace Eject
