/*
 * Applies the style sheet from the resources, with its opening colour as palette; if the file does
 * not open, both stay unchanged.
 */
#include "app/IQStyleSheet.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QPalette>

void loadStyleSheet()
{
    QFile file(QStringLiteral(":/qss/darkstyle.css"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    // Only the text before the first zero byte is used.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString sheet = QString::fromLatin1(bytes);
    // The sheet opens with "QPalette{background:#222222;}": the colour sits at characters 20 to 26.
    qApp->setPalette(QPalette(QColor(sheet.mid(20, 7))));
    qApp->setStyleSheet(sheet);
    file.close();
}
