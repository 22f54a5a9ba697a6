#pragma once
#include <QFrame>
#include <QImage>
#include <QMap>
#include <QString>

#include <atomic>
#include <memory>

class IQDecodeAhead;
class IQDocumentInfo;
class ImageViewerWidget;
class QGridLayout;
class QHistogramWidget;
class QLabel;

namespace Ui {
class FileInfoFrame;
}

// The browser page's side panel for the selected file: preview, luminance histogram and the
// file's properties with its camera data. It only shows; it edits nothing and emits nothing.
class FileInfoFrame : public QFrame
{
    Q_OBJECT
public:
    explicit FileInfoFrame(QWidget *parent = nullptr);
    ~FileInfoFrame() override;

    void clear();
    void setFile(QString path);

    // The labels of the property rows, translated, in display order.
    static const QStringList &propertyLabels();
    // The largest size a still picture is decoded at for the preview of the given pixel ratio.
    static QSize previewDecodeSize(const QSize &imageSize, const QSize &viewerSize, qreal ratio);

public slots:
    void frameChanged(int frame, QImage image);

private:
    void onPreviewDecoded(const QString &key);
    void buildPropertyRows(QGridLayout *layout);
    // sizeLater: the size row waits for the preview's decode, which measures the picture.
    void updateProperties(IQDocumentInfo *document, bool sizeLater = false);
    void showPreview(QImage image);
    void setElided(QLabel *label, const QString &text);

    QString path;
    QMap<QString, QLabel *> valueLabels;
    Ui::FileInfoFrame *ui;
    ImageViewerWidget *preview = nullptr;
    QHistogramWidget *histogram = nullptr;
    // A still's preview is decoded on a worker; the key names the one the panel waits for.
    IQDecodeAhead *previewDecoder = nullptr;
    QString previewKey;
    // The stored size the preview's decode found (width << 32 | height), for a size told late.
    std::shared_ptr<std::atomic<quint64>> previewStoredSize;
};
