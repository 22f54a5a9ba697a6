#include "viewer/widgets/IQFormFit.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLayout>

void alignLabelColumn(const QList<QLabel *> &labels, int minimumWidth)
{
    int width = minimumWidth;
    for (QLabel *label : labels) {
        // The style sheet may set the font; measure with the one the label will draw with.
        label->ensurePolished();
        width = qMax(width, label->sizeHint().width());
    }
    for (QLabel *label : labels) {
        label->setMinimumWidth(width);
        // Held at the column width where a row has room to spare, not stretched.
        label->setSizePolicy(QSizePolicy::Fixed, label->sizePolicy().verticalPolicy());
    }
}

void wrapButtonText(QAbstractButton *button, int width)
{
    button->ensurePolished();
    const QFontMetrics fm = button->fontMetrics();
    const QString text = button->text();
    // What the button needs besides its text: the indicator and the spacing.
    const int room = width - (button->sizeHint().width() - fm.horizontalAdvance(text));
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    button->setText(lines.join(QLatin1Char('\n')));
}

void askForContentWidth(QWidget *frame, QFrame *box, int contentWidth)
{
    // The box's border comes from the style sheet.
    frame->ensurePolished();
    box->ensurePolished();
    const QMargins outer = frame->layout()->contentsMargins();
    const QMargins inner = box->layout()->contentsMargins();
    const int width =
        contentWidth + outer.left() + outer.right() + inner.left() + inner.right() + 2 * box->frameWidth();
    if (width > frame->maximumWidth())
        frame->setMaximumWidth(width);
    frame->setMinimumWidth(width);
}

void fitRowToContents(QWidget *row)
{
    row->ensurePolished();
    row->setMinimumWidth(row->layout()->minimumSize().width());
}
