#include "viewer/widgets/QPopupColorWidget.h"

#include "ui_QPopupColorWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>

QPopupColorWidget::QPopupColorWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::QPopupColorWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    connect(ui->colorWidget, &QColorWidget::colorChanged, this, [this](const QColor &c) { emit colorChanged(c); });
    // Where the caption and the R, G, B labels need more than the usual width, the panel and the
    // popup around it grow to what the row needs, so every text stays whole.
    ui->colorWidget->ensurePolished();
    const int panel = qMax(200, ui->colorWidget->minimumSizeHint().width());
    ui->colorWidget->setMinimumWidth(panel);
    ui->colorWidget->setMaximumWidth(qMax(220, panel));
    const QMargins margins = layout()->contentsMargins();
    const int popup = panel + margins.left() + margins.right();
    if (popup > maximumWidth())
        setFixedWidth(popup);
}

QPopupColorWidget::~QPopupColorWidget()
{
    delete ui;
}

void QPopupColorWidget::setColor(QColor color)
{
    ui->colorWidget->setColor(color);
}

void QPopupColorWidget::showAt(QPoint pos)
{
    // Lay out first, so the rectangle kept on screen has the size the popup will show with.
    if (layout())
        layout()->activate();
    setGeometry(QRect(pos, size()));
    show();
}

QRect QPopupColorWidget::keptOnScreen(QRect geom, const QRect &screen, const QPoint &cursor)
{
    if (screen.bottom() < geom.bottom())
        geom.moveBottom(cursor.y());
    if (screen.right() < geom.right())
        geom.moveRight(screen.right());
    return geom;
}

void QPopupColorWidget::setGeometry(QRect geom)
{
    const QPoint cursor = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(cursor);
    // No screen under the cursor: keep to the primary one.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        geom = keptOnScreen(geom, screen->geometry(), cursor);
    QWidget::setGeometry(geom);
}

void QPopupColorWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    hide();
}

void QPopupColorWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
}

void QPopupColorWidget::closeEvent(QCloseEvent *event)
{
    emit colorSelected(ui->colorWidget->color());
    QWidget::closeEvent(event);
}
