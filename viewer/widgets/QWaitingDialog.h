#pragma once
#include <QDialog>

namespace Ui {
class QWaitingDialog;
}

// Modal wait panel: a white spinner on a dark, translucent rounded rectangle, centred over
// its parent. Callers run exec() and end it with close().
class QWaitingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QWaitingDialog(QWidget *parent = nullptr);
    ~QWaitingDialog() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Ui::QWaitingDialog *ui;
};
