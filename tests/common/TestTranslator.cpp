#include "tests/common/TestTranslator.h"

#include <QCoreApplication>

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
    contextsAsked.append(askedContext);
    if (context != askedContext)
        return {};
    return translation(QString::fromUtf8(sourceText));
}
