#pragma once
// Answers the modal dialogs that the dialogs under test open, from a polling timer.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

// Calls handler once with the first modal dialog of that type; stops when the result is dropped.
template <typename Dialog>
std::unique_ptr<QTimer> whenModal(std::function<void(Dialog *)> handler)
{
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handler] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            handler(dialog);
        }
    });
    timer->start(20);
    return poll;
}

// A save dialog answered with path, or cancelled for an empty one.
inline std::unique_ptr<QTimer> answerSaveDialog(const QString &path, QString *caption = nullptr)
{
    return whenModal<QFileDialog>([path, caption](QFileDialog *dialog) {
        if (caption)
            *caption = dialog->windowTitle();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // The test chose the name; the dialog's overwrite question would only get in the way.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Keeps the text of the next message box and closes it with Ok.
inline std::unique_ptr<QTimer> recordMessageBox(QString *text)
{
    return whenModal<QMessageBox>([text](QMessageBox *box) {
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}
