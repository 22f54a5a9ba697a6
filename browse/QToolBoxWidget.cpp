/*
 * Builds a collapsible panel section whose header button holds the arrow and title labels, beside
 * a check box used as the switch. Header clicks go through on_closureButn_clicked to expand or
 * collapse, which keep the content's visibility, the expanded flag and the arrow in step. Changes
 * of the switch leave as statusChanged with the section's name, whether the user or code made
 * them, unless setSwitchState blocks them. Folding and switching are independent of each other.
 */
#include "browse/QToolBoxWidget.h"

#include "ui_QToolBoxWidget.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// retIcon is the arrow of a collapsed section, exIcon that of an expanded one.
const QString retIcon = QStringLiteral(":/rx/icon/Icon_ret.png");
const QString exIcon = QStringLiteral(":/rx/icon/Icon_ex.png");
}

QToolBoxWidget::QToolBoxWidget(QWidget *parent, int hasSwitch)
    : QWidget(parent)
    , ui(new Ui::QToolBoxWidget)
    , hasSwitch(hasSwitch)
{
    ui->setupUi(this);

    arrowLabel = new QLabel(this);
    arrowLabel->setFixedSize(9, 9);
    arrowLabel->setPixmap(arrowPixmap(retIcon));
    arrowLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    titleLabel = new QLabel(this);
    titleLabel->setStyleSheet(QStringLiteral("font-weight:bold"));

    // The header button carries the arrow and the title, so a click on either toggles the section.
    auto *header = new QHBoxLayout;
    header->addSpacing(hasSwitch ? 10 : 2);
    header->addWidget(arrowLabel);
    header->addSpacing(2);
    header->addWidget(titleLabel);
    // The button takes over the layout and becomes the parent of both labels.
    ui->closureButn->setLayout(header);
    // The switch follows the title directly: the room is the title's, in every language.
    QMargins margins = header->contentsMargins();
    margins.setRight(0);
    header->setContentsMargins(margins);

    ui->closureButn->setFlat(true);
    ui->closureButn->setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0);border:none"));

    ui->onoffChckButn->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator {width:24px;height:12px;border-radius:0px}"
        "QCheckBox::indicator:checked {image: url(:/rx/icon/check_on.png);}"
        "QCheckBox::indicator:unchecked {image: url(:/rx/icon/check_off.png);}"));
    ui->onoffChckButn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (hasSwitch == 0)
        ui->onoffChckButn->hide();

    ui->horizontalWidget->setStyleSheet(QStringLiteral("background-color:#303030"));
}

QToolBoxWidget::~QToolBoxWidget()
{
    delete ui;
}

// Adds to the content already there and replaces none; a null content sets only the title and the
// folding. The left indent of 6 follows the constructor's hasSwitch, not a later setSwitchVisible.
void QToolBoxWidget::setContent(QString title, QWidget *content, bool expanded)
{
    titleLabel->setText(title);
    ui->verticalLayoutContent->setContentsMargins(hasSwitch ? 6 : 0, 0, 0, 0);
    if (content)
        ui->verticalLayoutContent->addWidget(content);
    if (expanded)
        expand();
    else
        collapse();
}

void QToolBoxWidget::setSwitchVisible(bool visible)
{
    ui->onoffChckButn->setVisible(visible);
}

// With blockSignals the state changes without a statusChanged, for an owner that shows a state
// rather than reacting to one.
void QToolBoxWidget::setSwitchState(Qt::CheckState state, bool blockSignals)
{
    if (blockSignals) {
        ui->onoffChckButn->blockSignals(true);
        ui->onoffChckButn->setCheckState(state);
        // The slot that refreshes the tooltip does not run while signals are blocked.
        updateSwitchToolTip();
        ui->onoffChckButn->blockSignals(false);
        return;
    }
    ui->onoffChckButn->setCheckState(state);
    // Needed when the state was already the same, as no signal comes then.
    updateSwitchToolTip();
}

// Stops only header clicks: the section stays as it is, and expand() and collapse() still work.
void QToolBoxWidget::setCollapsible(bool collapsible)
{
    this->collapsible = collapsible;
    arrowLabel->setVisible(collapsible);
}

void QToolBoxWidget::expand()
{
    ui->widgetContent->show();
    expanded = true;
    arrowLabel->setPixmap(arrowPixmap(exIcon));
}

void QToolBoxWidget::collapse()
{
    ui->widgetContent->hide();
    expanded = false;
    arrowLabel->setPixmap(arrowPixmap(retIcon));
}

// The header button is left enabled, so a disabled section can still be folded.
void QToolBoxWidget::setSectionEnabled(bool enabled)
{
    ui->onoffChckButn->setEnabled(enabled);
    ui->widgetContent->setEnabled(enabled);
}

void QToolBoxWidget::setTitle(QString title)
{
    titleLabel->setText(title);
}

void QToolBoxWidget::addContentWidget(QWidget *widget)
{
    ui->verticalLayoutContent->addWidget(widget);
}

// Turns the switch on after a value was edited; statusChanged follows only if it was not checked
// before.
void QToolBoxWidget::property_value_changed()
{
    ui->onoffChckButn->setCheckState(Qt::Checked);
    updateSwitchToolTip();
}

void QToolBoxWidget::on_onoffChckButn_stateChanged(int state)
{
    updateSwitchToolTip();
    emit statusChanged(name, state);
}

void QToolBoxWidget::on_closureButn_clicked()
{
    if (!collapsible)
        return;
    if (expanded)
        collapse();
    else
        expand();
}

void QToolBoxWidget::updateSwitchToolTip()
{
    // A partially checked switch counts as off here.
    ui->onoffChckButn->setToolTip(ui->onoffChckButn->checkState() == Qt::Checked ? tr("Turn Off") : tr("Turn On"));
}

QPixmap QToolBoxWidget::arrowPixmap(const QString &path, qreal ratio)
{
    QPixmap pixmap(path);
    // At a ratio of 2, an 18-pixel picture is drawn 9 wide, filling the label. The margin above 1
    // keeps rounding noise from taking this branch.
    if (ratio >= 1.001) {
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }
    return pixmap.scaledToWidth(9, Qt::FastTransformation);
}
