#pragma once
#include <QString>

class QProgressDialog;

// The look every long command's progress dialog shares: window-modal, shown after 5 ms, between
// 320 and 480 pixels wide, with no close button (the worker ends it, not the window).
void prepareProgressDialog(QProgressDialog *dialog, const QString &label, int maximum);
