#pragma once
// Answers the modal dialogs that the dialogs under test open, from a polling timer.
#include "../common/WhenModal.h"
#include "edit/IQIconComposerDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Keeps a poll of whenModal only for its own scope, so a dialog that must not show leaves
// nothing polling into the next test.
class ModalAnswer
{
public:
    ModalAnswer() = default;
    explicit ModalAnswer(QTimer *poll) : poll(poll) {}
    ModalAnswer(ModalAnswer &&other) noexcept : poll(other.poll) { other.poll = nullptr; }
    ModalAnswer &operator=(ModalAnswer &&other) noexcept
    {
        if (this != &other) {
            delete poll.data();
            poll = other.poll;
            other.poll = nullptr;
        }
        return *this;
    }
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;
    ~ModalAnswer() { delete poll.data(); }

private:
    QPointer<QTimer> poll;
};

template <typename Dialog>
ModalAnswer answerModal(std::function<void(Dialog *)> handler)
{
    return ModalAnswer(whenModal<Dialog>(handler));
}

// A save dialog answered with path, or cancelled for an empty one.
inline ModalAnswer answerSaveDialog(const QString &path, QString *caption = nullptr)
{
    return answerModal<QFileDialog>([path, caption](QFileDialog *dialog) {
        if (caption)
            *caption = dialog->windowTitle();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // The test chose the name; the dialog's overwrite question would only get in the way.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        chooseInFileDialog(dialog, QString(), {path});
    });
}

// Keeps the text of the next message box and closes it with Ok.
inline ModalAnswer recordMessageBox(QString *text)
{
    return answerModal<QMessageBox>([text](QMessageBox *box) {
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
    auto composer = answerModal<IQIconComposerDialog>([&run](IQIconComposerDialog *dialog) {
        run.rows = int(dialog->findChildren<QCheckBox *>().size());
        dialog->reject();
    });
    auto box = recordMessageBox(&run.warning);
    action->trigger();
    return run;
}
