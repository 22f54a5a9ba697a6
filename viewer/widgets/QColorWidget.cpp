#include "viewer/widgets/QColorWidget.h"

#include "ui_QColorWidget.h"

#include <QStyleOptionSpinBox>

QColorWidget::QColorWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::QColorWidget)
{
    ui->setupUi(this);
    connect(ui->rSpinBox, &QSpinBox::valueChanged, this, &QColorWidget::onRGBChanged);
    connect(ui->gSpinBox, &QSpinBox::valueChanged, this, &QColorWidget::onRGBChanged);
    connect(ui->bSpinBox, &QSpinBox::valueChanged, this, &QColorWidget::onRGBChanged);
    connect(ui->hueSlider, &QAbstractSlider::valueChanged, this, &QColorWidget::onHSVChanged);
    ui->rSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui->gSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    ui->bSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The top row's minimum is what its texts and boxes need, so a frame can tell how much room a
    // longer label takes: the row may shrink below its preferred width, and each box only to the
    // width of "255" (Qt's own minimum keeps room for a blank and a cursor besides).
    ui->horizontalWidget->setSizePolicy(QSizePolicy::Preferred, ui->horizontalWidget->sizePolicy().verticalPolicy());
    for (QSpinBox *box : {ui->rSpinBox, ui->gSpinBox, ui->bSpinBox}) {
        box->ensurePolished();
        QStyleOptionSpinBox opt;
        opt.initFrom(box);
        opt.buttonSymbols = box->buttonSymbols();
        opt.frame = box->hasFrame();
        opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
        const QSize text(box->fontMetrics().horizontalAdvance(QString::number(box->maximum())),
                         box->minimumSizeHint().height());
        box->setMinimumWidth(box->style()->sizeFromContents(QStyle::CT_SpinBox, &opt, text, box).width());
    }

    // Top of the vertical slider is the first entry: red at hue 360 down to red at hue 0.
    QList<QColor> hues;
    for (int h = 0; h < 360; h += 60)
        hues.prepend(QColor::fromHsv(h, 255, 255, 255));
    hues.prepend(QColor(Qt::red));
    ui->hueSlider->setMaximum(359);
    ui->hueSlider->setColors(hues);
    ui->hueSlider->setValue(0);

    // Only picks by mouse count; the square's colorChanged also follows programmatic changes.
    connect(ui->colorSquareWidget, &QColorSquare::colorSelected, this, &QColorWidget::onColorChanged);
}

QColorWidget::~QColorWidget()
{
    delete ui;
}

template<typename F>
void QColorWidget::withSignalsBlocked(F work)
{
    const QList<QWidget *> parts = findChildren<QWidget *>();
    blockSignals(true);
    for (QWidget *w : parts)
        w->blockSignals(true);
    work();
    blockSignals(false);
    for (QWidget *w : parts)
        w->blockSignals(false);
}

void QColorWidget::setColor(QColor color)
{
    withSignalsBlocked([&] {
        ui->hueSlider->setValue(color.hue());
        ui->colorSquareWidget->setColor(color);
        ui->colorPreviewWidget->setColor(color);
        ui->rSpinBox->setValue(color.red());
        ui->gSpinBox->setValue(color.green());
        ui->bSpinBox->setValue(color.blue());
    });
}

QColor QColorWidget::color() const
{
    return ui->colorSquareWidget->color();
}

void QColorWidget::setDescription(const QString &text)
{
    ui->colorDescLabel->setText(text);
    ui->colorDescLabel->setVisible(!text.isEmpty());
}

void QColorWidget::onColorChanged()
{
    QColor c;
    withSignalsBlocked([&] {
        c = ui->colorSquareWidget->color();
        ui->rSpinBox->setValue(c.red());
        ui->gSpinBox->setValue(c.green());
        ui->bSpinBox->setValue(c.blue());
        ui->colorPreviewWidget->setColor(c);
    });
    emit colorChanged(c);
}

void QColorWidget::onRGBChanged()
{
    if (signalsBlocked())
        return;
    const QColor c(ui->rSpinBox->value(), ui->gSpinBox->value(), ui->bSpinBox->value());
    ui->colorSquareWidget->setColor(c);
    onColorChanged();
}

void QColorWidget::onHSVChanged()
{
    if (signalsBlocked())
        return;
    const QColor square = ui->colorSquareWidget->color();
    const QColor c = QColor::fromHsv(ui->hueSlider->value(), square.saturation(), square.value(), 255);
    ui->colorSquareWidget->setColor(c);
    onColorChanged();
}
