#pragma once
#include <QList>

class QAbstractButton;
class QFrame;
class QLabel;
class QWidget;

// Fitting translated texts into forms whose widths are fixed.

// The row labels of one form column share the width of the widest text, and never less than the
// form's own width for the column: fields stay aligned in every language and no text is cut.
// Labels with a fixed horizontal policy still grow for a longer text set later.
void alignLabelColumn(const QList<QLabel *> &labels, int minimumWidth);

// Breaks a check box's or radio button's text into lines at spaces, so that the button needs no
// more than width; a word longer than that stays whole.
void wrapButtonText(QAbstractButton *button, int width);

// A module frame holds its rows in a bordered box. Asks for the frame width at which rows of
// contentWidth px fit in the box, past the form's own maximum where they need more; the options
// panel makes room for it.
void askForContentWidth(QWidget *frame, QFrame *box, int contentWidth);

// A row widget whose form gives it a fixed minimum (the custom position rows: 256 px, two more than
// their box has at the usual width) fills its box anyway: its minimum becomes what its contents need.
void fitRowToContents(QWidget *row);
