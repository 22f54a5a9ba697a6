// The editing page seen from outside: what it shows for stills, animations and unreadable files,
// the live preview and its throttle, the compare button, export, removal and the strip.
#include "EditingTestSupport.h"
#include "../common/PlainSettings.h"

#include "browse/IQBatchDialog.h"
#include "core/codecs/ico/IQIcoCodec.h"
#include "core/convert/IQBatchBudget.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQImageBuffer.h"
#include "core/model/IQConvertSettings.h"
#include "core/convert/IQOutputOptions.h"
#include "core/convert/IQRTConvertEngine.h"
#include "core/store/IQAppSettings.h"
#include "edit/IQCropDialog.h"
#include "edit/IQEditingFrame.h"
#include "edit/IQExportDialog.h"
#include "viewer/GraphicsImageViewer.h"
#include "viewer/ImageViewerWidget.h"
#include "viewer/widgets/QToast.h"
#include "viewer/widgets/QWaitingDialog.h"
#include "core/workers/IQImageReadThread.h"
#include "tests/common/ApngWriter.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/FailingAllocation.h"
#include "tests/common/PeerTools.h"
#include "tests/common/TestFiles.h"
#include "tests/common/WideGamut.h"
#include "tests/convert/FrameStepPlugin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <atomic>
#include <limits>

Q_IMPORT_PLUGIN(FrameStepPlugin)

using tqtest::halves;

namespace {

const QString kUnreadable = QStringLiteral("The current file cannot be opened. It is either damaged or unsupported.");
const QString kNoPreviewMemory = QStringLiteral("This change could not be previewed: there is not enough memory. "
                                                "The picture shown does not carry the latest settings.");

template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QStringList toastTexts(QWidget *page)
{
    QStringList texts;
    for (QToast *toast : page->findChildren<QToast *>()) {
        for (QLabel *label : toast->findChildren<QLabel *>())
            texts << label->text();
    }
    return texts;
}

// The notice beside the preview that the picture shown is not the latest settings'; empty when
// none is shown.
QString previewNotice(QWidget *page)
{
    auto *notice = page->findChild<QLabel *>(QStringLiteral("previewNotice"));
    return notice && !notice->isHidden() ? notice->text() : QString();
}

// Buffers of more than a byte get no memory while it lives, as when the system has none left;
// the render's warnings are expected meanwhile.
struct NoBufferMemory
{
    NoBufferMemory()
    {
        setImageBufferLimit(1);
        QLoggingCategory::setFilterRules(QStringLiteral("tarvelo.core.warning=false"));
    }
    ~NoBufferMemory()
    {
        setImageBufferLimit(std::numeric_limits<qsizetype>::max());
        QLoggingCategory::setFilterRules(QString());
    }
};

QString pix(const char *size)
{
    return QLatin1String(size) + QLatin1Char(' ') + IQEditingFrame::tr("IDS_PIX");
}

// Runs the handler once on the page's wait panel (a window, not modal) when it shows.
QPointer<QTimer> whenWaiting(const std::function<void(QWaitingDialog *)> &handler)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handler] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *waiting = qobject_cast<QWaitingDialog *>(widget);
            if (waiting && waiting->isVisible()) {
                poll->stop();
                poll->deleteLater();
                handler(waiting);
                return;
            }
        }
    });
    poll->start(1);
    return poll;
}

// Noise compresses badly, so its read takes long enough to act during it.
QString writeNoise(const QString &path)
{
    return tqtest::noise(3000, 3000).save(path) ? path : QString();
}

bool commandsEnabled(QWidget *page)
{
    return child<QToolButton>(page, "exportButton")->isEnabled() && child<QToolButton>(page, "cropButton")->isEnabled();
}

void changed(IQEditingFrame *page, ConvertModule::ModuleType module)
{
    QMetaObject::invokeMethod(page, "onSettingsChanged", Qt::DirectConnection, Q_ARG(ConvertModule::ModuleType, module));
}

// Answers the export dialog with a mode and a format; the folder reaches it as the stored
// export folder.
void answerExport(int mode, const QString &format, const QString &folder, bool apply = true)
{
    IQAppSettings::instance()->setLastSaveDir(folder);
    whenModal<IQExportDialog>([=](IQExportDialog *dialog) {
        child<QComboBox>(dialog, "optionComboBox")->setCurrentIndex(mode);
        child<QComboBox>(dialog, "formatComboBox")->setCurrentText(format);
        child<QCheckBox>(dialog, "applyCheckBox")->setChecked(apply);
        child<QPushButton>(dialog, "convertButton")->click();
    });
}

void answerQuestion(QMessageBox::StandardButton button, bool tick = false)
{
    whenModal<QMessageBox>([=](QMessageBox *box) {
        if (tick && box->checkBox())
            box->checkBox()->setChecked(true);
        box->button(button)->click();
    });
}

} // namespace

class tst_EditingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stillShowsConvertedPreview();
    void unreadableFileThenAnimation();
    void brokenSecondFrameShowsTheFirstsNumber();
    void refusedMovieClearsTheSource();
    void animationControlsWiredOnce();
    void previewFollowsSettings();
    void alphaPicturePreviewKeepsItsAlpha();
    void throttledChangeRendersAtWindowEnd();
    void throttledChangeThenMultiImageIco();
    void exportDurationIsTheFilesDelay();
    void compareButtonShowsOriginal();
    void wideGamutShownInSRgb_data();
    void wideGamutShownInSRgb();
    void animationFramesFollowSettings();
    void exportAllFrames_data();
    void exportAllFrames();
    void exportOfAnimationFrameConvertsOnce();
    void exportProgressClosesOnlyWithTheWorker();
    void readWaitClosesOnlyWithTheWorker();
    void closeWhileOpeningCancels();
    void remove_data();
    void remove();
    void removeNoAfterTickAsksNoMore();
    void pathsCompareExactly();
    void thumbnailReplacesName();
    void batchToAvif();
    void batchCancelStopsAfterFirstFile();
    void cancelledBatchIsWaitedForWithThePage();
    void previewBuffersFitTheBudget_data();
    void previewBuffersFitTheBudget();
    void renderWithoutMemoryKeepsTheLastPreview_data();
    void renderWithoutMemoryKeepsTheLastPreview();
    void failedPreviewSaysSoUntilOneSucceeds_data();
    void failedPreviewSaysSoUntilOneSucceeds();
    void failedFramePreviewSaysSo();
    void backDoesNotWaitForThumbnails();
    void leavingLetsTheOpenedPicturesGo_data();
    void leavingLetsTheOpenedPicturesGo();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString writeStill(const QString &name, int w, int h);
    // Halves with straight alpha, which the view takes premultiplied: its preview keeps a screen
    // form, six buffers in all.
    QString writeAlphaStill(const QString &name, int w, int h);
    QStringList batchInputs(int stills, int side);
    void runBatch(IQEditingFrame *page, const QString &folder, bool cancelAfterFirst);
    QString m_gif;
    QString m_apng;
    QTemporaryDir m_dir;
};

QString tst_EditingPage::writeStill(const QString &name, int w, int h)
{
    const QString p = path(name);
    halves(w, h).save(p);
    return p;
}

QString tst_EditingPage::writeAlphaStill(const QString &name, int w, int h)
{
    const QString p = path(name);
    QImage image = halves(w, h).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = (line[x] & 0x00ffffffu) | (quint32(60 + y % 190) << 24);
    }
    image.save(p);
    return p;
}

void tst_EditingPage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_gif = path(QStringLiteral("anim.gif"));
    QVERIFY(tqtest::writeGif(m_gif, 4, 40, 20));
    // Named .png: its content makes it an animation. Frames after the first cover a corner only.
    m_apng = path(QStringLiteral("moving.png"));
    {
        QList<tqtest::ApngFrame> frames{{tqtest::halves(40, 20).convertToFormat(QImage::Format_ARGB32), {}, 1, 10, 0, 0}};
        for (int i = 1; i < 4; ++i) {
            QImage corner(4, 4, QImage::Format_ARGB32);
            corner.fill(QColor::fromHsv(i * 60, 255, 255));
            frames.append({corner, {0, 0}, 1, 10, 0, 0});
        }
        QFile f(m_apng);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tqtest::writeApng(frames));
    }
    writeStill(QStringLiteral("still.png"), 40, 20);
    QFile bad(path(QStringLiteral("broken.png")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("\x89PNG\r\n\x1a\n this is not a picture");
}

void tst_EditingPage::init()
{
    failOnUnexpectedWarnings();
    // Removal asks again in every test unless a test ticks the box itself.
    IQAppSettings::instance()->setLastSaveDir(QString());
}

void tst_EditingPage::stillShowsConvertedPreview()
{
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    s->rotateEnabled = true;
    s->rotation = 2;
    page.loadFiles({path(QStringLiteral("still.png"))}, 0);
    QCOMPARE(page.image().size(), QSize(20, 40));
    QCOMPARE(child<QLabel>(&page, "sizeLabel")->text(), pix("20 x 40"));
    QVERIFY(commandsEnabled(&page));
    QVERIFY(child<QWidget>(&page, "pageFrame")->isHidden());
}

// Spoils the picture data of a GIF's second frame, its block structure kept, so that the file
// still counts two frames but only the first decodes.
static bool spoilSecondGifFrame(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray gif = f.readAll();
    auto byte = [&gif](qsizetype i) { return i < gif.size() ? uchar(gif.at(i)) : 0; };
    auto skipSubBlocks = [&](qsizetype i) {
        while (i < gif.size() && byte(i) != 0)
            i += byte(i) + 1;
        return i + 1;
    };
    qsizetype at = 13;
    if (byte(10) & 0x80)
        at += 3 << ((byte(10) & 7) + 1);
    int images = 0;
    while (at < gif.size() && byte(at) != 0x3b) {
        if (byte(at) == 0x21) {
            at = skipSubBlocks(at + 2);
            continue;
        }
        if (byte(at) != 0x2c)
            return false;
        const uchar flags = byte(at + 9);
        at += 10;
        if (flags & 0x80)
            at += 3 << ((flags & 7) + 1);
        if (++images == 2) {
            // A code size past the 12 bits of the format.
            gif[at] = char(13);
            f.seek(0);
            return f.write(gif) == gif.size();
        }
        at = skipSubBlocks(at + 1); // past the code size
    }
    return false;
}

void tst_EditingPage::brokenSecondFrameShowsTheFirstsNumber()
{
    const QString gif = path(QStringLiteral("broken-second.gif"));
    QVERIFY(tqtest::writeGif(gif, 2, 40, 20));
    QVERIFY(spoilSecondGifFrame(gif));
    QCOMPARE(QImageReader(gif).imageCount(), 2);
    QCOMPARE(tqtest::frameCountOf(gif), 1);

    IQEditingFrame page;
    QSignalSpy paused(page.findChild<ImageViewerWidget *>(), &ImageViewerWidget::animationPaused);
    page.loadFiles({gif}, 0);
    QVERIFY(!child<QWidget>(&page, "pageFrame")->isHidden());
    QCOMPARE(child<QLabel>(&page, "durationLabel")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLabel>(&page, "positionLabel")->text(), QStringLiteral("1"));
    // Playback (paused, then started) stops at the frame that does not decode; the bar still says
    // which frame is shown.
    QTRY_COMPARE(paused.size(), 3);
    QVERIFY(paused.last().at(0).toBool());
    QCOMPARE(child<QLabel>(&page, "positionLabel")->text(), QStringLiteral("1"));
}

void tst_EditingPage::unreadableFileThenAnimation()
{
    IQEditingFrame page;
    page.loadFiles({path(QStringLiteral("still.png")), path(QStringLiteral("broken.png")), m_gif}, 0);
    QVERIFY(commandsEnabled(&page));
    auto *strip = child<QListWidget>(&page, "fileListWidget");

    strip->setCurrentRow(1);
    QVERIFY(page.image().isNull());
    QVERIFY(!commandsEnabled(&page));
    QVERIFY(toastTexts(&page).contains(kUnreadable));
    QVERIFY(child<QLabel>(&page, "sizeLabel")->text().isEmpty());

    // An animation after the failure enables Export and Crop again.
    strip->setCurrentRow(2);
    QVERIFY(commandsEnabled(&page));
    QVERIFY(!page.image().isNull());
    QVERIFY(!child<QWidget>(&page, "pageFrame")->isHidden());
    QCOMPARE(child<QLabel>(&page, "sizeLabel")->text(), pix("40 x 20"));
}

void tst_EditingPage::refusedMovieClearsTheSource()
{
    // A GIF header with no frame: detected as an animation, refused by the viewer.
    const QString empty = path(QStringLiteral("empty.gif"));
    QFile gif(empty);
    QVERIFY(gif.open(QIODevice::WriteOnly));
    gif.write(QByteArray("GIF89a\x0a\x00\x0a\x00\x00\x00\x00\x3b", 14));
    gif.close();

    IQEditingFrame page;
    page.loadFiles({path(QStringLiteral("still.png")), empty}, 0);
    QVERIFY(!page.image().isNull());
    child<QListWidget>(&page, "fileListWidget")->setCurrentRow(1);
    // The still shown before must not stay the source of Export and Crop.
    QVERIFY(page.image().isNull());
    QVERIFY(!commandsEnabled(&page));
    QVERIFY(toastTexts(&page).contains(kUnreadable));
    QVERIFY(!page.save());
}

void tst_EditingPage::animationControlsWiredOnce()
{
    const QString other = path(QStringLiteral("other.gif"));
    QVERIFY(tqtest::writeGif(other, 4, 40, 20));
    IQEditingFrame page;
    page.loadFiles({m_gif, other, path(QStringLiteral("still.png"))}, 0);
    auto *strip = child<QListWidget>(&page, "fileListWidget");
    strip->setCurrentRow(1);
    auto *viewer = page.findChild<ImageViewerWidget *>();
    QSignalSpy paused(viewer, &ImageViewerWidget::animationPaused);
    QSignalSpy frames(viewer, &ImageViewerWidget::frameChanged);
    // One click pauses once; one step moves one frame.
    child<QPushButton>(&page, "pauseButton")->click();
    QCOMPARE(paused.size(), 1);
    QCOMPARE(paused.first().first().toBool(), true);
    frames.clear();
    child<QPushButton>(&page, "nextFrameButton")->click();
    QCOMPARE(frames.size(), 1);

    // A still after the animations: no bar, and the frame buttons no longer reach the viewer.
    strip->setCurrentRow(2);
    QVERIFY(child<QWidget>(&page, "pageFrame")->isHidden());
    frames.clear();
    child<QPushButton>(&page, "nextFrameButton")->click();
    QCOMPARE(frames.size(), 0);
    QCOMPARE(page.image().size(), QSize(40, 20));
}

void tst_EditingPage::previewFollowsSettings()
{
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    page.loadFiles({path(QStringLiteral("still.png"))}, 0);
    const qint64 before = page.image().cacheKey();

    s->renameEnabled = true;
    changed(&page, ConvertModule::Rename);
    QCOMPARE(page.image().cacheKey(), before);

    // Resize and text always pass the throttle.
    s->resizeEnabled = true;
    s->resizeMode = 0;
    s->resizeWidth = 20;
    changed(&page, ConvertModule::Resize);
    QCOMPARE(page.image().width(), 20);
    QCOMPARE(child<QLabel>(&page, "sizeLabel")->text(), pix("20 x 10"));
    s->textEnabled = true;
    s->text = QStringLiteral("T");
    s->textColor = QColor(0, 255, 0);
    const QImage plain = page.image();
    changed(&page, ConvertModule::Text);
    QVERIFY(page.image() != plain);
    QCOMPARE(page.image().size(), plain.size());
}

// A picture with alpha is also kept in the screen's form, turned and copied on a helper thread
// of the preview while the page's thread renders the same change.
void tst_EditingPage::alphaPicturePreviewKeepsItsAlpha()
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(qRgba(255, 0, 0, 255));
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(20, 0, 20, 20, QColor(0, 0, 255, 128));
    painter.end();
    const QString file = path(QStringLiteral("alpha.png"));
    QVERIFY(picture.save(file));

    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    page.loadFiles({file}, 0);
    QCOMPARE(page.image().size(), QSize(40, 20));
    QVERIFY(page.image().hasAlphaChannel());

    s->resizeEnabled = true;
    s->resizeMode = 0;
    s->resizeWidth = 20;
    changed(&page, ConvertModule::Resize);
    const QImage resized = page.image().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(resized.size(), QSize(20, 10));
    QCOMPARE(qAlpha(resized.pixel(2, 5)), 255);
    QVERIFY(qAbs(qAlpha(resized.pixel(17, 5)) - 128) <= 2);

    s->textEnabled = true;
    s->text = QStringLiteral("T");
    s->textColor = QColor(0, 255, 0);
    changed(&page, ConvertModule::Text);
    QVERIFY(page.image() != resized);
    QCOMPARE(page.image().size(), QSize(20, 10));
}

void tst_EditingPage::throttledChangeRendersAtWindowEnd()
{
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    page.loadFiles({path(QStringLiteral("still.png"))}, 0);
    // Within the window of the image's arrival: nothing now...
    s->rotateEnabled = true;
    s->rotation = 2;
    changed(&page, ConvertModule::Rotate);
    s->flipHorizontal = true;
    changed(&page, ConvertModule::Flip);
    QCOMPARE(page.image().size(), QSize(40, 20));
    // ...but the last state shows once the window has passed.
    QTRY_COMPARE_WITH_TIMEOUT(page.image().size(), QSize(20, 40), 2000);
    QCOMPARE(child<QLabel>(&page, "sizeLabel")->text(), pix("20 x 40"));
    QImage expected = halves(40, 20).transformed(QTransform().rotate(90)).mirrored(true, false);
    QCOMPARE(page.image().convertToFormat(QImage::Format_RGB32).pixel(10, 2), expected.pixel(10, 2));
}

void tst_EditingPage::throttledChangeThenMultiImageIco()
{
    const QString ico = path(QStringLiteral("three.ico"));
    {
        QFile f(ico);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(IQIcoCodec::write(&f, {halves(16, 16), halves(32, 32), halves(48, 48)}));
    }
    const QString held = path(QStringLiteral("held.framestep"));
    {
        QFile f(held);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("FRAMESTEP 2\n") > 0);
    }
    // The page's read of the held file waits until the throttle window has ended, so the window
    // ends inside the read: the page then asks that file's record for its kind while the read runs.
    QSemaphore windowEnded;
    FrameStepHandler::onFrameRead = [&windowEnded](int) {
        if (qobject_cast<IQImageReadThread *>(QThread::currentThread()))
            (void)windowEnded.tryAcquire(1, 10000);
    };
    const auto unhook = qScopeGuard([] { FrameStepHandler::onFrameRead = nullptr; });
    {
        IQEditingFrame page;
        IQConvertSettings *s = page.convertSettings();
        *s = tqtest::plainSettings();
        auto *throttle = child<QTimer>(&page, "throttleTimer");
        QVERIFY(throttle);
        int ended = 0;
        connect(throttle, &QTimer::timeout, this, [&] {
            ++ended;
            windowEnded.release();
        });
        page.loadFiles({path(QStringLiteral("still.png")), held, ico}, 0);
        s->rotateEnabled = true;
        s->rotation = 2;
        changed(&page, ConvertModule::Rotate);
        QCOMPARE(page.image().size(), QSize(40, 20)); // held back by the throttle
        QListWidget *list = child<QListWidget>(&page, "fileListWidget");
        list->setCurrentRow(1);
        QCOMPARE(ended, 1);
        QCOMPARE(page.image().size(), QSize(24, 32));
        QVERIFY(commandsEnabled(&page));

        // The icon's read found an animation; the page stored that on its record and plays it.
        list->setCurrentRow(2);
        QVERIFY(!child<QWidget>(&page, "pageFrame")->isHidden());
        QCOMPARE(child<QLabel>(&page, "durationLabel")->text(), QStringLiteral("3"));
        QVERIFY(commandsEnabled(&page));
    }
}

void tst_EditingPage::exportDurationIsTheFilesDelay()
{
    // Frames large enough to take a while to decode, each asking for 20 centiseconds.
    const QString gif = path(QStringLiteral("slow.gif"));
    QVERIFY(tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"),
                                {QStringLiteral("-delay"), QStringLiteral("20"), QStringLiteral("-size"),
                                 QStringLiteral("1600x1200"), QStringLiteral("xc:red"), QStringLiteral("xc:blue"),
                                 QStringLiteral("-loop"), QStringLiteral("0"), gif}));

    IQEditingFrame page;
    page.loadFiles({gif}, 0);
    int duration = -1;
    whenModal<IQExportDialog>([&duration](IQExportDialog *dialog) {
        duration = child<QSpinBox>(dialog, "durationSpinBox")->value();
        dialog->reject();
    });
    QVERIFY(!page.save());
    QCOMPARE(duration, 200);
}

void tst_EditingPage::compareButtonShowsOriginal()
{
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    s->rotateEnabled = true;
    s->rotation = 2;
    page.loadFiles({path(QStringLiteral("still.png"))}, 0);
    auto *button = child<QToolButton>(&page, "baButn");
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(page.image().size(), QSize(40, 20));
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(page.image().size(), QSize(20, 40));
    QVERIFY(!button->isDown());
}

// The colour at the middle of the picture widget's view.
static QRgb shownInMiddle(QWidget *holder)
{
    auto *view = holder->findChild<GraphicsImageViewer *>();
    if (!view)
        return 0;
    const QImage shot = view->viewport()->grab().toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2);
}

void tst_EditingPage::wideGamutShownInSRgb_data()
{
    QTest::addColumn<QColorSpace>("space");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QString>("edit");
    const QColorSpace p3(QColorSpace::DisplayP3);
    const QColorSpace adobe(QColorSpace::AdobeRgb);
    const QColorSpace srgb(QColorSpace::SRgb);
    QTest::newRow("p3-opened") << p3 << false << "none";
    QTest::newRow("p3-turned-as-opened") << p3 << false << "opened-turned";
    QTest::newRow("p3-turned") << p3 << false << "turn";
    QTest::newRow("p3-bordered") << p3 << false << "border";
    QTest::newRow("p3-resized") << p3 << false << "resize";
    QTest::newRow("p3-compared") << p3 << false << "compare";
    QTest::newRow("p3-cropped") << p3 << false << "crop";
    QTest::newRow("p3-alpha-turned") << p3 << true << "turn";
    QTest::newRow("p3-alpha-bordered") << p3 << true << "border";
    QTest::newRow("adobe-compared") << adobe << true << "compare";
    QTest::newRow("srgb-bordered") << srgb << false << "border";
}

// A picture in another space is on screen as a colour-managed viewer shows it, after every kind
// of edit, while the original is compared and in the crop dialog; the pixels the modules work on
// are the file's own.
void tst_EditingPage::wideGamutShownInSRgb()
{
    QFETCH(QColorSpace, space);
    QFETCH(bool, alpha);
    QFETCH(QString, edit);
    const QString file = path(QStringLiteral("wide-%1.png").arg(QTest::currentDataTag()));
    QVERIFY(tqtest::patchImage(QSize(200, 150), space, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32)
                .save(file));
    IQEditingFrame page;
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    s->rotation = Rotation::Right;
    s->rotateEnabled = edit == QLatin1String("opened-turned") || edit == QLatin1String("compare");
    page.loadFiles({file}, 0);
    QVERIFY(!page.image().isNull());
    const qint64 opened = page.image().cacheKey();
    if (edit == QLatin1String("turn")) {
        s->rotateEnabled = true;
        changed(&page, ConvertModule::Rotate);
    } else if (edit == QLatin1String("border")) {
        s->borderEnabled = true;
        s->borderWidth = 6;
        s->borderColor = Qt::white;
        changed(&page, ConvertModule::Border);
    } else if (edit == QLatin1String("resize")) {
        s->resizeEnabled = true;
        s->resizeMode = 0;
        s->resizeWidth = 120;
        changed(&page, ConvertModule::Resize);
    }
    if (edit == QLatin1String("turn") || edit == QLatin1String("border") || edit == QLatin1String("resize"))
        QTRY_VERIFY(page.image().cacheKey() != opened);
    QCOMPARE(page.image().pixel(page.image().width() / 2, page.image().height() / 2), tqtest::widePatch());
    QCOMPARE(page.image().colorSpace(), space);

    QRgb shown = 0;
    auto *compare = child<QToolButton>(&page, "baButn");
    if (edit == QLatin1String("compare")) {
        QTest::mousePress(compare, Qt::LeftButton);
        QCOMPARE(page.image().size(), QSize(200, 150));
    }
    if (edit.endsWith(QLatin1String("crop"))) {
        whenModal<IQCropDialog>([&shown](IQCropDialog *dialog) {
            shown = shownInMiddle(dialog);
            dialog->reject();
        });
        child<QToolButton>(&page, "cropButton")->click();
    } else {
        shown = shownInMiddle(&page);
    }
    if (edit == QLatin1String("compare"))
        QTest::mouseRelease(compare, Qt::LeftButton);
    QVERIFY2(tqtest::showsPatch(shown, space), qPrintable(QColor(shown).name()));
}

void tst_EditingPage::animationFramesFollowSettings()
{
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    page.loadFiles({m_gif}, 0);
    auto *pause = child<QPushButton>(&page, "pauseButton");
    auto *next = child<QPushButton>(&page, "nextFrameButton");
    pause->click();
    QCOMPARE(page.image().size(), QSize(40, 20));

    // Paused: an edit re-renders the frame on screen and keeps the movie.
    s->resizeEnabled = true;
    s->resizeMode = 0;
    s->resizeWidth = 20;
    changed(&page, ConvertModule::Resize);
    QCOMPARE(page.image().size(), QSize(20, 10));
    auto *seek = child<QSlider>(&page, "seekBar");
    const int before = seek->value();
    next->click();
    QCOMPARE(page.image().size(), QSize(20, 10));
    QCOMPARE(seek->value(), (before + 1) % 4);
    QCOMPARE(child<QLabel>(&page, "positionLabel")->text(), QString::number(seek->value() + 1));

    // While the compare button is held, frames pass unconverted.
    auto *compare = child<QToolButton>(&page, "baButn");
    QTest::mousePress(compare, Qt::LeftButton);
    next->click();
    QCOMPARE(page.image().size(), QSize(40, 20));
    QTest::mouseRelease(compare, Qt::LeftButton);
    next->click();
    QCOMPARE(page.image().size(), QSize(20, 10));
}

void tst_EditingPage::exportAllFrames_data()
{
    QTest::addColumn<bool>("apng");
    QTest::newRow("gif") << false;
    QTest::newRow("animated-png") << true;
}

void tst_EditingPage::exportAllFrames()
{
    QFETCH(bool, apng);
    const QString source = apng ? m_apng : m_gif;
    const QString base = QFileInfo(source).completeBaseName();
    QTemporaryDir out;
    IQEditingFrame page;
    page.loadFiles({source}, 0);
    QVERIFY(!child<QWidget>(&page, "pageFrame")->isHidden());
    answerExport(1, QStringLiteral("PNG"), out.path());
    QVERIFY(page.save());
    for (int n = 1; n <= 4; ++n) {
        const QImage frame(out.filePath(QStringLiteral("%1_%2.png").arg(base).arg(n)));
        QCOMPARE(frame.size(), QSize(40, 20));
        // Each frame as composed: its own corner over the first frame's halves.
        if (apng) {
            const QColor corner = n == 1 ? QColor(255, 0, 0) : QColor::fromHsv((n - 1) * 60, 255, 255);
            QCOMPARE(frame.pixel(1, 1), corner.rgb());
            QCOMPARE(frame.pixel(30, 10), qRgb(0, 0, 255));
        }
    }
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 4);
}

void tst_EditingPage::exportOfAnimationFrameConvertsOnce()
{
    QTemporaryDir out;
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    s->rotateEnabled = true;
    s->rotation = 2;
    page.loadFiles({m_gif}, 0);
    QCOMPARE(page.image().size(), QSize(20, 40));
    answerExport(0, QStringLiteral("PNG"), out.path());
    QVERIFY(page.save());
    // Turned once, as shown; a second turn would give 40 x 20 again.
    const QImage written(out.filePath(QStringLiteral("anim.png")));
    QCOMPARE(written.size(), QSize(20, 40));
    QCOMPARE(written.pixel(10, 2), page.image().convertToFormat(QImage::Format_RGB32).pixel(10, 2));
}

void tst_EditingPage::exportProgressClosesOnlyWithTheWorker()
{
    const QString big = path(QStringLiteral("long.gif"));
    QVERIFY(tqtest::writeGif(big, 24, 320, 240));
    QTemporaryDir out;
    IQEditingFrame page;
    page.loadFiles({big}, 0);
    answerExport(2, QStringLiteral("GIF"), out.path());
    bool poked = false;
    bool stayed = false;
    QPointer<QTimer> poll = whenModal<QProgressDialog>([&](QProgressDialog *progress) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(progress, &escape);
        progress->close();
        progress->setValue(progress->maximum());
        poked = true;
        stayed = progress->isVisible();
    }, 1);
    QVERIFY(page.save());
    const QString written = out.filePath(QStringLiteral("long.gif"));
    // save() returns only after the worker: the animation is complete on disk.
    QVERIFY(QFile::exists(written));
    QCOMPARE(tqtest::frameCountOf(written), 24);
    delete poll.data();
    if (!poked)
        QSKIP("the export ended before its progress dialog showed");
    QVERIFY(stayed);
}

void tst_EditingPage::readWaitClosesOnlyWithTheWorker()
{
    const QString big = writeNoise(path(QStringLiteral("noise.png")));
    QVERIFY(!big.isEmpty());
    IQEditingFrame page;
    bool poked = false;
    bool stayed = false;
    QPointer<QTimer> poll = whenWaiting([&](QDialog *waiting) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(waiting, &escape);
        waiting->close();
        waiting->reject();
        poked = true;
        stayed = waiting->isVisible();
    });
    page.loadFiles({big}, 0);
    // loadFiles returned with the picture in place: the dialog ended with the read.
    QCOMPARE(page.image().size(), QSize(3000, 3000));
    delete poll.data();
    if (!poked)
        QSKIP("the read ended before its dialog showed");
    QVERIFY(stayed);
}

// While a picture opens, the page's own controls wait; a close of the window is taken at once, as
// a cancel, and the picture is never shown.
void tst_EditingPage::closeWhileOpeningCancels()
{
    const QString big = writeNoise(path(QStringLiteral("noise.png")));
    QVERIFY(!big.isEmpty());
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *close = new QPushButton(QStringLiteral("close"));
    layout->addWidget(close);
    auto *page = new IQEditingFrame;
    layout->addWidget(page);
    connect(close, &QPushButton::clicked, &window, &QWidget::close);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy left(page, &IQEditingFrame::editFinished);
    bool clicked = false;
    QPointer<QTimer> poll = whenWaiting([&](QWaitingDialog *) {
        QTest::mouseClick(child<QToolButton>(page, "backButton"), Qt::LeftButton);
        QTest::mouseClick(close, Qt::LeftButton);
        clicked = true;
    });
    page->loadFiles({big}, 0);
    delete poll.data();
    if (!clicked)
        QSKIP("the read ended before its dialog showed");
    QVERIFY(!window.isVisible());
    QCOMPARE(left.count(), 0);
    QVERIFY(page->image().isNull());
    QVERIFY(child<QLabel>(page, "sizeLabel")->text().isEmpty());
}
void tst_EditingPage::remove_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown"); // file name shown afterwards, empty when the page closed
    QTest::newRow("only") << 1 << 0 << QString();
    QTest::newRow("first") << 3 << 0 << QStringLiteral("r1.png");
    QTest::newRow("middle") << 3 << 1 << QStringLiteral("r2.png");
    QTest::newRow("last") << 3 << 2 << QStringLiteral("r1.png");
}

void tst_EditingPage::remove()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QString, shown);
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << writeStill(QStringLiteral("r%1.png").arg(i), 30 + i, 10);

    IQEditingFrame page;
    page.loadFiles(paths, row);
    QSignalSpy finished(&page, &IQEditingFrame::editFinished);
    QSignalSpy showing(&page, &IQEditingFrame::imageFileChanged);
    answerQuestion(QMessageBox::Yes);
    page.remove();
    QVERIFY(QFile::exists(paths.at(row)));
    QCOMPARE(page.fileCount(), count - 1);
    auto *strip = child<QListWidget>(&page, "fileListWidget");
    QCOMPARE(strip->count(), count - 1);
    if (shown.isEmpty()) {
        QCOMPARE(finished.size(), 1);
        return;
    }
    QCOMPARE(finished.size(), 0);
    QCOMPARE(showing.size(), 1);
    QCOMPARE(QFileInfo(showing.first().first().toString()).fileName(), shown);
    QCOMPARE(strip->currentItem()->data(Qt::UserRole + 1).toString(), path(shown));
    QCOMPARE(page.image().width(), 30 + shown.mid(1, 1).toInt());
}

void tst_EditingPage::removeNoAfterTickAsksNoMore()
{
    const QStringList paths = {writeStill(QStringLiteral("n0.png"), 20, 10), writeStill(QStringLiteral("n1.png"), 20, 10)};
    IQEditingFrame page;
    page.loadFiles(paths, 0);
    answerQuestion(QMessageBox::No, true);
    page.remove();
    QCOMPARE(page.fileCount(), 2);
    // No question now: the removal happens at once.
    page.remove();
    QCOMPARE(page.fileCount(), 1);
}

void tst_EditingPage::pathsCompareExactly()
{
    const QString lower = writeStill(QStringLiteral("case.png"), 20, 10);
    const QString upper = writeStill(QStringLiteral("CASE.png"), 22, 10);
    IQEditingFrame page;
    page.loadFiles({lower, upper, lower}, 0);
    QCOMPARE(page.fileCount(), 2);
    child<QListWidget>(&page, "fileListWidget")->setCurrentRow(1);
    QCOMPARE(page.image().width(), 22);
}

void tst_EditingPage::thumbnailReplacesName()
{
    IQEditingFrame page;
    page.loadFiles({path(QStringLiteral("still.png")), m_gif}, -1);
    auto *strip = child<QListWidget>(&page, "fileListWidget");
    QTRY_VERIFY(strip->item(0)->text().isEmpty() && strip->item(1)->text().isEmpty());
    QCOMPARE(strip->item(0)->toolTip(), QStringLiteral("still.png\r\n40 x 20 Pix"));
    QCOMPARE(strip->item(1)->toolTip(), QStringLiteral("anim.gif\r\n40 x 20 Pix"));
    QVERIFY(!strip->item(0)->icon().isNull());
    // A late thumbnail for a file no longer listed finds nothing.
    page.finish();
    QMetaObject::invokeMethod(&page, "onImageIconLoad", Q_ARG(QIcon, QIcon()), Q_ARG(QSize, QSize(1, 1)),
                              Q_ARG(QString, path(QStringLiteral("still.png"))));
    QCOMPARE(strip->count(), 0);
}

QStringList tst_EditingPage::batchInputs(int stills, int side)
{
    QStringList paths;
    for (int i = 0; i < stills; ++i)
        paths << writeStill(QStringLiteral("b%1_%2.png").arg(side).arg(i), side + i, side);
    return paths;
}

// Clicks Batch Convert and answers the dialog with AVIF into the folder.
void tst_EditingPage::runBatch(IQEditingFrame *page, const QString &folder, bool cancelAfterFirst)
{
    IQOutputOptions::instance()->outputFolder = folder;
    IQOutputOptions::instance()->overwrite = false;
    whenModal<IQBatchDialog>([=](IQBatchDialog *dialog) {
        child<QComboBox>(dialog, "formatComboBox")->setCurrentText(QStringLiteral("AVIF"));
        if (cancelAfterFirst) {
            whenModal<QProgressDialog>([](QProgressDialog *progress) {
                // Value 1 is reported once the first file is done.
                QTRY_VERIFY_WITH_TIMEOUT(progress->value() >= 1, 30000);
                progress->findChild<QPushButton *>()->click();
            }, 1);
        }
        child<QPushButton>(dialog, "convertButton")->click();
    });
    child<QPushButton>(page, "batchButn")->click();
}

void tst_EditingPage::batchToAvif()
{
    QTemporaryDir out;
    IQEditingFrame page;
    *page.convertSettings() = tqtest::plainSettings();
    page.loadFiles(batchInputs(4, 24) << m_gif, 0);
    runBatch(&page, out.path(), false);
    // The dialog closes with the worker; the files are then complete.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(out.path()).entryList({QStringLiteral("*.avif*")}, QDir::Files).size(), 5, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);
    for (int i = 0; i < 4; ++i) {
        const QImage back(out.filePath(QStringLiteral("b24_%1.avif").arg(i)));
        QCOMPARE(back.size(), QSize(24 + i, 24));
    }
    const QString animation = out.filePath(QStringLiteral("anim.avifs"));
    QVERIFY(QFile::exists(animation));
    QCOMPARE(tqtest::frameCountOf(animation), 4);
}

void tst_EditingPage::batchCancelStopsAfterFirstFile()
{
    QTemporaryDir out;
    IQEditingFrame page;
    *page.convertSettings() = tqtest::plainSettings();
    const QStringList inputs = batchInputs(12, 1400);
    page.loadFiles(inputs, 0);
    runBatch(&page, out.path(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 60000);
    // The worker finishes the files in hand (several convert at once) and stops; nothing follows.
    QTest::qWait(1500);
    const int written = QDir(out.path()).entryList({QStringLiteral("*.avif")}, QDir::Files).size();
    QVERIFY2(written >= 1 && written <= 2 + batchFilesInFlight() && written < inputs.size(),
             qPrintable(QString::number(written)));
}

void tst_EditingPage::cancelledBatchIsWaitedForWithThePage()
{
    QTemporaryDir out;
    const QStringList inputs = batchInputs(12, 1440);
    auto *page = new IQEditingFrame;
    *page->convertSettings() = tqtest::plainSettings();
    page->loadFiles(inputs, 0);
    runBatch(page, out.path(), true);
    delete page;
    // Nothing is written after the page is gone: the worker was stopped and waited for.
    const QStringList after = QDir(out.path()).entryList(QDir::Files | QDir::Hidden);
    QTest::qWait(1500);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), after);
    for (const QString &name : after)
        QVERIFY2(!name.endsWith(QLatin1String(".part")) && !name.startsWith(QLatin1Char('.')), qPrintable(name));
}

void tst_EditingPage::previewBuffersFitTheBudget_data()
{
    QTest::addColumn<int>("budgetParts");
    QTest::newRow("within-budget") << 6;
    QTest::newRow("beyond-budget") << 2;
}

// The page's own way through: open, edit, leave, come back while the buffers are kept and after.
// What is made ahead and what outlasts the page fit the budget; an edit takes what it needs.
void tst_EditingPage::previewBuffersFitTheBudget()
{
    QFETCH(int, budgetParts);
    const QSize size(200, 150);
    const QString file = writeAlphaStill(QStringLiteral("budget.png"), size.width(), size.height());
    const qint64 bytes = IQRTConvertEngine::bufferBytes(size, QImage::Format_ARGB32);
    // Half a buffer over, for the pages a buffer rounds up to.
    const qint64 budget = budgetParts * bytes + bytes / 2;
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    s->rotateEnabled = true;
    page.setPreviewBufferBudget(budget);
    // Counted on this thread: the pool's threads emit side by side, and a spy's list is not
    // guarded against that.
    int made = 0;
    QObject counter;
    connect(&page, &IQEditingFrame::buffersMade, &counter, [&made] { ++made; }, Qt::QueuedConnection);
    page.loadFiles({file}, 0);
    QTRY_COMPARE(made, budgetParts);
    QTRY_VERIFY(page.previewBufferBytes() >= budgetParts * bytes);
    QVERIFY(page.previewBufferBytes() <= budget);

    s->rotation = Rotation::Right;
    changed(&page, ConvertModule::Rotate);
    QTRY_COMPARE(page.image().size(), size.transposed());
    QCOMPARE(page.image().pixel(size.height() / 2, 2) & 0x00ffffffu, 0xff0000u);
    QCOMPARE(page.image().pixel(size.height() / 2, size.width() - 3) & 0x00ffffffu, 0x0000ffu);

    auto *release = child<QTimer>(&page, "bufferRelease");
    QVERIFY(release);
    child<QToolButton>(&page, "backButton")->click();
    QVERIFY(page.previewBufferBytes() <= budget);
    QVERIFY(page.previewBufferBytes() >= budgetParts * bytes);
    QVERIFY(release->isActive());

    // Back before the keep ends: the kept buffers serve, none is made again.
    const qint64 kept = page.previewBufferBytes();
    made = 0;
    page.loadFiles({file}, 0);
    QVERIFY(!release->isActive());
    QCOMPARE(page.image().size(), size.transposed());
    QTest::qWait(100); // time for a buffer that should not be made to come
    QCOMPARE(made, 0);
    QCOMPARE(page.previewBufferBytes(), kept);

    // After it they are gone, and the next visit makes them ahead again.
    child<QToolButton>(&page, "backButton")->click();
    release->start(0);
    QTRY_COMPARE(page.previewBufferBytes(), 0);
    page.loadFiles({file}, 0);
    QTRY_COMPARE(made, budgetParts);
    QTRY_VERIFY(page.previewBufferBytes() >= budgetParts * bytes);
    QVERIFY(page.previewBufferBytes() <= budget);
}

void tst_EditingPage::renderWithoutMemoryKeepsTheLastPreview_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::newRow("opaque") << false;
    QTest::newRow("alpha-with-screen-form") << true;
}

// A render that cannot get its memory leaves the last preview, its size and the commands as they
// were, and says why; the next edit that gets it shows its picture.
void tst_EditingPage::renderWithoutMemoryKeepsTheLastPreview()
{
    QFETCH(bool, alpha);
    const QString file = alpha ? writeAlphaStill(QStringLiteral("nomemory.png"), 40, 20)
                               : path(QStringLiteral("still.png"));
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    s->rotateEnabled = true;
    page.loadFiles({file}, 0);
    const QImage before = page.image();
    QCOMPARE(before.size(), QSize(40, 20));
    auto *label = child<QLabel>(&page, "sizeLabel");
    QCOMPARE(label->text(), pix("40 x 20"));

    // Past the throttle window of the picture's arrival, so that the change renders at once.
    QTest::qWait(IQEditingFrame::throttleMs + 20);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^preview render failed")));
    s->rotation = Rotation::Right;
    tqtest::failAllocation(1);
    changed(&page, ConvertModule::Rotate);
    const bool failed = !tqtest::allocationFailurePending();
    tqtest::failAllocation(0);
    QVERIFY(failed);
    QCOMPARE(page.image(), before);
    QCOMPARE(page.findChild<ImageViewerWidget *>()->currentImage().size(), QSize(40, 20));
    QCOMPARE(label->text(), pix("40 x 20"));
    QVERIFY(commandsEnabled(&page));
    QCOMPARE(previewNotice(&page), kNoPreviewMemory);

    s->flipHorizontal = true;
    changed(&page, ConvertModule::Rotate);
    QTRY_COMPARE(page.image().size(), QSize(20, 40));
    QCOMPARE(label->text(), pix("20 x 40"));
    QCOMPARE(previewNotice(&page), QString());
}

void tst_EditingPage::failedPreviewSaysSoUntilOneSucceeds_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"rotate", "flip", "border", "text", "stamp"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

// Every change whose render gets no memory says so beside the picture, which stays the last
// preview; the notice goes with the next render that succeeds and comes back with the next
// that fails.
void tst_EditingPage::failedPreviewSaysSoUntilOneSucceeds()
{
    QFETCH(QString, change);
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    // No buffer is made ahead or kept: each render asks for its memory.
    page.setPreviewBufferBudget(0);
    page.loadFiles({path(QStringLiteral("still.png"))}, 0);
    QCOMPARE(previewNotice(&page), QString());
    QTest::qWait(IQEditingFrame::throttleMs + 20);

    int step = 0;
    const auto edit = [&] {
        ++step;
        if (change == QLatin1String("rotate")) {
            s->rotateEnabled = true;
            s->rotation = step % 2 ? Rotation::Right : Rotation::Left;
            changed(&page, ConvertModule::Rotate);
        } else if (change == QLatin1String("flip")) {
            s->rotateEnabled = true;
            s->flipHorizontal = true;
            s->flipVertical = step % 2 == 0;
            changed(&page, ConvertModule::Flip);
        } else if (change == QLatin1String("border")) {
            s->borderEnabled = true;
            s->borderWidth = step;
            s->borderColor = QColor(0, 255, 0);
            changed(&page, ConvertModule::Border);
        } else if (change == QLatin1String("text")) {
            s->textEnabled = true;
            s->text = QStringLiteral("T%1").arg(step);
            s->textSizeMode = TextSizeMode::Fixed;
            s->textPixelSize = 12;
            changed(&page, ConvertModule::Text);
        } else {
            s->stampEnabled = true;
            s->stampImage = QImage(8, 8, QImage::Format_ARGB32);
            s->stampImage.fill(qRgba(255, 0, 255, 200 + step));
            s->stampPosition = Position::TopLeft;
            changed(&page, ConvertModule::ImageStamp);
        }
    };
    const QImage before = page.image();
    {
        const NoBufferMemory none;
        edit();
    }
    QCOMPARE(previewNotice(&page), kNoPreviewMemory);
    QCOMPARE(page.image(), before);

    // Past the throttle window of the last render, so that each edit renders at once.
    QTest::qWait(IQEditingFrame::throttleMs + 20);
    edit();
    QCOMPARE(previewNotice(&page), QString());
    const QImage rendered = page.image();
    QCOMPARE(rendered, IQConvertEngine(s).convert(before));
    QVERIFY(rendered != before);

    QTest::qWait(IQEditingFrame::throttleMs + 20);
    {
        const NoBufferMemory none;
        edit();
    }
    QCOMPARE(previewNotice(&page), kNoPreviewMemory);
    QCOMPARE(page.image(), rendered);
}

// An animation frame the preview got no memory for plays as it is, and the page says so until a
// frame renders again.
void tst_EditingPage::failedFramePreviewSaysSo()
{
    IQEditingFrame page;
    IQConvertSettings *s = page.convertSettings();
    *s = tqtest::plainSettings();
    page.setPreviewBufferBudget(0);
    page.loadFiles({m_gif}, 0);
    child<QPushButton>(&page, "pauseButton")->click();
    auto *next = child<QPushButton>(&page, "nextFrameButton");
    s->rotateEnabled = true;
    s->rotation = Rotation::Right;
    changed(&page, ConvertModule::Rotate);
    QCOMPARE(page.image().size(), QSize(20, 40));
    QCOMPARE(previewNotice(&page), QString());
    {
        const NoBufferMemory none;
        next->click();
    }
    QCOMPARE(page.image().size(), QSize(40, 20));
    QCOMPARE(previewNotice(&page), kNoPreviewMemory);
    next->click();
    QCOMPARE(page.image().size(), QSize(20, 40));
    QCOMPARE(previewNotice(&page), QString());
    {
        const NoBufferMemory none;
        next->click();
    }
    QCOMPARE(previewNotice(&page), kNoPreviewMemory);
}

// Back answers while a strip thumbnail is still decoding; what that decode brings later is of
// the strip before Back and is dropped, even for a file listed again.
void tst_EditingPage::backDoesNotWaitForThumbnails()
{
    const QString name = QStringLiteral("thumb.framestep");
    const QString held = path(name);
    {
        QFile f(held);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("FRAMESTEP 1\n") > 0);
    }
    // Each thumbnail decode waits at its own gate.
    std::array<QSemaphore, 2> gates;
    std::atomic<int> entered{0};
    std::atomic<int> inside{0};
    FrameStepHandler::onFrameRead = [&](int) {
        const int call = entered.fetch_add(1);
        ++inside;
        (void)gates[size_t(std::min(call, 1))].tryAcquire(1, 10000);
        --inside;
    };
    const auto unhook = qScopeGuard([] { FrameStepHandler::onFrameRead = nullptr; });
    IQEditingFrame page;
    const auto open = qScopeGuard([&gates] {
        for (QSemaphore &gate : gates)
            gate.release(4);
    });
    page.loadFiles({held}, -1);
    QTRY_COMPARE(entered.load(), 1);
    auto *strip = child<QListWidget>(&page, "fileListWidget");
    child<QToolButton>(&page, "backButton")->click();
    QCOMPARE(inside.load(), 1);
    QCOMPARE(strip->count(), 0);

    page.loadFiles({held}, -1);
    QTRY_COMPARE(entered.load(), 2);
    gates[0].release();
    QTRY_COMPARE(inside.load(), 1);
    QTest::qWait(100); // time for the dropped thumbnail to come
    QCOMPARE(strip->item(0)->text(), name);
    gates[1].release();
    QTRY_VERIFY(strip->item(0)->text().isEmpty());
    QVERIFY(!strip->item(0)->icon().isNull());
}

void tst_EditingPage::leavingLetsTheOpenedPicturesGo_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QString>("next");
    for (const char *next : {"back", "still", "animation"}) {
        QTest::addRow("opaque-%s", next) << false << QString::fromLatin1(next);
        QTest::addRow("alpha-with-screen-form-%s", next) << true << QString::fromLatin1(next);
    }
}

// A picture opened and left without an edit (or whose first preview got no memory) is not held
// by the page once it is gone from the screen: by Back, or for the next file of the strip.
void tst_EditingPage::leavingLetsTheOpenedPicturesGo()
{
    QFETCH(bool, alpha);
    QFETCH(QString, next);
    const QString file = alpha ? writeAlphaStill(QStringLiteral("leave.png"), 40, 20) : path(QStringLiteral("still.png"));
    const QString other = next == QLatin1String("animation") ? m_gif : writeAlphaStill(QStringLiteral("next.png"), 30, 10);
    IQEditingFrame page;
    *page.convertSettings() = tqtest::plainSettings();
    page.loadFiles({file, other}, 0);
    QImage shown = page.image();
    QCOMPARE(shown.size(), QSize(40, 20));
    if (next == QLatin1String("back")) {
        child<QToolButton>(&page, "backButton")->click();
    } else {
        child<QListWidget>(&page, "fileListWidget")->setCurrentRow(1);
        QTRY_VERIFY(page.image().cacheKey() != shown.cacheKey());
    }
    QTRY_VERIFY(shown.isDetached());
}

QTEST_MAIN(tst_EditingPage)
#include "tst_editingpage.moc"
