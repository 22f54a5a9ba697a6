/*
 * Applies one shared set of label, range, modality, size and window flags to the caller's dialog.
 */
#include "viewer/widgets/ProgressDialogSetup.h"

#include <QProgressDialog>

void prepareProgressDialog(QProgressDialog *dialog, const QString &label, int maximum)
{
    dialog->setLabelText(label);
    dialog->setRange(0, maximum);
    // Rewinds the bar and stops the timer a new QProgressDialog starts by itself.
    dialog->reset();
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(5);
    dialog->setMinimumWidth(320);
    dialog->setMaximumWidth(480);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowCloseButtonHint
                           & ~Qt::MSWindowsFixedSizeDialogHint);
}
