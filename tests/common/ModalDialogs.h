#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal dialog of type Dialog that opens: once it is the active modal
// widget, `answer` runs on it (and should close it). Call before the code that opens it.
template<class Dialog>
void whenModalOpens(std::function<void(Dialog *)> answer, int timeoutMs = 10000)
{
    auto *poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("whenModalOpens"));
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, waited, answer, timeoutMs] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            answer(dialog);
        } else if ((*waited += poll->interval()) > timeoutMs) {
            poll->deleteLater();
            poll->stop();
        }
    });
    poll->start(20);
}

// Drops every answer still waiting for its dialog. A dialog may close before a poll saw it;
// called at a test's end, the answer cannot reach a later test's dialog with what it captured.
inline void forgetWaitingAnswers()
{
    const auto polls =
        qApp->findChildren<QTimer *>(QStringLiteral("whenModalOpens"), Qt::FindDirectChildrenOnly);
    qDeleteAll(polls);
}

// Chooses the folder in the next folder dialog that opens.
inline void chooseFolder(const QString &path)
{
    whenModalOpens<QFileDialog>([path](QFileDialog *dialog) {
        dialog->setDirectory(path);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog hides it
    });
}
