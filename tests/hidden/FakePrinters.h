#pragma once
// The machine has no printers: these stand in for them through the print dialog's printer source.
// Each "printer" is a PDF printer writing to outputFile, so the dialog's own print path runs.
#include "edit/PrintDialog.h"

#include <QPrinter>
#include <QStringList>

struct FakePrinters
{
    static inline QStringList names;
    static inline QString defaultName;
    static inline QString outputFile;
    // The names the dialog made printers for, in order.
    static inline QStringList created;

    static QStringList availableNames() { return names; }
    static QString defaultPrinterName() { return defaultName; }
    static QPrinter *create(const QString &name)
    {
        created << name;
        auto *printer = new QPrinter(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setOutputFileName(outputFile);
        return printer;
    }
    static void install(const QStringList &list, const QString &fallback, const QString &file)
    {
        names = list;
        defaultName = fallback;
        outputFile = file;
        created.clear();
        PrintDialog::setPrinterSource({availableNames, defaultPrinterName, create});
    }
};
