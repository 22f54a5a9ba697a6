#include "viewer/widgets/QWaitingDialog.h"

#include "ui_QWaitingDialog.h"

#include <QPainter>

QWaitingDialog::QWaitingDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::QWaitingDialog)
{
    ui->setupUi(this);
    ui->progressIndictor->setColor(Qt::white);
    ui->progressIndictor->startAnimation();
    // A top-level dialog, not a child: Qt makes only windows modal, and the read thread works
    // on the page's records while this runs, so input to the page must really be blocked.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
}

QWaitingDialog::~QWaitingDialog()
{
    ui->progressIndictor->stopAnimation();
    delete ui;
}

void QWaitingDialog::showEvent(QShowEvent *event)
{
    // Over the parent widget itself (the page), not just its window.
    if (QWidget *over = parentWidget()) {
        const QPoint centre = over->mapToGlobal(over->rect().center());
        move(centre.x() - width() / 2, centre.y() - height() / 2);
    }
    QDialog::showEvent(event);
}

void QWaitingDialog::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(34, 34, 34, 128));
    painter.setPen(QColor(Qt::transparent));
    painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 12, 12, Qt::AbsoluteSize);
    painter.end();
    QWidget::paintEvent(event);
}
