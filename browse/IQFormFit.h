#pragma once
#include <QList>

class QAbstractButton;
class QLabel;

// Fitting translated texts into forms whose widths are fixed.

// The row labels of one form column share the width of the widest text, and never less than the
// form's own width for the column: fields stay aligned in every language and no text is cut.
// Labels with a fixed horizontal policy still grow for a longer text set later.
void alignLabelColumn(const QList<QLabel *> &labels, int minimumWidth);

// Breaks a check box's or radio button's text into lines at spaces, so that the button needs no
// more than width; a word longer than that stays whole.
void wrapButtonText(QAbstractButton *button, int width);
