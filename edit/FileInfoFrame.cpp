/*
 * Fills a side panel from one path at a time. setFile shows the file's facts at once and plays an
 * animation directly, while a still picture is decoded on a worker and comes back through
 * onPreviewDecoded. previewKey ties those two together: a result whose key no longer matches is
 * ignored, so clearing the key abandons a decode under way. The histogram follows the still's
 * decode or, for an animation, the frames the viewer reports. The decode lambda runs off the
 * panel's thread and therefore works on copies and one shared atomic, not on members.
 */
#include "edit/FileInfoFrame.h"

#include "browse/QToolBoxWidget.h"
#include "core/convert/IQSRgbPixels.h"
#include "core/model/IQDocumentInfo.h"
#include "core/model/IQRegularFile.h"
#include "core/model/IQSmoothScale.h"
#include "core/movies/QStdMovie.h"
#include "core/workers/IQDecodeAhead.h"
#include "edit/QHistogramWidget.h"
#include "ui_FileInfoFrame.h"
#include "viewer/ImageViewerWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

const QSize previewSize(260, 160);
const QString noValue = QStringLiteral("---");

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2 Pix").arg(size.width()).arg(size.height());
}

// The order is shared by three lists: a row's number is its place in propertyLabels and in the
// grid, and from Maker on, row - Maker is its place in exifKeys. Iso is 10 and Maker 6, so the ISO
// text comes from exifKeys[4]. A new row must be added at the same place in each.
enum Row { FileName, DocumentType, FileSize, Created, Modified, ImageSize, Maker, Model, Exposure, FNumber, Iso, Flash, Focal };

// The Exif summary's key for each camera row, from Maker on.
const char *const exifKeys[] = {"Make", "Model", "ExposureTime", "F Number", "ISO Speed ratings", "Flash", "Focal Length"};

QToolBoxWidget *makeSection(const QString &title, QWidget *content)
{
    // Built as a section with a switch for its spacing and content margin; the switch stays hidden.
    auto *section = new QToolBoxWidget(nullptr, 1);
    section->setSwitchVisible(false);
    section->setContent(title, content, true);
    return section;
}

} // namespace

FileInfoFrame::FileInfoFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::FileInfoFrame)
{
    ui->setupUi(this);
    ui->line->setStyleSheet(QStringLiteral("background-color: black;"));

    auto *previewBox = new QWidget;
    auto *previewLayout = new QVBoxLayout(previewBox);
    preview = new ImageViewerWidget;
    preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    preview->setFixedSize(previewSize);
    preview->disconnectCommands();
    previewLayout->addWidget(preview);
    ui->scrollLayout->addWidget(makeSection(tr("Preview"), previewBox));

    auto *histogramBox = new QWidget;
    auto *histogramLayout = new QVBoxLayout(histogramBox);
    histogram = new QHistogramWidget;
    histogram->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    histogram->setFixedSize(256, 100);
    histogramLayout->addWidget(histogram);
    ui->scrollLayout->addWidget(makeSection(tr("Histogram"), histogramBox));

    auto *propertiesBox = new QWidget;
    auto *grid = new QGridLayout(propertiesBox);
    grid->setColumnStretch(1, 1);
    buildPropertyRows(grid);
    ui->scrollLayout->addWidget(makeSection(tr("Properties"), propertiesBox));

    // Two threads: a newly selected file need not wait for the decode of the one before.
    previewDecoder = new IQDecodeAhead(2, 2, this);
    // Queued, so the slot runs from the panel's event loop whichever thread emits the signal, and
    // not in the middle of setFile.
    connect(previewDecoder, &IQDecodeAhead::decoded, this, &FileInfoFrame::onPreviewDecoded, Qt::QueuedConnection);
}

FileInfoFrame::~FileInfoFrame()
{
    // Ends the decoder's threads first: no decode may report to a panel on its way out.
    delete previewDecoder;
    delete ui;
}

// Built on the first call and kept, so the texts stay in the language set at that time. They also
// serve as the keys of valueLabels, which is why they must differ from one another in each
// translation.
const QStringList &FileInfoFrame::propertyLabels()
{
    static const QStringList labels{tr("File name"), tr("Document Type"), tr("File size"), tr("File creation"),
                                    tr("File modification"), tr("Image size"), tr("Maker"), tr("Model"),
                                    tr("Exposure Time"), tr("F Number"), tr("ISO"), tr("Flash"),
                                    tr("Focal Length")};
    return labels;
}

void FileInfoFrame::buildPropertyRows(QGridLayout *layout)
{
    const QStringList &labels = propertyLabels();
    for (int row = 0; row < labels.size(); ++row) {
        const QString &label = labels.at(row);
        layout->addWidget(new QLabel(label), row, 0);
        auto *value = new QLabel(noValue);
        value->setWordWrap(true);
        // Adding the label to the grid makes the section's box its parent; updateProperties finds
        // the grid again through that parent.
        layout->addWidget(value, row, 1);
        valueLabels.insert(label, value);
    }
}

void FileInfoFrame::setElided(QLabel *label, const QString &text)
{
    // The label's present width decides, so the layout must be up to date before this is called.
    // Eliding in the middle keeps the start of a file name and its suffix readable.
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width());
    label->setText(shown);
    label->setToolTip(shown != text ? text : QString());
}

void FileInfoFrame::updateProperties(IQDocumentInfo *document, bool sizeLater)
{
    const QStringList &labels = propertyLabels();
    if (!document) {
        for (QLabel *value : std::as_const(valueLabels))
            value->setText(noValue);
        return;
    }
    auto value = [&](Row row) { return valueLabels.value(labels.at(row)); };
    const QLocale here = locale();

    // The name and the model are elided to the width the other rows leave them, so they are set
    // last, after the grid has taken in the new texts; otherwise the width of the previous file's
    // texts decides (and the first file's name shrinks to a lone ellipsis).
    value(FileName)->clear();
    value(Model)->clear();
    QString type = document->format().toUpper() + QStringLiteral("  ");
    if (document->type() == IQDocumentInfo::Animation)
        type += QLatin1Char('(') + tr("Animation") + QLatin1Char(')');
    value(DocumentType)->setText(type);
    // Units are powers of 1024 with two decimals: 1536 bytes read as 1.50 KiB, with the locale's
    // decimal sign.
    value(FileSize)->setText(here.formattedDataSize(document->size(), 2, QLocale::DataSizeIecFormat));
    value(Created)->setText(here.toString(document->fileTime(QFileDevice::FileBirthTime), QLocale::ShortFormat));
    value(Modified)->setText(
        here.toString(document->fileTime(QFileDevice::FileModificationTime), QLocale::ShortFormat));
    if (sizeLater) {
        // A placeholder until onPreviewDecoded writes the size the worker measured.
        value(ImageSize)->setText(noValue);
    } else {
        const QSize size = document->imageSize();
        value(ImageSize)->setText(sizeText(size));
    }

    const QMap<QString, QString> exif = document->exifInfo();
    for (int row = Maker; row <= Focal; ++row) {
        const QString text = exif.value(QString::fromLatin1(exifKeys[row - Maker]));
        // A key the file lacks gives an empty text, shown as the dashes. Model is left out here
        // because it is elided below, once the width is known.
        if (row != Model)
            value(Row(row))->setText(text.isEmpty() ? noValue : text);
    }

    // Lays the grid out now instead of at the next layout event; setElided would otherwise measure
    // the old widths.
    if (QLayout *grid = value(FileName)->parentWidget()->layout())
        grid->activate();
    setElided(value(FileName), document->fileName());
    const QString model = exif.value(QStringLiteral("Model"));
    if (model.isEmpty()) {
        value(Model)->setText(noValue);
        // setElided is not called on this path, so a tooltip left by the previous file's model has
        // to be removed here.
        value(Model)->setToolTip(QString());
    } else {
        setElided(value(Model), model);
    }
}

void FileInfoFrame::clear()
{
    path.clear();
    // With the key empty, a decoded signal already waiting in the event queue finds no match and
    // cannot bring the old picture back.
    previewKey.clear();
    previewStoredSize.reset();
    previewDecoder->request({});
    showPreview(QImage());
    histogram->setImage(QImage());
    updateProperties(nullptr);
}

QSize FileInfoFrame::previewDecodeSize(const QSize &imageSize, const QSize &viewerSize, qreal ratio)
{
    // Reduces only when the picture exceeds the viewer on both sides: 6000 x 4000 becomes 240 x
    // 160 at ratio 1 and 480 x 320 at ratio 2, while 4000 x 150 stays whole. An invalid size of -1
    // x -1 fails the test and is returned unchanged.
    if (viewerSize.width() < imageSize.width() && viewerSize.height() < imageSize.height())
        return imageSize.scaled(QSize(int(previewSize.width() * ratio), int(previewSize.height() * ratio)),
                                Qt::KeepAspectRatio);
    return imageSize;
}

void FileInfoFrame::setFile(QString path)
{
    this->path = path;
    IQDocumentInfo document(path);

    // The earlier file's decode is given up before the kinds part ways, so a late still cannot
    // replace an animation either.
    previewKey.clear();
    previewStoredSize.reset();
    previewDecoder->request({});
    if (document.type() == IQDocumentInfo::Animation) {
        auto *movie = new QStdMovie;
        movie->load(document.absoluteFilePath(), document.format().toUtf8());
        // Connected before showAnimation, so a frame reported during that call reaches the
        // histogram too. Unique, because selecting one animation after another would otherwise add
        // a second connection and handle each frame twice.
        connect(preview, &ImageViewerWidget::frameChanged, this, &FileInfoFrame::frameChanged,
                Qt::UniqueConnection);
        preview->showAnimation(movie);
        updateProperties(&document);
        return;
    }

    preview->stopPlayback();
    preview->closeImage();
    // From here on the histogram is fed by onPreviewDecoded alone.
    disconnect(preview, &ImageViewerWidget::frameChanged, this, &FileInfoFrame::frameChanged);

    // The decode of a large photo takes tens of milliseconds: it runs on a worker, and the preview
    // and histogram follow when it is done.
    histogram->setImage(QImage());
    const QSize viewer = preview->size();
    const qreal ratio = devicePixelRatioF();
    // The key holds what the decode depends on, such as /p/a.jpg|260x160|1.5, so a result made for
    // another file or pixel ratio does not match.
    previewKey = QStringLiteral("%1|%2x%3|%4").arg(path).arg(viewer.width()).arg(viewer.height()).arg(ratio);
    // LibRaw measures a camera file only on the worker, which tells the size with the preview.
    const bool sizeLater = document.readByRawReader();
    // Each request gets its own cell, held by both the panel and the task: a superseded decode can
    // still write to its cell without touching the newer one. Zero means no size was told.
    previewStoredSize = sizeLater ? std::make_shared<std::atomic<quint64>>(0) : nullptr;
    previewDecoder->request({{previewKey, [path, viewer, ratio, told = previewStoredSize] {
                                  IQImageFileReader reader(path, readerFormatFor(path));
                                  reader.setAutoTransform(true);
                                  const QSize stored = reader.size();
                                  if (told && stored.isValid())
                                      told->store((quint64(stored.width()) << 32) | quint32(stored.height()));
                                  const QSize decode = previewDecodeSize(stored, viewer, ratio);
                                  // An invalid size asks for a decode without scaling, used when
                                  // the picture needs no reduction.
                                  return readSmoothScaled(reader, decode != stored ? decode : QSize());
                              }}});
    updateProperties(&document, sizeLater);
}

void FileInfoFrame::onPreviewDecoded(const QString &key)
{
    QImage image;
    // The key is tested first, so a stale result is not taken from the decoder.
    if (key != previewKey || !previewDecoder->takeReady(key, &image))
        return;
    previewKey.clear();
    if (previewStoredSize) {
        const quint64 stored = previewStoredSize->load();
        const QSize size(int(stored >> 32), int(stored & 0xffffffffu));
        previewStoredSize.reset();
        if (QLabel *row = valueLabels.value(propertyLabels().at(ImageSize)))
            row->setText(sizeText(size));
    }
    // A failed decode leaves the view closed, as setFile left it, and the histogram empty.
    if (!image.isNull())
        showPreview(image);
    histogram->setImage(image);
}

void FileInfoFrame::showPreview(QImage image)
{
    // Converted to the screen's sRGB here: the preview is decoded at the panel's size, and the
    // histogram keeps the file's own values.
    preview->showImage(std::make_unique<QPixmap>(QPixmap::fromImage(toSRgbPixels(image))));
    preview->setExpandImage(false);
}

void FileInfoFrame::frameChanged(int, QImage image)
{
    histogram->setImage(image);
}
