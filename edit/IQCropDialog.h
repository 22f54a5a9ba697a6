#pragma once
#include <QDialog>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>

class EditingGraphicsImageViewer;
class ImageViewerWidget;

namespace Ui {
class IQCropDialog;
}

// Shows an image with a movable crop rectangle; Save writes the cropped part to a file the
// user picks, and the dialog stays open for further crops.
class IQCropDialog : public QDialog
{
    Q_OBJECT
public:
    // screenForm, when given, is the image as the screen shows it (in sRGB), made already;
    // otherwise the dialog makes it.
    IQCropDialog(const QImage &image, QWidget *parent = nullptr, const QImage &screenForm = QImage());
    ~IQCropDialog() override;

    QRect currentCropRect() const { return cropRect; }

    // The rectangle a width : height ratio makes of `rect` inside an image of `imageSize`: the
    // top-left corner stays and the width is kept where the room allows.
    static QRect ratioRect(const QRect &rect, const QSize &imageSize, double ratioWidth, double ratioHeight);
    // Writes the image to the path in the format its suffix names; GIF through the GIF writer.
    static bool saveCrop(const QImage &image, const QString &path);

private slots:
    void on_cancelButton_clicked();
    void on_saveButton_clicked();
    void onCropRectChanged(QRect cropRect);
    void onCropRatioChanged(int index);

private:
    Ui::IQCropDialog *ui;
    ImageViewerWidget *viewerWidget = nullptr;
    EditingGraphicsImageViewer *cropViewer = nullptr;
    QRect cropRect;
    QImage source;
    QList<QPair<double, double>> ratios;
};
