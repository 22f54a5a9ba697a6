#pragma once
#include "core/model/IQConvertSettings.h"
#include "core/convert/IQRTConvertEngine.h"
#include "core/model/IQDocumentInfo.h"
#include "edit/IQImageFrame.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <mutex>
#include <vector>

class IQBatchOptionFrame;
class IQConvertThread;
struct IQExportOptions;
class IQImageFile;
class QMovieProxy;
class QLabel;
class QProgressDialog;

namespace Ui {
class IQEditingFrame;
}

// The editing page: a strip of the listed files along the bottom and the shown file in the viewer
// of its base, with the live preview of the module settings its panel edits. The page owns its
// file records and those settings.
class IQEditingFrame : public IQImageFrame
{
    Q_OBJECT
public:
    explicit IQEditingFrame(QWidget *parent = nullptr);
    ~IQEditingFrame() override;

    // Appends the paths not listed yet; on an empty strip the row index becomes current (-1: none).
    void loadFiles(const QStringList &files, int index);
    using IQImageFrame::showImage;
    void showImage(IQImageFile *file, bool update);
    void updateAnimationBar(IQImageFile *file);
    void batchConvert(const QStringList &files);

    int fileCount() const { return files.size(); }
    IQConvertSettings *convertSettings() { return &settings; }
    IQBatchOptionFrame *optionsFrame() const { return optionsPanel; }

    // Changes of these modules within this many milliseconds of the last render wait for the
    // window's end.
    static constexpr int throttleMs = 300;

    // The bytes the preview's buffers may hold, made ahead or kept after the page is left (see
    // previewBufferBudget()), and the bytes they hold now.
    void setPreviewBufferBudget(qint64 bytes) { previewEngine->setBufferBudget(bytes); }
    qint64 previewBufferBytes() const { return previewEngine->keptBytes(); }

signals:
    void editFinished();
    void importFiles();
    void imageChanged(QImage image);
    void imageFileChanged(QString file);
    void imageCountChanged(int count);
    // From the buffer pool, queued to this thread: buffers made ahead wait in madeBuffers.
    void buffersMade();

public slots:
    void finish();
    bool save();
    void print();
    void remove();
    void saveAsPdf();

private slots:
    void on_fileListWidget_currentRowChanged(int currentRow);
    void on_backButton_clicked();
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int duration, int frames);
    void onImageIconLoad(QIcon icon, QSize imageOriginalSize, QString file);
    void on_exportButton_clicked();
    void on_baButn_pressed();
    void on_baButn_released();
    void on_batchButn_clicked();
    void onSettingsChanged(ConvertModule::ModuleType module);
    void onSettingsSelected(IQConvertSettings settings);
    void on_cropButton_clicked();
    void onConverting(int index, QString file);
    void onExportFinished(IQImageFile *imageFile, QString file, bool successed, QString reason);
    void on_pdfButton_clicked();
    void onPdfExportFinished(IQImageFile *imageFile, QString file, bool successed, QString reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onStaticImageRead(IQImageFile *file, QImage image, QImage convertedImage, bool update);
    void onAnimationRead(IQImageFile *file, QMovieProxy *movie, IQDocumentInfo::Kind kind);
    void showUnreadable();
    void setImageCommandsEnabled(bool enabled);
    // With the picture's screen form when there is one (see IQRTConvertEngine::screenForm).
    void displayPreview(const QImage &image, const QImage &screenForm = QImage());
    // The engine's render on screen; a render that got no memory leaves the last one there and
    // says so.
    void showRender(const QImage &rendered);
    // Shows (or takes away) the notice that the picture on screen is not the latest settings'
    // preview, and why.
    void setPreviewFailed(bool failed);
    void renderPreview(IQRTConvertEngine::Change stage);
    void onThrottleWindowEnded();
    static bool previewFrameFilter(QPixmap *frame, void *context);
    IQImageFile *currentFile() const;
    bool currentIsAnimated() const;
    void pausePlayback();
    // Runs the export worker on the shown file behind a progress dialog that only its end closes.
    void runExport(IQImageFile *file, const IQExportOptions &options,
                   void (IQEditingFrame::*onFinished)(IQImageFile *, QString, bool, QString));
    void setSizeLabel(const QImage &image);
    void stopBatches();
    // Has the preview's buffers for the picture made on workers, those that fit the budget and
    // are not kept already; kept ones the budget has no room for go.
    void reserveBuffersAhead(const QImage &picture, bool screenForm);

    Ui::IQEditingFrame *ui;
    QLabel *previewNotice = nullptr;
    int currentRow = 0;
    bool playing = false;
    QImage sourceImage;
    bool previewEnabled = true;
    QList<IQImageFile *> files;
    QThreadPool thumbnailPool;
    // Thumbnails of an older strip (before Back) are dropped when they come.
    int thumbnailRequest = 0;
    int bufferRequest = 0;
    // The size of each buffer being made, so that a picture opened again asks for none twice;
    // one made for a size no longer wanted here is dropped when it comes.
    qsizetype bufferMaking[IQRTConvertEngine::bufferParts] = {};
    // Handed over under the mutex, so the pages touched on the pool are the GUI thread's once
    // taken; a queued signal says when.
    struct MadeBuffers {
        int request;
        int part;
        qsizetype bytes;
        IQImageBuffer buffer;
    };
    std::mutex madeBuffersMutex;
    std::vector<MadeBuffers> madeBuffers;
    // Makes the preview's buffers ahead; results of an older request are dropped. Declared after
    // what its tasks touch, so that it is gone (its tasks waited for) before that is.
    QThreadPool bufferPool;
    void onBuffersMade();
    void releasePreviewBuffers();
    // The preview's buffers within the budget outlast a visit of the page by this long, so that
    // coming back to it finds them made.
    QTimer bufferRelease;
    static constexpr int bufferKeepMs = 60000;
    // Renders the live preview from `settings`.
    std::unique_ptr<IQRTConvertEngine> previewEngine;
    qint64 lastRenderTime = 0;
    IQConvertSettings settings;
    IQBatchOptionFrame *optionsPanel = nullptr;

    // The raw animation frame on screen: the export takes it, since the frame shown already
    // carries the preview's conversion.
    QImage rawFrame;
    // The shown picture of a still read as the view keeps it, made on the reader's thread.
    std::mutex readyLock;
    QImage readyPicture;
    // The same for the picture as read, when the shown one carries the settings already.
    QImage readySource;
    // What the view was given on opening, let go of on the pool once a preview replaces it or the
    // page is left.
    QList<QImage> openedPictures;
    void releaseOpenedPictures();
    // A throttled change is rendered at the end of its window rather than dropped.
    QTimer throttleTimer;
    IQRTConvertEngine::Change pendingStage{};
    QPointer<QProgressDialog> batchProgress;
    // Batches still running after Cancel; stopped and waited for when the page goes.
    QList<QPointer<IQConvertThread>> batches;
};
