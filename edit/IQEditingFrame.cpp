#include "edit/IQEditingFrame.h"

#include "browse/IQBatchDialog.h"
#include "browse/IQBatchOptionFrame.h"
#include "core/IQThreadHandOver.h"
#include "core/model/IQImageFile.h"
#include "core/workers/IQImageReadThread.h"
#include "core/workers/IQImageThumbThread.h"
#include "viewer/IQFileDialogs.h"
#include "core/movies/QMovieProxy.h"
#include "core/convert/IQConvertThread.h"
#include "core/convert/IQExportOptions.h"
#include "core/convert/IQExportThread.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputOptions.h"
#include "core/store/IQQualityStore.h"
#include "core/convert/IQPreviewStage.h"
#include "core/store/IQAppSettings.h"
#include "edit/IQCropDialog.h"
#include "edit/IQExportDialog.h"
#include "edit/EditLogging.h"
#include "edit/IQPrintIconCommands.h"
#include "viewer/ImageViewerWidget.h"
#include "viewer/widgets/ProgressDialogSetup.h"
#include "viewer/widgets/QToast.h"
#include "viewer/widgets/QWaitingDialog.h"


#include "ui_IQEditingFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QSet>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace {

const int kPathRole = Qt::UserRole + 1;
const int kMaxThumbnailThreads = 5;
const QString kToolButtonStyle = QStringLiteral(
    "QToolButton {background-color:#222222; border:none;border-radius:3px;}"
    "QToolButton:hover {background-color:#333333;}");
const QString kPlaybackButtonStyle = QStringLiteral(
    "QPushButton {background-color:#222222; border:none;border-radius:3px;}"
    "QPushButton:hover {background-color:#333333;}");
const QString kViewButtonStyle = QStringLiteral(
    "QToolButton {background-color:transparent; border:none; border-radius:2px;}"
    "QToolButton:hover {background-color:#333333;}");
const QString kStripStyle = QStringLiteral(
    "QListWidget::Item{padding-top:0px; padding-bottom:0px; }"
    "QListWidget::Item:hover{background:rgb(79,79,79); }"
    "QListWidget::Item:selected{background:rgb(79,79,79); }"
    "QListWidget::item:selected:!active{border-width:2px; background:rgb(49,49,49); }");

const QString kNoticeStyle = QStringLiteral("QLabel {background-color:#5a3d00; color:#ffffff; padding:4px 8px;}");

// Asked once per run unless the user ticks "Do not show again"; never stored.
bool confirmRemove = true;

// A dialog that only its worker's end may close: a worker reads the page's records while it is
// up, so Escape, a close request or a progress value at the maximum must not end exec() early.
template <class Dialog>
class WorkerBoundDialog : public Dialog
{
public:
    using Dialog::Dialog;

    void release()
    {
        released = true;
        Dialog::done(QDialog::Accepted);
    }
    // exec() unless the worker already ended.
    void runUntilReleased()
    {
        if (!released)
            Dialog::exec();
    }

protected:
    void reject() override
    {
        if (released)
            Dialog::reject();
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (released)
            Dialog::closeEvent(event);
        else
            event->ignore();
    }

private:
    bool released = false;
};

// Holds the user's input to the page (and what it owns) while a worker reads its records, as a
// modal dialog would, but leaves the rest of the window live: a modal dialog would swallow a click
// on the window's own close button too. The window's closing ends the wait through `closed`.
class PageInputHold : public QObject
{
public:
    PageInputHold(QWidget *page, std::function<void()> closed)
        : page(page)
        , window(page->window())
        , closed(std::move(closed))
    {
        qApp->installEventFilter(this);
    }
    ~PageInputHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A hide the program asks for (a close) rather than the window system's (a minimize).
        if (watched == window && event->type() == QEvent::Hide && !event->spontaneous()) {
            closed();
            return false;
        }
        return isInput(event->type()) && withinPage(watched);
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }
    bool withinPage(QObject *object) const
    {
        for (; object; object = object->parent()) {
            if (object == page)
                return true;
        }
        return false;
    }

    QWidget *const page;
    QWidget *const window;
    const std::function<void()> closed;
};

QString pixText(int width, int height)
{
    return QStringLiteral("%1 x %2 %3").arg(width).arg(height).arg(IQEditingFrame::tr("IDS_PIX"));
}

} // namespace

IQEditingFrame::IQEditingFrame(QWidget *parent)
    : IQImageFrame(parent)
    , ui(new Ui::IQEditingFrame)
{
    ui->setupUi(this);
    thumbnailPool.setMaxThreadCount(kMaxThumbnailThreads);
    bufferPool.setMaxThreadCount(6);
    previewEngine = std::make_unique<IQRTConvertEngine>(&settings);
    throttleTimer.setParent(this);
    throttleTimer.setObjectName(QStringLiteral("throttleTimer"));
    throttleTimer.setSingleShot(true);
    connect(&throttleTimer, &QTimer::timeout, this, &IQEditingFrame::onThrottleWindowEnded);
    bufferRelease.setParent(this);
    bufferRelease.setObjectName(QStringLiteral("bufferRelease"));
    bufferRelease.setSingleShot(true);
    bufferRelease.setInterval(bufferKeepMs);
    connect(&bufferRelease, &QTimer::timeout, this, &IQEditingFrame::releasePreviewBuffers);
    connect(this, &IQEditingFrame::buffersMade, this, &IQEditingFrame::onBuffersMade, Qt::QueuedConnection);

    ui->workspaceLine->setStyleSheet(QStringLiteral("background-color: black;"));
    ui->fileListWidget->setMovement(QListView::Static);
    ui->fileListWidget->setViewMode(QListView::IconMode);
    ui->fileListWidget->setWrapping(false);
    ui->fileListWidget->setMaximumHeight(80);
    ui->fileListWidget->setStyleSheet(kStripStyle);

    for (QPushButton *button : {ui->pauseButton, ui->prevFrameButton, ui->nextFrameButton})
        button->setStyleSheet(kPlaybackButtonStyle);
    ui->nextFrameButton->setIcon(QIcon(QStringLiteral(":/rx/icon/skip-forward24.png")));
    ui->prevFrameButton->setIcon(QIcon(QStringLiteral(":/rx/icon/skip-backwards24.png")));
    for (QPushButton *button : {ui->prevFrameButton, ui->nextFrameButton}) {
        button->setIconSize(QSize(12, 12));
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    ui->pauseButton->setIcon(QIcon(QStringLiteral(":/rx/icon/play24.png")));
    ui->pauseButton->setIconSize(QSize(16, 16));

    const QList<QPair<QToolButton *, QString>> tools = {
        {ui->backButton, tr("IDS_BACK")},          {ui->addButton, tr("Import")},
        {ui->removeButton, tr("Remove")},          {ui->exportButton, tr("Export")},
        {ui->pdfButton, tr("Export PDF")},         {ui->iconButton, tr("Icon Composer")},
        {ui->superresButton, tr("AI Super Resolution")}, {ui->cropButton, tr("Crop")},
    };
    for (const auto &tool : tools) {
        tool.first->setStyleSheet(kToolButtonStyle);
        tool.first->setFocusPolicy(Qt::NoFocus);
        tool.first->setToolTip(tool.second);
    }
    ui->backButton->setIconSize(QSize(16, 16));
    connect(ui->addButton, &QToolButton::clicked, this, &IQEditingFrame::importFiles);
    connect(ui->removeButton, SIGNAL(clicked()), this, SLOT(remove()));
    IQPrintIconCommands::setupIconButton(ui->iconButton, [this] { return image(); }, this);
    ui->pdfButton->setHidden(true);
    ui->superresButton->setHidden(true);
    ui->iconButton->setHidden(true);

    optionsPanel = new IQBatchOptionFrame();
    ui->convertFrame->addWidget(optionsPanel);
    optionsPanel->setSettings(&settings);
    connect(optionsPanel, SIGNAL(settingsChanged(ConvertModule::ModuleType)), this,
            SLOT(onSettingsChanged(ConvertModule::ModuleType)));
    connect(optionsPanel, SIGNAL(settingSelected(IQConvertSettings)), this,
            SLOT(onSettingsSelected(IQConvertSettings)));

    ui->baButn->setToolTip(tr("Press to show original image."));
    for (QToolButton *button : {ui->baButn, ui->fitButton, ui->actualButton})
        button->setStyleSheet(kViewButtonStyle);
    ui->batchButn->setToolTip(tr("Batch Convert"));
    connect(ui->fitButton, &QToolButton::clicked, this, &IQImageFrame::zoomFit);
    connect(ui->actualButton, &QToolButton::clicked, this, &IQImageFrame::zoomActual);

    updateAnimationBar(nullptr);
    createViewer(ui->graphicsLayout);
    // Under the picture it speaks for, until a render succeeds.
    previewNotice = new QLabel(this);
    previewNotice->setObjectName(QStringLiteral("previewNotice"));
    previewNotice->setWordWrap(true);
    previewNotice->setStyleSheet(kNoticeStyle);
    previewNotice->hide();
    ui->graphicsLayout->addWidget(previewNotice);
    setZoomSlider(ui->zoomSlider);
    viewer->setExpandImage(false);
}

IQEditingFrame::~IQEditingFrame()
{
    stopBatches();
    thumbnailPool.clear();
    IQThreadHandOver::waitForDone(thumbnailPool);
    bufferPool.clear();
    IQThreadHandOver::waitForDone(bufferPool);
    qDeleteAll(files);
    delete ui;
}

void IQEditingFrame::stopBatches()
{
    // A batch cancelled from its dialog may still be finishing a file; it must not outlive the
    // page or the program.
    for (const QPointer<IQConvertThread> &batch : qAsConst(batches)) {
        if (!batch)
            continue;
        batch->stop();
        batch->wait();
        delete batch.data();
    }
    batches.clear();
}

void IQEditingFrame::loadFiles(const QStringList &paths, int index)
{
    const bool wasEmpty = files.isEmpty();
    // Paths on this system are case-sensitive: /p/a.jpg and /p/A.jpg are two files.
    QSet<QString> listed;
    for (const IQImageFile *file : qAsConst(files))
        listed.insert(file->absoluteFilePath());

    for (const QString &path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (listed.contains(absolute))
            continue;
        listed.insert(absolute);

        auto *file = new IQImageFile(absolute);
        files.append(file);

        auto *item = new QListWidgetItem();
        const QString name = QFileInfo(absolute).fileName();
        item->setSizeHint(QSize(80, 80));
        item->setToolTip(name);
        item->setText(name);
        ui->fileListWidget->insertItem(ui->fileListWidget->count(), item);

        auto *thumb = new IQImageThumbThread(absolute, files.size() - 1, QSize(240, 240));
        thumb->setAutoDelete(true);
        const int request = thumbnailRequest;
        connect(
            thumb, &IQFileThumbThread::readFinished, this,
            [this, request](const QIcon &icon, QSize size, const QString &file) {
                if (request == thumbnailRequest)
                    onImageIconLoad(icon, size, file);
            },
            Qt::QueuedConnection);
        IQThreadHandOver::start(thumbnailPool, thumb, 0);

        item->setData(kPathRole, absolute);
    }

    if (wasEmpty && !files.isEmpty())
        ui->fileListWidget->setCurrentRow(index);
}

void IQEditingFrame::onImageIconLoad(QIcon icon, QSize imageOriginalSize, QString file)
{
    for (int row = 0; row < ui->fileListWidget->count(); ++row) {
        QListWidgetItem *item = ui->fileListWidget->item(row);
        if (item->data(kPathRole).toString() != file)
            continue;
        item->setIcon(icon);
        item->setText(QString());
        item->setToolTip(QStringLiteral("%1\r\n%2 x %3 Pix")
                             .arg(QFileInfo(file).fileName())
                             .arg(imageOriginalSize.width())
                             .arg(imageOriginalSize.height()));
    }
}

void IQEditingFrame::showImage(IQImageFile *file, bool update)
{
    emit imageFileChanged(file->absoluteFilePath());
    auto *waiting = new WorkerBoundDialog<QWaitingDialog>(this);
    // The reader copies the file's facts and the settings here; it never touches the records that
    // the page keeps working on (the throttle timer may fire inside the wait below).
    auto *reader = new IQImageReadThread(file, &settings, update, previewEnabled);
    // Results must arrive before the thread's end closes the dialog. A movie is handed over on
    // the GUI thread, so a queued hop there would land after finished().
    // Connected first, so that it has run on the reader's thread before the result below is
    // posted: the view's own conversion of a still picture is done there too, while the spinner
    // turns, and the picture goes on screen at once.
    const PixmapFormats formats = pixmapFormats();
    connect(
        reader, &IQImageReadThread::readStaticFinished, this,
        [this, formats](IQImageFile *, QImage image, QImage converted, bool) {
            QImage ready = pixmapReady(converted.isNull() ? image : converted, formats);
            // The live preview keeps the source in the screen's form too.
            QImage source = converted.isNull() ? ready : pixmapReady(image, formats);
            const std::lock_guard<std::mutex> lock(readyLock);
            readyPicture = std::move(ready);
            readySource = std::move(source);
        },
        Qt::DirectConnection);
    connect(reader, &IQImageReadThread::readStaticFinished, this, &IQEditingFrame::onStaticImageRead);
    connect(reader, &IQImageReadThread::readAnimationFinished, this, &IQEditingFrame::onAnimationRead);
    QEventLoop wait;
    bool read = false;
    connect(reader, &QThread::finished, &wait, [&] {
        read = true;
        wait.quit();
    }, Qt::QueuedConnection);
    reader->start(QThread::InheritPriority);
    waiting->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    waiting->setWindowModality(Qt::NonModal);
    {
        // A close of the window meanwhile is a cancel: the program is on its way out.
        const PageInputHold hold(this, [&wait] { wait.quit(); });
        waiting->show();
        wait.exec();
    }
    if (!read) {
        // Closed, or the program quits. The read cannot be stopped halfway: its results go nowhere.
        disconnect(reader, nullptr, this, nullptr);
        qCDebug(lcEdit) << "opening cancelled:" << file->absoluteFilePath();
    }
    // Its first receiver runs on its thread and writes this page: it is waited for either way.
    reader->wait();
    if (!read) {
        const std::lock_guard<std::mutex> lock(readyLock);
        readyPicture = QImage();
        readySource = QImage();
    }
    reader->deleteLater();
    waiting->release();
    delete waiting;
}

void IQEditingFrame::setImageCommandsEnabled(bool enabled)
{
    ui->exportButton->setEnabled(enabled);
    ui->cropButton->setEnabled(enabled);
    ui->iconButton->setEnabled(enabled);
}

void IQEditingFrame::showUnreadable()
{
    setPreviewFailed(false);
    ui->sizeLabel->clear();
    setImageCommandsEnabled(false);
    QToast::showText(tr("The current file cannot be opened. It is either damaged or unsupported."), 1000, 0.5,
                     0.5, this);
}

void IQEditingFrame::onStaticImageRead(IQImageFile *file, QImage image, QImage convertedImage, bool update)
{
    Q_UNUSED(update)
    playing = false;
    throttleTimer.stop();
    disconnect(viewer, &ImageViewerWidget::durationChanged, this, &IQEditingFrame::durationChanged);
    disconnect(viewer, &ImageViewerWidget::frameChanged, this, &IQEditingFrame::frameChanged);
    disconnect(viewer, &ImageViewerWidget::animationPaused, this, &IQEditingFrame::animationPaused);
    viewer->setFrameFilter(nullptr, nullptr);
    rawFrame = QImage();

    sourceImage = image;
    lastRenderTime = QDateTime::currentMSecsSinceEpoch();
    const QImage shown = convertedImage.isNull() ? image : convertedImage;
    QImage ready;
    QImage screenSource;
    {
        const std::lock_guard<std::mutex> lock(readyLock);
        ready = std::exchange(readyPicture, QImage());
        screenSource = std::exchange(readySource, QImage());
    }
    previewEngine->setImage(image);
    previewEngine->setScreenSource(screenSource);
    reserveBuffersAhead(image, !previewEngine->screenSource().isNull());
    IQImageFrame::showImage(shown, ready);
    // The reader converts for the preview; a conversion that got no memory left the picture as read.
    setPreviewFailed(!image.isNull() && previewEnabled && convertedImage.isNull());
    releaseOpenedPictures();
    openedPictures = {shown, ready};
    if (!image.isNull()) {
        ui->sizeLabel->setText(pixText(shown.width(), shown.height()));
        setImageCommandsEnabled(true);
    }
    updateAnimationBar(file);
    if (image.isNull())
        showUnreadable();
    emit imageChanged(this->image());
}

void IQEditingFrame::reserveBuffersAhead(const QImage &picture, bool screenForm)
{
    bufferRelease.stop();
    const qsizetype bytes = IQRTConvertEngine::bufferBytes(picture);
    const int ahead = previewEngine->partsWithinBudget(picture, screenForm);
    // A kept buffer larger than this picture needs stays only while the budget has room for it.
    qint64 planned = 0;
    for (int part = 0; part < ahead; ++part)
        planned += std::max<qint64>(previewEngine->keptBufferBytes(part), bytes);
    for (int part = 0; part < IQRTConvertEngine::bufferParts; ++part) {
        const qsizetype kept = previewEngine->keptBufferBytes(part);
        if (part >= ahead || (planned > previewEngine->bufferBudget() && kept > bytes)) {
            previewEngine->releaseBuffer(part);
            bufferMaking[part] = 0;
        }
    }
    // Fresh pages cost far more to touch than the first render's work; the buffers missing for
    // this picture are made and touched side by side while the user looks at it. Those beyond
    // the budget are made by the edits that need them.
    const int request = bufferRequest;
    for (int part = 0; part < ahead; ++part) {
        if (previewEngine->keptBufferBytes(part) >= bytes || bufferMaking[part] >= bytes)
            continue;
        bufferMaking[part] = bytes;
        IQThreadHandOver::start(bufferPool, [this, bytes, part, request] {
            IQImageBuffer buffer;
            buffer.reserve(bytes);
            {
                const std::lock_guard<std::mutex> lock(madeBuffersMutex);
                madeBuffers.push_back({request, part, bytes, std::move(buffer)});
            }
            emit buffersMade();
        });
    }
}

void IQEditingFrame::onBuffersMade()
{
    std::vector<MadeBuffers> made;
    {
        const std::lock_guard<std::mutex> lock(madeBuffersMutex);
        made.swap(madeBuffers);
    }
    for (MadeBuffers &m : made) {
        if (m.request != bufferRequest || bufferMaking[m.part] != m.bytes)
            continue;
        bufferMaking[m.part] = 0;
        previewEngine->adoptBuffer(m.part, std::move(m.buffer));
    }
}

void IQEditingFrame::onAnimationRead(IQImageFile *file, QMovieProxy *movie, IQDocumentInfo::Kind kind)
{
    // The reader works on copies; what it found about the file is stored here, on this thread.
    if (file)
        file->setType(kind);
    throttleTimer.stop();
    setPreviewFailed(false);
    releasePreviewBuffers();
    releaseOpenedPictures();
    const auto unique = Qt::UniqueConnection;
    connect(viewer, SIGNAL(durationChanged(int,int)), this, SLOT(durationChanged(int,int)), unique);
    connect(viewer, SIGNAL(frameChanged(int,QImage)), this, SLOT(frameChanged(int,QImage)), unique);
    connect(viewer, SIGNAL(animationPaused(bool)), this, SLOT(animationPaused(bool)), unique);
    viewer->setFrameFilter(&IQEditingFrame::previewFrameFilter, this);

    const QRect frameRect = movie ? movie->frameRect() : QRect();
    if (!IQImageFrame::showAnimation(movie)) {
        // A refused movie must not leave the previous file's picture as the source of Export
        // and Crop.
        playing = false;
        viewer->setFrameFilter(nullptr, nullptr);
        closeImage();
        sourceImage = QImage();
        rawFrame = QImage();
        previewEngine->setImage(QImage());
        updateAnimationBar(file);
        showUnreadable();
        emit imageChanged(image());
        return;
    }
    setImageCommandsEnabled(true);
    if (frameRect.isValid())
        ui->sizeLabel->setText(pixText(frameRect.width(), frameRect.height()));
    else
        ui->sizeLabel->clear();
    updateAnimationBar(file);
    emit imageChanged(image());
}

void IQEditingFrame::updateAnimationBar(IQImageFile *file)
{
    ui->pageFrame->hide();
    if (file && file->type() == IQDocumentInfo::Animation) {
        ui->pageFrame->show();
        const auto unique = Qt::UniqueConnection;
        connect(ui->seekBar, &VideoSlider::sliderMovedX, viewer, &ImageViewerWidget::seek, unique);
        connect(ui->prevFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStepBack, unique);
        connect(ui->nextFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStep, unique);
        connect(ui->pauseButton, &QPushButton::clicked, viewer, &ImageViewerWidget::pauseResumePlayback, unique);
        ui->iconButton->setEnabled(false);
    } else {
        if (viewer) {
            disconnect(ui->seekBar, &VideoSlider::sliderMovedX, viewer, &ImageViewerWidget::seek);
            disconnect(ui->prevFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStepBack);
            disconnect(ui->nextFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStep);
            disconnect(ui->pauseButton, &QPushButton::clicked, viewer, &ImageViewerWidget::pauseResumePlayback);
        }
        ui->iconButton->setEnabled(true);
    }
}

void IQEditingFrame::animationPaused(bool paused)
{
    ui->pauseButton->setIcon(
        QIcon(paused ? QStringLiteral(":/rx/icon/play24.png") : QStringLiteral(":/rx/icon/pause24.png")));
    playing = !paused;
}

void IQEditingFrame::frameChanged(int frame, QImage image)
{
    sourceImage = image;
    m_image = image;
    ui->positionLabel->setText(QString::number(frame + 1));
    {
        const QSignalBlocker blocker(ui->seekBar);
        ui->seekBar->setValue(frame);
    }
    setSizeLabel(image);
}

void IQEditingFrame::durationChanged(int duration, int frames)
{
    ui->seekBar->setRange(0, frames - 1);
    ui->durationLabel->setText(QString::number(frames));
    // The position stays: the viewer reports the first frame before the count, and a movie whose
    // next frame does not decode reports no other.
    if (IQImageFile *file = currentFile()) {
        file->frameDelay = duration;
        file->frameCount = frames;
    }
}

void IQEditingFrame::setSizeLabel(const QImage &image)
{
    if (image.isNull())
        ui->sizeLabel->clear();
    else
        ui->sizeLabel->setText(pixText(image.width(), image.height()));
}

IQImageFile *IQEditingFrame::currentFile() const
{
    return currentRow >= 0 && currentRow < files.size() ? files.at(currentRow) : nullptr;
}

bool IQEditingFrame::currentIsAnimated() const
{
    const IQImageFile *file = currentFile();
    return file && file->type() == IQDocumentInfo::Animation;
}

void IQEditingFrame::pausePlayback()
{
    if (!playing)
        return;
    viewer->pauseResumePlayback();
    playing = false;
}

void IQEditingFrame::finish()
{
    throttleTimer.stop();
    setPreviewFailed(false);
    closeImage();
    updateAnimationBar(nullptr);
    // The decodes under way finish unseen: waiting for them here would hold the window for the
    // slowest, and what they bring is dropped by its request number.
    thumbnailPool.clear();
    ++thumbnailRequest;
    {
        const QSignalBlocker blocker(ui->fileListWidget);
        ui->fileListWidget->clear();
    }
    qDeleteAll(files);
    files.clear();
    playing = false;
    // Nothing is shown any more: the pictures go with the page, the preview's buffers beyond its
    // budget with them, the rest a while later.
    sourceImage = QImage();
    rawFrame = QImage();
    releaseOpenedPictures();
    previewEngine->setImage(QImage());
    previewEngine->trimBuffers();
    bufferRelease.start();
}

void IQEditingFrame::releasePreviewBuffers()
{
    // Buffers still being made are not taken when they come.
    ++bufferRequest;
    std::fill(std::begin(bufferMaking), std::end(bufferMaking), 0);
    bufferRelease.stop();
    previewEngine->releaseBuffers();
}

void IQEditingFrame::on_fileListWidget_currentRowChanged(int row)
{
    currentRow = row;
    if (row >= 0 && row < files.size())
        showImage(files.at(row), false);
}

void IQEditingFrame::on_backButton_clicked()
{
    finish();
    emit editFinished();
}

// Live preview

void IQEditingFrame::displayPreview(const QImage &image, const QImage &screenForm)
{
    if (image.size() == this->image().size() && !image.isNull()) {
        replaceImage(image, screenForm);
    } else {
        IQImageFrame::showImage(image, screenForm);
        setSizeLabel(image);
    }
    releaseOpenedPictures();
}

void IQEditingFrame::releaseOpenedPictures()
{
    // Giving their pages back to the system takes longer than a render, so it is done on the pool.
    if (!openedPictures.isEmpty())
        IQThreadHandOver::start(bufferPool, [held = std::exchange(openedPictures, {})]() mutable { held.clear(); });
}

void IQEditingFrame::showRender(const QImage &rendered)
{
    if (rendered.isNull() && !previewEngine->sourceImage().isNull()) {
        setPreviewFailed(true);
        return;
    }
    setPreviewFailed(false);
    displayPreview(rendered, previewEngine->screenForm());
}

void IQEditingFrame::setPreviewFailed(bool failed)
{
    // The engine's renders fail only for want of memory.
    if (failed)
        previewNotice->setText(tr("This change could not be previewed: there is not enough memory. "
                                  "The picture shown does not carry the latest settings."));
    previewNotice->setVisible(failed);
}

void IQEditingFrame::renderPreview(IQRTConvertEngine::Change stage)
{
    lastRenderTime = QDateTime::currentMSecsSinceEpoch();
    const QImage rendered = previewEngine->preview(stage);
    if (!currentIsAnimated() || rendered.isNull()) {
        showRender(rendered);
        return;
    }
    setPreviewFailed(false);
    const QSize before = viewer->currentImage().size();
    reloadImage(rendered);
    if (rendered.size() != before)
        setSizeLabel(rendered);
}

void IQEditingFrame::onSettingsChanged(ConvertModule::ModuleType module)
{
    if (!currentFile())
        return;
    const IQPreviewStage change = previewStageForModule(module);
    if (!change.renders)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 elapsed = now - lastRenderTime;
    if (change.throttled && elapsed < throttleMs) {
        // Rendered when the window ends, so the view never disagrees with the settings. A
        // geometry stage also repaints the decorations, so it wins over a decoration one.
        if (pendingStage != IQRTConvertEngine::RotateChanged)
            pendingStage = change.stage;
        throttleTimer.start(int(throttleMs - elapsed));
        return;
    }
    if (currentIsAnimated() && playing)
        return;
    renderPreview(change.stage);
}

void IQEditingFrame::onThrottleWindowEnded()
{
    const IQRTConvertEngine::Change stage = pendingStage;
    pendingStage = {};
    if (!stage || !currentFile() || (currentIsAnimated() && playing))
        return;
    renderPreview(stage);
}

void IQEditingFrame::onSettingsSelected(IQConvertSettings preset)
{
    settings = preset;
    optionsPanel->setSettings(&settings);
    showRender(previewEngine->preview(IQRTConvertEngine::Everything));
}

bool IQEditingFrame::previewFrameFilter(QPixmap *frame, void *context)
{
    auto *page = static_cast<IQEditingFrame *>(context);
    if (!page || !frame)
        return true;
    page->rawFrame = frame->toImage();
    if (page->previewEnabled) {
        page->previewEngine->setImage(page->rawFrame);
        const QImage rendered = page->previewEngine->preview(IQRTConvertEngine::Everything);
        // A frame the preview got no memory for plays as it is, and the page says so.
        page->setPreviewFailed(rendered.isNull());
        if (!rendered.isNull())
            *frame = QPixmap::fromImage(rendered);
    }
    return true;
}

void IQEditingFrame::on_baButn_pressed()
{
    previewEnabled = false;
    ui->baButn->installEventFilter(this);
    ui->baButn->setIcon(QIcon(QStringLiteral(":/rx/icon/icon_viewN.png")));
    const IQImageFile *file = currentFile();
    if (file && file->type() == IQDocumentInfo::Still)
        displayPreview(sourceImage, previewEngine->screenSource());
}

bool IQEditingFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->baButn || event->type() != QEvent::MouseButtonRelease)
        return IQImageFrame::eventFilter(watched, event);
    on_baButn_released();
    ui->baButn->removeEventFilter(this);
    ui->baButn->setDown(false);
    ui->baButn->setIcon(QIcon(QStringLiteral(":/rx/icon/icon_view.png")));
    return true;
}

void IQEditingFrame::on_baButn_released()
{
    previewEnabled = true;
    const IQImageFile *file = currentFile();
    if (file && file->type() == IQDocumentInfo::Still)
        showRender(previewEngine->preview(IQRTConvertEngine::Everything));
}

// Commands

void IQEditingFrame::on_batchButn_clicked()
{
    pausePlayback();
    QStringList paths;
    for (const IQImageFile *file : qAsConst(files))
        paths.append(file->absoluteFilePath());
    batchConvert(paths);
}

void IQEditingFrame::batchConvert(const QStringList &paths)
{
    IQOutputOptions *shared = IQOutputOptions::instance();
    auto *dialog = new IQBatchDialog(&settings, shared, nullptr);
    dialog->setFiles(paths);
    if (dialog->exec() != QDialog::Accepted) {
        delete dialog;
        return;
    }

    auto *progress = new QProgressDialog(this);
    prepareProgressDialog(progress, tr("Convert"), paths.size());
    progress->setCancelButtonText(tr("Cancel"));
    batchProgress = progress;

    // The worker converts on copies taken now; Cancel hides the dialog while it finishes the
    // file in hand, and the panel may edit the page's records meanwhile.
    auto *worker = new IQConvertThread();
    worker->setFiles(paths);
    worker->setSettings(settings);
    worker->setOptions(*shared);
    batches.removeAll(QPointer<IQConvertThread>());
    batches.append(worker);

    connect(progress, &QProgressDialog::canceled, worker, &IQConvertThread::stop, Qt::DirectConnection);
    // Escape closes the dialog like Cancel; the batch must not run on unseen.
    connect(progress, &QDialog::rejected, worker, &IQConvertThread::stop, Qt::DirectConnection);
    connect(worker, &QThread::finished, progress, &QObject::deleteLater);
    connect(worker, &QThread::finished, progress, &QWidget::close);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &IQConvertThread::converting, this, &IQEditingFrame::onConverting);
    worker->start(QThread::InheritPriority);
    progress->exec();
    delete dialog;
}

void IQEditingFrame::onConverting(int index, QString file)
{
    if (!batchProgress || batchProgress->wasCanceled())
        return;
    batchProgress->setLabelText(file);
    batchProgress->setValue(index);
}

bool IQEditingFrame::save()
{
    IQImageFile *file = currentFile();
    if (!file || image().isNull())
        return false;
    pausePlayback();

    IQAppSettings *store = IQAppSettings::instance();
    IQExportOptions options;
    options.format = IQOutputFormat::Jpg;
    loadQualities(options);
    options.frameDelay = file->frameDelay;
    options.outputFolder = store->lastSaveDir();
    if (options.outputFolder.isEmpty())
        options.outputFolder = file->absolutePath();
    options.mode = IQExportThread::CurrentFrame;
    options.name = QFileInfo(file->absoluteFilePath()).baseName();
    options.applySettings = true;

    {
        IQExportDialog dialog(file, &options, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        options = dialog.exportOptions();
    }
    storeQualities(options);

    runExport(file, options, &IQEditingFrame::onExportFinished);
    return true;
}

void IQEditingFrame::runExport(IQImageFile *file, const IQExportOptions &options,
                               void (IQEditingFrame::*onFinished)(IQImageFile *, QString, bool, QString))
{
    WorkerBoundDialog<QProgressDialog> progress(this);
    prepareProgressDialog(&progress, tr("Export"), file->type() == IQDocumentInfo::Animation ? file->frameCount : 0);
    progress.setCancelButtonText(QString());
    progress.setCancelButton(nullptr);
    progress.setAutoClose(false);
    progress.setAutoReset(false);

    // The frame on screen of an animation already carries the preview; the worker applies the
    // settings itself, so it gets the raw frame.
    const QImage frame = currentIsAnimated() && !rawFrame.isNull() ? rawFrame : sourceImage;
    auto *worker = new IQExportThread(file, &settings, frame, options);
    connect(worker, &IQExportThread::saveFinished, this, onFinished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, &progress, [&progress] { progress.release(); });
    connect(worker, &IQExportThread::saving, &progress, &QProgressDialog::setValue);
    worker->start(QThread::InheritPriority);
    progress.runUntilReleased();
}

void IQEditingFrame::on_exportButton_clicked()
{
    save();
}

void IQEditingFrame::onExportFinished(IQImageFile *imageFile, QString file, bool successed, QString reason)
{
    Q_UNUSED(imageFile)
    Q_UNUSED(file)
    if (successed)
        return;
    QString text = tr("Failed to export file.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n") + reason;
    QTimer::singleShot(10, this, [this, text] {
        QMessageBox::warning(this, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    });
}

void IQEditingFrame::on_cropButton_clicked()
{
    pausePlayback();
    // The view's picture is the one shown, in the screen's colours already.
    IQCropDialog dialog(image().copy(), this, viewer->currentImage());
    dialog.exec();
}

void IQEditingFrame::remove()
{
    const int row = ui->fileListWidget->currentRow();
    if (row < 0)
        return;
    if (confirmRemove) {
        QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                        tr("Are you sure you want to remove it? (The original file will be retained.)"),
                        QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        auto *check = new QCheckBox(tr("Do not show again"));
        box.setCheckBox(check);
        connect(check, &QCheckBox::stateChanged, &box,
                [](int state) { confirmRemove = state != Qt::Checked; });
        if (box.exec() != QMessageBox::Yes)
            return;
    }

    QListWidgetItem *item = nullptr;
    {
        const QSignalBlocker blocker(ui->fileListWidget);
        item = ui->fileListWidget->takeItem(row);
    }
    const QString path = item ? item->data(kPathRole).toString() : QString();
    delete item;
    for (int i = 0; i < files.size(); ++i) {
        if (files.at(i)->absoluteFilePath() == path) {
            delete files.takeAt(i);
            break;
        }
    }

    if (files.isEmpty()) {
        finish();
        emit editFinished();
        return;
    }
    const QSignalBlocker blocker(ui->fileListWidget);
    const int next = qMax(0, qMin(row, ui->fileListWidget->count() - 1));
    ui->fileListWidget->setCurrentRow(next);
    currentRow = next;
    showImage(files.at(next), false);
}

void IQEditingFrame::print()
{
    pausePlayback();
    IQPrintIconCommands::print(image(), this);
}

void IQEditingFrame::saveAsPdf()
{
}

void IQEditingFrame::on_pdfButton_clicked()
{
    IQImageFile *file = currentFile();
    if (!file)
        return;
    IQAppSettings *store = IQAppSettings::instance();
    QString path;
    if (savePdfDialog(this, tr("Export PDF"), &path, store->lastPdfDir()) != 1)
        return;
    const QFileInfo chosen(path);
    store->setLastPdfDir(chosen.absolutePath());

    IQExportOptions options;
    options.format = IQOutputFormat::Pdf;
    options.mode = IQExportThread::Animation;
    options.outputFolder = chosen.absolutePath();
    options.name = chosen.baseName();
    options.applySettings = true;
    runExport(file, options, &IQEditingFrame::onPdfExportFinished);
}

void IQEditingFrame::onPdfExportFinished(IQImageFile *imageFile, QString file, bool successed, QString reason)
{
    onExportFinished(imageFile, file, successed, reason);
}
