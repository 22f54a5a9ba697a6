#pragma once
// Answers the next modal dialog of the given type from a timer, as a user would.
#include <QApplication>
#include <QTimer>
#include <functional>

template <typename Dialog>
void whenModal(std::function<void(Dialog *)> handler)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handler] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            handler(dialog);
        }
    });
    poll->start(20);
}
