#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace tqtest {

// Answers the next modal dialog from a timer: the handler gets the dialog once it is up.
inline void answerModal(std::function<void(QWidget *)> handler, int tries = 200)
{
    QTimer::singleShot(10, [handler, tries] {
        if (QWidget *w = QApplication::activeModalWidget())
            handler(w);
        else if (tries > 0)
            answerModal(handler, tries - 1);
    });
}

// Types the text into the input dialog and accepts it.
inline void answerInput(const QString &text)
{
    answerModal([text](QWidget *w) {
        if (auto *input = qobject_cast<QInputDialog *>(w)) {
            input->setTextValue(text);
            input->accept();
        }
    });
}

// Notes the message box's text and presses the button.
inline void answerBox(QString *text, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    answerModal([text, button](QWidget *w) {
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            if (text)
                *text = box->text();
            if (QAbstractButton *b = box->button(button))
                b->click();
            else
                box->done(button);
        }
    });
}

} // namespace tqtest
