// Start at log-on through the XDG autostart folder: "<name>.desktop" whose Exec line starts
// this executable with "/s".
#include "platform/StartupEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// GenericConfigLocation has no application folder in it, so the entry lands in the autostart
// folder that programs share.
QString entryPath(const QString &name)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart/") + name + QStringLiteral(".desktop"));
}

// One argument of an Exec line: double quotes, a backslash before '"', '`', '$' and '\', and
// "%%" for a literal percent sign, which would otherwise start a field code.
QString quoteExecArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        // The character itself always follows its prefix, so the path /opt/a$b 5% comes out as
        // "/opt/a\$b 5%%".
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// The first argument of an Exec line, quoted or not, with its quoting and "%%" undone.
QString firstExecArgument(const QString &exec)
{
    QString argument;
    const bool quoted = exec.startsWith(QLatin1Char('"'));
    // Starting past the opening quote keeps it from being taken for the closing one, which would
    // end the argument at once.
    for (qsizetype i = quoted ? 1 : 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        // "\x" within quotes and "%%" anywhere stand for the character after them.
        const bool escape = i + 1 < exec.size() && ((quoted && c == QLatin1Char('\\')) ||
                                                    (c == QLatin1Char('%') && exec.at(i + 1) == c));
        // Taking the second character here keeps an escaped quote from reaching the test below
        // that ends the argument: "a\"b" /s gives a"b.
        if (escape)
            argument += exec.at(++i);
        else if (quoted ? c == QLatin1Char('"') : c == QLatin1Char(' '))
            break;
        else
            argument += c;
    }
    return argument;
}

// The escapes of a desktop-entry string value: \s, \n, \t, \r and \\.
QString escapeValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString unescapeValue(const QString &value)
{
    QString plain;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) != QLatin1Char('\\') || i + 1 == value.size()) {
            plain += value.at(i);
            continue;
        }
        switch (value.at(++i).unicode()) {
        case 's':
            plain += QLatin1Char(' ');
            break;
        case 'n':
            plain += QLatin1Char('\n');
            break;
        case 't':
            plain += QLatin1Char('\t');
            break;
        case 'r':
            plain += QLatin1Char('\r');
            break;
        default:
            plain += value.at(i);
        }
    }
    return plain;
}

// The keys of the [Desktop Entry] group, values unescaped.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntryGroup = false;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(QLatin1Char('\n')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('['))) {
            inEntryGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Only the first '=' splits the line, so a value may hold more of them. Trimming comes
        // before unescaping, so a space written as \s survives at either end. A key given twice
        // keeps its last value.
        if (inEntryGroup && equals > 0)
            keys.insert(line.left(equals).trimmed(), unescapeValue(line.mid(equals + 1).trimmed()));
    }
    return keys;
}

} // namespace

// True only when the entry starts this very executable: one that names a copy in another folder
// counts as not set. A missing or unreadable file yields no keys, hence an empty Exec and false.
bool IsStartupEntrySet(const QString &name)
{
    const QHash<QString, QString> entry = readDesktopEntry(entryPath(name));
    if (entry.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return false;
    const QString exec = entry.value(QStringLiteral("Exec"));
    return !exec.isEmpty() && firstExecArgument(exec) == QCoreApplication::applicationFilePath();
}

void SetStartupEntry(const QString &name)
{
    const QString path = entryPath(name);
    // QSaveFile creates no folders, and a new account may have no autostart folder yet.
    QDir().mkpath(QFileInfo(path).path());
    // The text goes to a temporary file that replaces the entry at commit, so a failed write
    // leaves the former entry whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    // Two layers of escaping are needed, in this order: for /opt/a$b the Exec quoting gives
    // "/opt/a\$b", and escapeValue then doubles the backslash, so the file holds "/opt/a\\$b" /s.
    // Reading undoes them the other way round, unescapeValue first and then firstExecArgument.
    const QString exec =
        quoteExecArgument(QCoreApplication::applicationFilePath()) + QStringLiteral(" /s");
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Brisklo\n"
                                        "Comment=Refreshes USB memory drives\n"
                                        "Icon=brisklo\n"
                                        "Exec=%1\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(escapeValue(exec));
    file.write(text.toUtf8());
    file.commit();
}

void RemoveStartupEntry(const QString &name)
{
    QFile::remove(entryPath(name));
}

QString StartupEntryCheckBoxText()
{
    // The context and the source text together are the key to the translation; without one, this
    // English text is shown.
    return QCoreApplication::translate("wndOptions", "&Run at log-on");
}
