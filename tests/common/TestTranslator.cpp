/*
 * Hooks into Qt's translation lookup for as long as the object lives and passes source texts
 * through a function the test supplies. lengthen() is one such function: it splits rich text into
 * tags and the runs between them, and lengthenRun() pads the runs.
 */
#include "tests/common/TestTranslator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextDocument>

TestTranslator::TestTranslator(QByteArray context,
                               std::function<QString(const QString &)> translate)
    : context(std::move(context))
    , translation(std::move(translate))
{
    QCoreApplication::installTranslator(this);
}

TestTranslator::~TestTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString TestTranslator::translate(const char *askedContext, const char *sourceText, const char *,
                                  int) const
{
    // Recorded before the filter, so contexts left untranslated show up too.
    contextsAsked.append(askedContext);
    // A null string makes Qt ask the next installed translator and in the end use the source text.
    if (!context.isEmpty() && context != askedContext)
        return {};
    return translation(QString::fromUtf8(sourceText));
}

namespace {

QString lengthenRun(const QString &run)
{
    static const QString filler = QStringLiteral("ÅgjpÉqyÇ");
    // An entity such as "&nbsp;" is one character of the text.
    static const QRegularExpression entity(QStringLiteral("&[#\\w]+;"));
    static const QRegularExpression letter(QStringLiteral("\\w"));
    const qsizetype letters = QString(run).remove(entity).count(letter);
    if (letters == 0)
        return run;
    QString longer = run + QLatin1Char(' ');
    // Six tenths of the letters, rounded up: 10 letters give 69 / 10 = 6 more, and a single one
    // still gives 1.
    for (qsizetype i = 0; i < (letters * 6 + 9) / 10; ++i)
        longer += filler.at(i % filler.size());
    return longer;
}

} // namespace

QString TestTranslator::lengthen(const QString &text)
{
    // A style sheet (a form's translatable one) is no text to read.
    static const QRegularExpression styleSheet(QStringLiteral("^(\\s*[\\w-]+\\s*:[^;{}]*;)+\\s*$"));
    if (styleSheet.match(text).hasMatch())
        return text;
    if (!Qt::mightBeRichText(text))
        return lengthenRun(text);
    QString longer;
    bool inStyle = false;
    // "<b>Save</b> it" becomes "<b>Save Ågj</b> it Åg". A tag that is never closed takes the rest
    // of the text unchanged.
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype tag = text.indexOf(QLatin1Char('<'), at);
        const QString run = text.mid(at, tag < 0 ? -1 : tag - at);
        longer += inStyle ? run : lengthenRun(run);
        if (tag < 0)
            break;
        const qsizetype tagEnd = text.indexOf(QLatin1Char('>'), tag);
        const QString tagText = text.mid(tag, tagEnd < 0 ? -1 : tagEnd + 1 - tag);
        // Set anew at each tag, so "</style>" ends the stretch in which CSS is copied as it is.
        inStyle = tagText.startsWith(QLatin1String("<style"), Qt::CaseInsensitive);
        longer += tagText;
        at = tag + tagText.size();
    }
    return longer;
}
