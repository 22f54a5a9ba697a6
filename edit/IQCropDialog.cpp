/*
 * Lets the user choose a rectangle of an image and writes that part to a file. cropRect follows
 * the viewer: onCropRectChanged stores what the viewer reports, onCropRatioChanged reshapes it and
 * sends it back, and on_saveButton_clicked cuts it out of source. The view may show a copy in the
 * screen's colours, but the saved pixels come from source.
 */
#include "edit/IQCropDialog.h"

#include "viewer/IQFileDialogs.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "core/convert/IQSavingHelper.h"
#include "core/store/IQAppSettings.h"
#include "viewer/EditingGraphicsImageViewer.h"
#include "viewer/ImageViewerWidget.h"

#include "ui_IQCropDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSizeF>
#include <QTimer>

#include <cmath>

IQCropDialog::IQCropDialog(const QImage &image, QWidget *parent, const QImage &screenForm)
    : QDialog(parent)
    , ui(new Ui::IQCropDialog)
    , source(image)
{
    ui->setupUi(this);
    setWindowTitle(tr("Crop"));
    setLayoutDirection(Qt::LeftToRight);
    ui->tipsLabel->setText(tr("Selection"));
    ui->widthLabel->setText(tr("Width:"));
    ui->heightLabel->setText(tr("Height:"));
    ui->xLabel->setText(tr("X:"));
    ui->yLabel->setText(tr("Y:"));
    ui->ratioLabel->setText(tr("Ratio"));
    ui->cancelButton->setText(tr("Close"));
    ui->saveButton->setText(tr("Save"));

    cropViewer = new EditingGraphicsImageViewer();
    viewerWidget = new ImageViewerWidget(cropViewer);
    viewerWidget->setExpandImage(false);
    viewerWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->leftLayout->addWidget(viewerWidget);
    // The sizes must agree, because the rectangle drawn over the shown picture is applied to
    // source unchanged.
    if (!screenForm.isNull() && screenForm.size() == source.size())
        viewerWidget->showImage(std::make_unique<QPixmap>(QPixmap::fromImage(screenForm)));
    else
        viewerWidget->setImage(source);
    connect(cropViewer, SIGNAL(cropRectChanged(QRect)), this, SLOT(onCropRectChanged(QRect)));
    // Runs from the event loop, after the constructor has returned; with the dialog as context it
    // is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] { cropViewer->showCropRect(source.rect()); });

    const QStringList texts = {tr("Free"), tr("Square"), QStringLiteral("3:2"), QStringLiteral("2:3"),
                               QStringLiteral("4:3"), QStringLiteral("3:4"), QStringLiteral("7:5"),
                               QStringLiteral("5:7"), QStringLiteral("16:9"), QStringLiteral("16:10")};
    // In the order of texts, since the combo box index selects the pair; 0, 0 stands for Free and
    // must not reach ratioRect, which divides by the width.
    ratios = {{0, 0}, {1, 1}, {3, 2}, {2, 3}, {4, 3}, {3, 4}, {7, 5}, {5, 7}, {16, 9}, {16, 10}};
    ui->comboBox->addItems(texts);
    // Connected after addItems, which moves the current index from -1 to 0 and would otherwise
    // call the slot before a crop rectangle exists.
    connect(ui->comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(onCropRatioChanged(int)));
}

IQCropDialog::~IQCropDialog()
{
    delete ui;
}

// Tied to its button by name in setupUi, so renaming the slot or the widget breaks the connection.
void IQCropDialog::on_cancelButton_clicked()
{
    reject();
}

void IQCropDialog::onCropRectChanged(QRect rect)
{
    cropRect = rect;
    ui->widthEdit->setText(QString::number(rect.width()));
    ui->heightEdit->setText(QString::number(rect.height()));
    ui->xPosEdit->setText(QString::number(rect.left()));
    ui->yPosEdit->setText(QString::number(rect.top()));
}

QRect IQCropDialog::ratioRect(const QRect &rect, const QSize &imageSize, double rw, double rh)
{
    const double w = rect.width();
    const QSizeF wanted(w, w / rw * rh);
    // The room from the top-left corner to the image's edges limits the result. For 1:1, a 400 x
    // 300 rect at (100, 50) in an 800 x 400 image wants 400 x 400, but only 350 rows remain, so it
    // becomes 350 x 350.
    const QSizeF bound(qMin(w, double(imageSize.width() - rect.left())), double(imageSize.height() - rect.top()));
    const QSizeF fitted = wanted.scaled(bound, Qt::KeepAspectRatio);
    QRect result = rect;
    // QRect's right and bottom are inclusive, hence the -1: left 100 with width 350 ends at 449.
    result.setRight(rect.left() + int(std::lround(fitted.width())) - 1);
    result.setBottom(rect.top() + int(std::lround(fitted.height())) - 1);
    return result;
}

void IQCropDialog::onCropRatioChanged(int index)
{
    // Free, or no selection, keeps the rectangle and passes no ratio to the viewer.
    if (index <= 0 || index >= ratios.size()) {
        cropViewer->setCropRect(cropRect, false);
        return;
    }
    const QSizeF ratio(ratios.at(index).first, ratios.at(index).second);
    // Starts from the current rectangle, so a width narrowed by one ratio is the starting width
    // for the next.
    cropRect = ratioRect(cropRect, source.size(), ratio.width(), ratio.height());
    cropViewer->setCropRect(cropRect, true, ratio);
}

bool IQCropDialog::saveCrop(const QImage &image, const QString &path)
{
    // Qt's image writers cannot write GIF.
    if (QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        return IQGifSkiSavingHelper::saveGif(image, path, 90);
    IQImageSavingHelper helper;
    return helper.save(image, path);
}

void IQCropDialog::on_saveButton_clicked()
{
    QString path;
    if (saveImageDialog(this, &path, IQAppSettings::instance()->lastSaveDir(), QString()) != QDialog::Accepted)
        return;
    if (!saveCrop(source.copy(cropRect), path)) {
        QMessageBox::information(this, QApplication::applicationDisplayName(),
                                 QObject::tr("Cannot write %1").arg(QDir::toNativeSeparators(path)),
                                 QMessageBox::Ok);
    }
    // Reached after a failed write too, so the next attempt starts from the folder just chosen;
    // cancelling the file dialog leaves the stored folder alone.
    IQAppSettings::instance()->setLastSaveDir(QFileInfo(path).path());
}
