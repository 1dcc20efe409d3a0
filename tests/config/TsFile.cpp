/*
 * Reads a Qt Linguist .ts file as a stream into a flat list, where a message element adds an entry
 * and the elements after it fill in that last entry. On failure the list is empty and *error is
 * set; on success *error is left untouched, so clear it before the call. The pointer must not be
 * null.
 */
#include "TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

QList<TsMessage> ReadTsFile(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<TsMessage> messages;
    QString context;
    bool numerus = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView element = xml.name();
        if (element == QLatin1String("name")) {
            // The name precedes its context's messages, so it holds for those that follow.
            context = xml.readElementText();
        } else if (element == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (messages.isEmpty()) {
            continue;
        } else if (element == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (element == QLatin1String("translation")) {
            messages.last().translationType = xml.attributes().value("type").toString();
            // A plural's text sits in numerusform children, on which readElementText() would raise
            // an error.
            if (!numerus)
                messages.last().translations = {xml.readElementText()};
        } else if (element == QLatin1String("numerusform")) {
            messages.last().translations.append(xml.readElementText());
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return {};
    }
    return messages;
}
