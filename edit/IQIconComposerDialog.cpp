/*
 * Lets the user tick icon sizes for one picture, scales the picture to each ticked size and writes
 * the results into a single icon file. The mode picks one of two static size tables, and the
 * dialog works on its own copy of it, where the ticks are kept. Check boxes and rows are built in
 * the same order, so a box's position is the index of its row. Every toggle updates the row first,
 * then the warning and the Save button, which both read the rows; saving reads the same rows
 * again.
 */
#include "edit/IQIconComposerDialog.h"

#include "core/codecs/icns/QICNSHandler.h"
#include "core/codecs/ico/IQIcoCodec.h"
#include "core/model/IQSaveFile.h"
#include "core/model/IQSmoothScale.h"
#include "viewer/ImageViewerWidget.h"

#include "ui_IQIconComposerDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorSpace>
#include <QFileDialog>
#include <QMessageBox>
#include <QPixmap>

#include <memory>

namespace {

// ICO rows carry no element type and no resolution: 0 for both. The single arg() fills both
// markers, so 48 gives "48 x 48".
IQIconSizeEntry icoRow(int side, bool checked)
{
    return {QSize(side, side), QStringLiteral("%1 x %1").arg(side), 0, 0, checked};
}

IQIconSizeEntry icnsRow(int side, const char *label, quint32 osType, int dpi)
{
    return {QSize(side, side), QString::fromLatin1(label), osType, dpi, true};
}

} // namespace

// The ticks here are only the starting state: 16 and 32 on, the larger sizes off.
const QList<IQIconSizeEntry> IQIconComposerDialog::icoSizes = {
    icoRow(16, true), icoRow(32, true), icoRow(48, false),
    icoRow(64, false), icoRow(128, false), icoRow(256, false),
};

// The first number is the side in pixels, while the label of an @2x row names the size it is drawn
// at: "16 x 16 @2x" holds 32 pixels at 144 dpi. Sides such as 32, 256 and 512 therefore occur
// twice, and only the element type tells those rows apart. fourCC("ic04") gives 0x69633034.
const QList<IQIconSizeEntry> IQIconComposerDialog::icnsSizes = {
    icnsRow(16, "16 x 16", IQIconSizeEntry::fourCC("ic04"), 72),
    icnsRow(32, "16 x 16 @2x", IQIconSizeEntry::fourCC("ic11"), 144),
    icnsRow(32, "32 x 32", IQIconSizeEntry::fourCC("ic05"), 72),
    icnsRow(64, "32 x 32 @2x", IQIconSizeEntry::fourCC("ic12"), 144),
    icnsRow(128, "128 x 128", IQIconSizeEntry::fourCC("ic07"), 72),
    icnsRow(256, "128 x 128 @2x", IQIconSizeEntry::fourCC("ic13"), 144),
    icnsRow(256, "256 x 256", IQIconSizeEntry::fourCC("ic08"), 72),
    icnsRow(512, "256 x 256 @2x", IQIconSizeEntry::fourCC("ic14"), 144),
    icnsRow(512, "512 x 512", IQIconSizeEntry::fourCC("ic09"), 72),
    icnsRow(1024, "1024 x 1024", IQIconSizeEntry::fourCC("ic10"), 144),
};

IQIconComposerDialog::IQIconComposerDialog(const QImage &image, int composerMode, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQIconComposerDialog)
    , source(image)
    , mode(composerMode)
{
    ui->setupUi(this);
    setLayoutDirection(Qt::LeftToRight);

    // Copied, so that ticking boxes leaves the shared tables as they are for the next dialog.
    sizes = mode != 0 ? icnsSizes : icoSizes;
    for (const IQIconSizeEntry &row : qAsConst(sizes)) {
        auto *box = new QCheckBox(row.label, this);
        // Set before the connection below, so the starting ticks do not call onSizeToggled() while
        // the list is still being built.
        box->setChecked(row.checked);
        ui->sizeLayout->addWidget(box);
        checkBoxes.append(box);
        connect(box, &QCheckBox::stateChanged, this, &IQIconComposerDialog::onSizeToggled);
    }

    preview = new ImageViewerWidget(ui->iconWidget);
    preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    preview->setFixedSize(256, 256);
    preview->disconnectCommands();
    preview->setExpandImage(false);
    ui->iconWidget->layout()->addWidget(preview);
    preview->showImage(std::make_unique<QPixmap>(QPixmap::fromImage(source)));

    ui->sizeLabel->setText(QStringLiteral("%1 x %2 Pix").arg(source.width()).arg(source.height()));
    // Both read the starting ticks, since no toggle has run yet to set the warning and the button.
    updateQualityWarning();
    updateSaveButton();
}

IQIconComposerDialog::~IQIconComposerDialog()
{
    delete ui;
}

void IQIconComposerDialog::on_cancelButton_clicked()
{
    reject();
}

void IQIconComposerDialog::on_convertButton_clicked()
{
    // Hides the composer and sets its result, but does not leave the function: the file dialog
    // follows. The result therefore says nothing about whether a file was written.
    accept();
    const QString filter = mode == 1 ? QStringLiteral("macOS Icon (*.icns)") : QStringLiteral("Windows Icon (*.ico)");
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Icon"), QString(), filter);
    if (path.isEmpty())
        return;
    if (!saveIcon(path))
        QMessageBox::warning(this, QApplication::applicationDisplayName(), tr("Save failed."), QMessageBox::Ok);
}

bool IQIconComposerDialog::saveIcon(const QString &path) const
{
    QList<QImage> images;
    QList<quint32> osTypes;
    for (const IQIconSizeEntry &row : sizes) {
        if (!row.checked)
            continue;
        // No source gives null entries, which the writers refuse; Qt would warn about scaling it.
        QImage icon = source.isNull() ? QImage()
                                      : smoothScaled(source, row.size, Qt::KeepAspectRatio);
        // Labels the pixels as sRGB without converting them.
        icon.setColorSpace(QColorSpace::SRgb);
        if (row.dpi > 0) {
            // An inch is 1/39.37 of a metre, and the cast drops the fraction: 72 dpi becomes 2834
            // dots per metre and 144 dpi becomes 5669.
            const int dotsPerMeter = int(row.dpi * 39.37);
            icon.setDotsPerMeterX(dotsPerMeter);
            icon.setDotsPerMeterY(dotsPerMeter);
        }
        // Both lists grow together, so entry i of one belongs to entry i of the other; the ICNS
        // writer is given the two side by side.
        images.append(icon);
        osTypes.append(row.osType);
    }
    // An icon without images is no icon; Save is disabled then, and nothing is written.
    if (images.isEmpty())
        return false;

    IQSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool written = false;
    if (mode == 0) {
        written = IQIcoCodec::write(&file, images);
    } else {
        QICNSHandler handler;
        handler.setDevice(&file);
        written = handler.writeImages(images, osTypes);
    }
    // Uncommitted, the temporary file goes with the object and the old icon stays.
    return written && file.commitChecked();
}

void IQIconComposerDialog::onSizeToggled(int state)
{
    // Called other than by a box's signal, sender() is null and the lookup gives -1, so nothing
    // changes.
    const int row = int(checkBoxes.indexOf(qobject_cast<QCheckBox *>(sender())));
    if (row < 0)
        return;
    sizes[row].checked = state == Qt::Checked;
    updateQualityWarning();
    updateSaveButton();
}

void IQIconComposerDialog::updateQualityWarning()
{
    bool larger = false;
    // Only ticked rows wider than the source count, as they would be enlarged. A source 100 pixels
    // wide brings the warning for 128 but not for 64, and an equal width brings none.
    for (const IQIconSizeEntry &row : qAsConst(sizes))
        larger = larger || (row.checked && row.size.width() > source.width());
    ui->iconLabel->setVisible(larger);
    ui->warningLabel->setVisible(larger);
}

void IQIconComposerDialog::updateSaveButton()
{
    bool any = false;
    for (const IQIconSizeEntry &row : qAsConst(sizes))
        any = any || row.checked;
    // Keeps the button in line with saveIcon(), which refuses an empty selection.
    ui->convertButton->setEnabled(any);
}
