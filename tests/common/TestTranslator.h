#pragma once

#include <QByteArrayList>
#include <QTranslator>

#include <functional>

// A translator for one context, installed while it exists: every text asked for in that
// context goes through `translate`; texts of other contexts stay as they are. An empty context
// stands for every context, Qt's own included. It records every context asked for, so a test
// sees which window's translation a text went through.
class TestTranslator : public QTranslator
{
public:
    TestTranslator(QByteArray context, std::function<QString(const QString &)> translate);
    ~TestTranslator() override;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

    // Marks a text as translated: "About" becomes "[About]".
    static QString mark(const QString &text) { return '[' + text + ']'; }
    // Makes a text about 60% longer, as translations often are, with letters that reach above
    // and below the line: "Cancel" becomes "Cancel ÅgjpÉ". Markup stays as it is: only the
    // text between tags grows.
    static QString lengthen(const QString &text);

    mutable QByteArrayList contextsAsked;

private:
    QByteArray context;
    std::function<QString(const QString &)> translation;
};
