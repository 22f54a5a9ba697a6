#pragma once
#include "tests/common/WhenModal.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>

namespace tqtest {

// Types the text into the next input dialog and accepts it.
inline void answerInput(const QString &text)
{
    whenModal<QInputDialog>([text](QInputDialog *input) {
        input->setTextValue(text);
        input->accept();
    });
}

// Notes the next message box's text and presses the button.
inline void answerBox(QString *text, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    whenModal<QMessageBox>([text, button](QMessageBox *box) {
        if (text)
            *text = box->text();
        if (QAbstractButton *b = box->button(button))
            b->click();
        else
            box->done(button);
    });
}

} // namespace tqtest
