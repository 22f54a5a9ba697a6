#pragma once
// Answers the next modal dialog of the given type from a timer, as a user would. The poll is
// returned so that a test whose dialog may never show can stop it.
#include <QApplication>
#include <QTimer>
#include <functional>

template <typename Dialog>
QTimer *whenModal(std::function<void(Dialog *)> handler, int everyMs = 20)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handler] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            handler(dialog);
        }
    });
    poll->start(everyMs);
    return poll;
}
