#pragma once
// Answers the modal dialogs that the dialogs under test open, from a polling timer.
#include "edit/IQIconComposerDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

// Calls handler once with the first modal dialog of that type. Unlike a poller that lives until it
// fires, this one stops with its scope, so a dialog that must not show leaves nothing behind.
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

// What an icon menu entry opened: the composer's number of size rows (0 when it did not open)
// and the text of a warning instead.
struct IconCommandRun
{
    int rows = 0;
    QString warning;
};

inline IconCommandRun runIconAction(QAction *action)
{
    IconCommandRun run;
    auto composer = whenModal<IQIconComposerDialog>([&run](IQIconComposerDialog *dialog) {
        run.rows = int(dialog->findChildren<QCheckBox *>().size());
        dialog->reject();
    });
    auto box = recordMessageBox(&run.warning);
    action->trigger();
    return run;
}
