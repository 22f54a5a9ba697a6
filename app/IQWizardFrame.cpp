/*
 * Fills the start page with its texts and passes Import clicks on as a signal.
 */
#include "app/IQWizardFrame.h"

#include "ui_IQWizardFrame.h"

IQWizardFrame::IQWizardFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::IQWizardFrame)
{
    ui->setupUi(this);
    ui->importButn->setText(tr("Import"));
    ui->orLabel->setText(tr("IDS_OR"));
    ui->dragLabel->setText(tr("IDS_DARGDROP"));
}

IQWizardFrame::~IQWizardFrame()
{
    delete ui;
}

// setupUi connects this slot by its name, so renaming the button or the slot alone breaks the
// link.
void IQWizardFrame::on_importButn_clicked()
{
    emit importFiles();
}
