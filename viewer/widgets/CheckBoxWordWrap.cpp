/*
 * Builds a check box whose caption is a child label, because QCheckBox does not wrap the text it
 * draws itself. Both constructors go through init, which gives the base class no text, so the text
 * and wrap accessors work on the label alone. A click on the label comes back through
 * labelIsClicked.
 */
#include "viewer/widgets/CheckBoxWordWrap.h"

#include "viewer/widgets/ClickableLabel.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionButton>

CheckBoxWordWrap::CheckBoxWordWrap(QWidget *parent)
    : QCheckBox(parent)
{
    init(QString());
}

CheckBoxWordWrap::CheckBoxWordWrap(const QString &text, QWidget *parent)
    : QCheckBox(parent)
{
    init(text);
}

void CheckBoxWordWrap::init(const QString &text)
{
    spacing = 5;
    layout = new QHBoxLayout(this);
    label = new ClickableLabel(text, this);
    setLayout(layout);
    // Filled from this widget, the option lets the current style report the width of its
    // indicator.
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicatorWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    // The caption starts right of the indicator that QCheckBox paints itself.
    label->setIndent(indicatorWidth + spacing);
    label->setWordWrap(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(label, SIGNAL(clicked()), this, SLOT(labelIsClicked()));
}

void CheckBoxWordWrap::labelIsClicked()
{
    // Emits toggled when the state flips, but not the button's own clicked signal.
    setChecked(!isChecked());
}

bool CheckBoxWordWrap::wordWrap() const
{
    return label->wordWrap();
}

void CheckBoxWordWrap::setWordWrap(bool wrap)
{
    label->setWordWrap(wrap);
}

QString CheckBoxWordWrap::text() const
{
    return label->text();
}

void CheckBoxWordWrap::setText(const QString &text)
{
    label->setText(text);
}

QSize CheckBoxWordWrap::sizeHint() const
{
    // Measures the wrapped height at the label's present width: with an indent of 18 and a width
    // of 200, the text gets x 23 to 199.
    const QRect r(QPoint(label->indent() + spacing, 0), QPoint(label->width() - 1, label->height() - 1));
    const QRect text = QFontMetrics(label->font())
                           .boundingRect(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, label->text());
    return QSize(QWidget::sizeHint().width(), text.height());
}

void CheckBoxWordWrap::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height hint depends on the width: let the layout ask again.
    updateGeometry();
}
