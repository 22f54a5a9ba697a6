/*
 * Places one image on a page and shows, prints or exports the result. The constructor settles the
 * printer and the options before it connects any signal, and setImage must follow, since without
 * an image nothing is drawn. The preview and both outputs take their rectangle from
 * getImagePrintRect, so the miniature shows the placement that is painted. The options live in the
 * widgets and, apart from the colour mode, are mirrored in settings, which the caller reads back
 * after the dialog closes.
 */
#include "edit/PrintDialog.h"

#include "core/model/IQSaveFile.h"
#include "core/model/IQSmoothScale.h"
#include "core/store/IQAppSettings.h"

#include "ui_PrintDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPrinterInfo>
#include <QTemporaryFile>

namespace {

QStringList systemPrinterNames() { return QPrinterInfo::availablePrinterNames(); }
QString systemDefaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }
QPrinter *createSystemPrinter(const QString &name)
{
    return new QPrinter(QPrinterInfo::printerInfo(name), QPrinter::ScreenResolution);
}

PrintDialog::PrinterSource &printerSource()
{
    // Filled with the system functions on first use. A replacement applies to later lookups, while
    // a dialog already built keeps the printer it has.
    static PrintDialog::PrinterSource source = PrintDialog::systemPrinters();
    return source;
}

// A finished PDF ends with its end-of-file marker; a draft cut short by a full disk does not.
bool copyFinishedPdf(const QString &draftPath, QSaveFile *out)
{
    QFile draft(draftPath);
    if (!draft.open(QIODevice::ReadOnly) || draft.size() == 0)
        return false;
    QByteArray tail;
    while (!draft.atEnd()) {
        const QByteArray chunk = draft.read(1 << 20);
        // An empty chunk before the end means a failed read; leaving here also keeps the loop from
        // spinning on it.
        if (chunk.isEmpty() || out->write(chunk) != chunk.size())
            return false;
        // The last 32 bytes are carried over, so a marker split between two chunks, "%%E" and then
        // "OF", is still found.
        tail = (tail + chunk).right(32);
    }
    return draft.error() == QFileDevice::NoError && tail.contains("%%EOF");
}

} // namespace

PrintDialog::PrinterSource PrintDialog::systemPrinters()
{
    return {systemPrinterNames, systemDefaultPrinterName, createSystemPrinter};
}

void PrintDialog::setPrinterSource(const PrinterSource &source)
{
    printerSource() = source;
}

PrintDialog::PrintDialog(const PrintSettings &printSettings, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PrintDialog)
    , pdfPrinter(QPrinter::ScreenResolution)
    , settings(printSettings)
{
    ui->setupUi(this);
    setLayoutDirection(Qt::LeftToRight);
    ui->previewLabel->setContentsMargins(0, 0, 0, 0);

    // A blank name would switch the printer back to native output; a space keeps it on PDF.
    pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
    pdfPrinter.setPageSize(QPageSize(QPageSize::A4));
    pdfPrinter.setOutputFileName(QStringLiteral(" "));

    const QStringList names = printerSource().availableNames();
    if (!names.isEmpty()) {
        ui->printerListPlaceholder->hide();
        ui->printerListComboBox->addItems(names);
        QString selected = settings.printerName;
        if (!names.contains(selected))
            selected = printerSource().defaultName();
        // Without a default printer the list's first entry is taken rather than no printer at all.
        if (!names.contains(selected))
            selected = names.first();
        // The combo box is not connected yet, so this sets only the visible text; the next call
        // creates the printer, exactly once.
        ui->printerListComboBox->setCurrentText(selected);
        onPrinterSelected(selected);
    } else {
        ui->printerListComboBox->hide();
        ui->printButton->setEnabled(false);
        ui->exportPdfButton->setFocus(Qt::OtherFocusReason);
    }

    ui->color->setChecked(true);
    setLandscape(settings.isLandscape);
    ui->fitToPageCheckBox->setChecked(settings.fitToPage);

    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->printButton, &QPushButton::clicked, this, &PrintDialog::print);
    connect(ui->exportPdfButton, &QPushButton::clicked, this, &PrintDialog::exportPdf);
    connect(ui->printerListComboBox, &QComboBox::currentTextChanged, this, &PrintDialog::onPrinterSelected);
    connect(ui->landscape, &QRadioButton::toggled, this, &PrintDialog::setLandscape);
    connect(ui->fitToPageCheckBox, &QCheckBox::toggled, this, [this](bool checked) {
        updatePreview();
        settings.fitToPage = checked;
    });
    connect(ui->color, &QRadioButton::toggled, this, &PrintDialog::updatePreview);
}

PrintDialog::~PrintDialog()
{
    // The create function gives ownership to the dialog, and QPrinter is no QObject that a parent
    // would delete.
    delete printer;
    delete ui;
}

void PrintDialog::setImage(const QImage &newImage)
{
    // A deep copy, so the dialog keeps its pixels even if the caller's image wraps a buffer that
    // later changes or goes away.
    image = newImage.copy();
    updatePreview();
}

void PrintDialog::setPdfFileName(const QString &name)
{
    pdfPrinter.setOutputFileName(name.isEmpty() ? QStringLiteral(" ") : name);
}

void PrintDialog::print()
{
    if (image.isNull() || !printer) {
        close();
        return;
    }
    applyColorMode(printer);
    if (!paintImage(printer)) {
        // The dialog stays open after a failure, so another printer or the PDF export can still be
        // chosen.
        warn(tr("Print failed."));
        return;
    }
    close();
}

void PrintDialog::exportPdf()
{
    if (image.isNull()) {
        close();
        return;
    }
    const QString path = pdfPathDialog();
    if (path.isEmpty())
        return;
    if (!writePdf(path)) {
        warn(tr("Save failed."));
        return;
    }
    close();
}

QRectF PrintDialog::getImagePrintRect(QPrinter *target)
{
    if (!target || image.isNull())
        return QRectF(0, 0, 0, 0);
    const QRectF area = target->pageRect(QPrinter::DevicePixel);
    const double pageWidth = area.width();
    QSizeF size(image.width(), image.height());
    // On an 800 by 1100 page a 1000 by 500 image is too wide and becomes 800 by 400 even with
    // fitting off. A 400 by 300 image grows to 800 by 600 with fitting on; with it off, it keeps
    // its size and starts at x = 400 - 200 = 200. The top edge is 0 in each case.
    if (ui->fitToPageCheckBox->isChecked() || size.width() > pageWidth)
        size = size.scaled(pageWidth, area.height(), Qt::KeepAspectRatio);
    return QRectF(pageWidth * 0.5 - size.width() * 0.5, 0, size.width(), size.height());
}

void PrintDialog::updatePreview()
{
    if (image.isNull())
        return;
    // Without a system printer the PDF page stands in, so the preview still shows what an export
    // gives.
    QPrinter *page = printer ? printer : &pdfPrinter;
    const QRectF placed = getImagePrintRect(page);
    const QPageLayout layout = page->pageLayout();
    const QRect full = layout.fullRectPixels(page->resolution());
    const QMargins margins = layout.marginsPixels(page->resolution());
    if (full.isEmpty())
        return;

    const QSizeF fitted = QSizeF(full.size()).scaled(QSizeF(ui->previewLabel->size()), Qt::KeepAspectRatio);
    const QSize miniature(qRound(fitted.width()), qRound(fitted.height()));
    // Scale from page pixels to miniature pixels. An 800 by 1100 sheet in a 400 by 400 label
    // becomes 291 by 400, and k is 291 / 800, about 0.364.
    const double k = double(miniature.width()) / full.width();
    // The placed rectangle is relative to the printable area, while the miniature shows the whole
    // sheet, hence the added margins.
    const QRect target = QRectF((placed.x() + margins.left()) * k, (placed.y() + margins.top()) * k,
                                placed.width() * k, placed.height() * k).toRect();

    const double d = qApp->devicePixelRatio();
    // The pixmap holds device pixels but is painted in logical ones: at a ratio of 2, a 291 by 400
    // miniature gets 582 by 800 pixels.
    QPixmap pixmap(qRound(miniature.width() * d), qRound(miniature.height() * d));
    pixmap.setDevicePixelRatio(d);
    pixmap.fill(Qt::white);

    QPainter painter(&pixmap);
    const QSize scaledSize(qRound(target.width() * d), qRound(target.height() * d));
    // A very thin image can round to zero pixels in one direction; the page then stays blank.
    if (!scaledSize.isEmpty()) {
        QImage small = smoothScaled(image, scaledSize);
        if (ui->grayscale->isChecked())
            small = small.convertToFormat(QImage::Format_Grayscale8);
        small.setDevicePixelRatio(d);
        painter.drawImage(QPointF(target.x(), target.y()), small);
    }
    // On a light palette the white page needs an outline to stand out.
    if (QApplication::palette().color(QPalette::Current, QPalette::Window).valueF() > 0.45) {
        painter.setOpacity(0.25);
        painter.setPen(Qt::black);
        // The half-pixel offset centres the one-unit pen inside the edge, so no side of the
        // outline is cut off.
        painter.drawRect(QRectF(0.5, 0.5, qRound(pixmap.width() / d) - 1, qRound(pixmap.height() / d) - 1));
    }
    painter.end();
    ui->previewLabel->setPixmap(pixmap);
}

void PrintDialog::setLandscape(bool mode)
{
    {
        // An exclusive radio button cannot be unchecked directly: check its partner instead.
        const QSignalBlocker blocker(ui->landscape);
        if (mode)
            ui->landscape->setChecked(true);
        else
            ui->portrait->setChecked(true);
    }
    const QPageLayout::Orientation orientation = mode ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (printer)
        printer->setPageOrientation(orientation);
    // Both printers keep the same orientation, so an export matches a preview made with the system
    // printer's page.
    pdfPrinter.setPageOrientation(orientation);
    settings.isLandscape = mode;
    updatePreview();
}

void PrintDialog::onPrinterSelected(QString name)
{
    delete printer;
    printer = printerSource().create(name);
    // A new printer knows nothing of the orientation chosen earlier. The create function may also
    // return null; the preview then falls back to the PDF page and print just closes the dialog.
    if (printer)
        printer->setPageOrientation(settings.isLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    settings.printerName = name;
    updatePreview();
}

QString PrintDialog::pdfPathDialog()
{
    return QFileDialog::getSaveFileName(this, tr("Choose pdf location"), IQAppSettings::instance()->lastPdfDir(),
                                        QStringLiteral("*.pdf"));
}

void PrintDialog::applyColorMode(QPrinter *target)
{
    target->setColorMode(ui->color->isChecked() ? QPrinter::Color : QPrinter::GrayScale);
}

bool PrintDialog::paintImage(QPrinter *target)
{
    QPainter painter;
    if (!painter.begin(target))
        return false;
    painter.drawImage(getImagePrintRect(target), image, QRectF(0, 0, image.width(), image.height()));
    return painter.end();
}

// The printer writes a draft in the temporary folder; the chosen file is replaced only by a
// complete PDF, so a failed write leaves an earlier file of that name as it was.
bool PrintDialog::writePdf(const QString &path)
{
    IQSaveFile out(path);
    // Opened before any painting, so a destination that cannot be written fails early.
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QTemporaryFile draft(QDir::tempPath() + QStringLiteral("/print-XXXXXX.pdf"));
    if (!draft.open())
        return false;
    // Closing keeps the file and its name, so the printer can write to it by path; the draft is
    // removed when this object goes out of scope.
    draft.close();

    pdfPrinter.setOutputFileName(draft.fileName());
    applyColorMode(&pdfPrinter);
    const bool painted = paintImage(&pdfPrinter);
    // Takes the printer off the draft's path, whether or not painting worked, before that file
    // disappears.
    setPdfFileName(QString());
    // The order matters: the commit is reached only after painting and copying succeed. Otherwise
    // out is destroyed uncommitted and its contents are dropped.
    return painted && copyFinishedPdf(draft.fileName(), &out) && out.commitChecked();
}

void PrintDialog::warn(const QString &text)
{
    QMessageBox::warning(this, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}
