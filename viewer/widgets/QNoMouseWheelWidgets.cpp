/*
 * Input widgets that give up the mouse wheel: each override calls QWidget's handler directly and
 * so skips the one of its own Qt base class, which would change the value or scroll.
 */
#include "viewer/widgets/QNoMouseWheelWidgets.h"

// QWidget::wheelEvent ignores the event, so Qt hands it on to the parent.

QNoMouseWheelCombo::QNoMouseWheelCombo(QWidget *parent)
    : QComboBox(parent)
{
}

void QNoMouseWheelCombo::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}

QNoMouseWheelSpinbox::QNoMouseWheelSpinbox(QWidget *parent)
    : QSpinBox(parent)
{
}

void QNoMouseWheelSpinbox::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}

QNoMouseWheelFontCombo::QNoMouseWheelFontCombo(QWidget *parent)
    : QFontComboBox(parent)
{
}

void QNoMouseWheelFontCombo::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}

QNoMouseWheelSlider::QNoMouseWheelSlider(QWidget *parent)
    : QSlider(parent)
{
}

void QNoMouseWheelSlider::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}

QNoMouseWheelListWidget::QNoMouseWheelListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

// Skips the list's own scrolling too, so its hidden rows are reached by scroll bar or keyboard.
void QNoMouseWheelListWidget::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
