#pragma once
// Answers the next modal dialog of the given type from a timer, as a user would. The poll is
// returned so that a test whose dialog may never show can stop it.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>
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

// Accepts a file dialog with names typed into its name field, relative to folder when one is
// given, several quoted as the dialog lists them. The field decides, read as the dialog accepts:
// neither what its folder model, filled on a thread, has loaded by then nor whether the window
// is active yet matters, where selectFile() leaves the field alone while it has the focus.
inline void chooseInFileDialog(QFileDialog *dialog, const QString &folder, const QStringList &names)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit) {
        qWarning("the file dialog has no name field");
        dialog->reject();
        return;
    }
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    QString typed = names.value(0);
    if (names.size() > 1) {
        QStringList quoted;
        for (const QString &name : names)
            quoted << QLatin1Char('"') + name + QLatin1Char('"');
        typed = quoted.join(QLatin1Char(' '));
    }
    edit->setText(typed);
    // Not queued: the field is read before the model's next rows or the window's activation arrive.
    QMetaObject::invokeMethod(dialog, "accept");
}
