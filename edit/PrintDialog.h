#pragma once
#include "edit/PrintSettings.h"

#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <QRectF>
#include <QStringList>

namespace Ui {
class PrintDialog;
}

// Puts one image on one page, on a system printer or into a PDF file, with a miniature of the page.
class PrintDialog : public QDialog
{
    Q_OBJECT
public:
    // Where the dialog finds its printers. The defaults ask the system; tests, on machines
    // without printers, put their own in place before building a dialog.
    struct PrinterSource
    {
        QStringList (*availableNames)();
        QString (*defaultName)();
        // A new printer, owned by the caller.
        QPrinter *(*create)(const QString &name);
    };
    static PrinterSource systemPrinters();
    static void setPrinterSource(const PrinterSource &source);

    PrintDialog(const PrintSettings &settings, QWidget *parent = nullptr);
    ~PrintDialog() override;

    void setImage(const QImage &image);
    PrintSettings printSettings() const { return settings; }
    void setPdfFileName(const QString &name);

public slots:
    void print();
    void exportPdf();
    QRectF getImagePrintRect(QPrinter *printer);
    void updatePreview();
    void setLandscape(bool mode);
    void onPrinterSelected(QString name);
    QString pdfPathDialog();

private:
    void applyColorMode(QPrinter *target);
    // Draws the image into the target's page; false when the target refused to paint.
    bool paintImage(QPrinter *target);
    bool writePdf(const QString &path);
    void warn(const QString &text);

    Ui::PrintDialog *ui;
    QImage image;
    QPrinter pdfPrinter;
    QPrinter *printer = nullptr;
    PrintSettings settings;
};
