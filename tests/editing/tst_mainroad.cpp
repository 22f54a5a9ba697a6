// The main road in the real program on a real X server: import three files through the import
// dialog, open the second by a double click in the browser, see it in the editing page, turn it
// right in the panel, and batch convert everything to AVIF. The test runs itself a second time
// under xvfb-run; that run drives the main window and writes what it saw for this one to check.
#include "EditingTestSupport.h"

#include "app/IQTranslators.h"
#include "app/IQWizardFrame.h"
#include "app/MainWindow.h"
#include "browse/IQFileBrowserFrame.h"
#include "browse/IQBatchDialog.h"
#include "browse/IQBatchOptionFrame.h"
#include "browse/IQRotateFrame.h"
#include "browse/IQThumbsViewer.h"
#include "browse/QToolBoxWidget.h"
#include "core/convert/IQOutputOptions.h"
#include "edit/IQEditingFrame.h"
#include "viewer/ImageViewerWidget.h"
#include "tests/common/FailOnWarnings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>


namespace {

// Passed with a folder as the only two arguments, this sends main() into drive() instead of the
// test.
const char kDriveFlag[] = "--drive";

// The colours stay strong enough for the saturation checks. For the second picture, hue 60 runs to
// 180, and the middle blends to about (146, 225, 127), a saturation near 111 where the checks ask
// for more than 60.
QImage photo(int w, int h, int hue)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor::fromHsv(hue, 200, 250));
    g.setColorAt(1, QColor::fromHsv((hue + 120) % 360, 200, 200));
    p.fillRect(image.rect(), g);
    p.end();
    return image;
}

// Keeps the event loop running between polls 20 ms apart. done() is asked again at the end, so it
// must bear repeated calls, and a condition met during the last wait still counts.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QTest::qWait(20);
    return done();
}

// The driving run: everything it sees goes into result.ini in the output folder.
int drive(const QString &folder)
{
    QSettings result(QDir(folder).filePath(QStringLiteral("result.ini")), QSettings::IniFormat);
    // A failing step leaves its name in result.ini for the parent run to report, and the 1 becomes
    // the process's exit code.
    auto fail = [&result](const char *step) {
        result.setValue(QStringLiteral("failed"), QString::fromLatin1(step));
        result.sync();
        return 1;
    };
    const QDir in(QDir(folder).filePath(QStringLiteral("in")));
    const QDir out(QDir(folder).filePath(QStringLiteral("out")));
    QDir().mkpath(in.path());
    QDir().mkpath(out.path());
    const QStringList names = {QStringLiteral("first.png"), QStringLiteral("second.jpg"), QStringLiteral("third.png")};
    // Widths 640, 680 and 720 tell the pictures apart: 680 x 400 can only be the second.
    for (int i = 0; i < names.size(); ++i)
        photo(640 + 40 * i, 400, 60 * i).save(in.filePath(names.at(i)));

    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail("window");

    // Set up before the click that opens the dialog, so that the answer is ready when it appears.
    whenModal<QFileDialog>([&](QFileDialog *dialog) { chooseInFileDialog(dialog, in.path(), names); });
    window.startFrame()->findChild<QPushButton *>(QStringLiteral("importButn"))->click();

    auto *thumbs = window.browserFrame()->findChild<IQThumbsViewer *>();
    if (!thumbs || !waitFor([&] { return thumbs->isVisible() && thumbs->model() && thumbs->model()->rowCount() == 3; }, 20000))
        return fail("browser");
    // Row 1 has to be second.jpg; the parent run confirms it by the window title.
    const QModelIndex second = thumbs->model()->index(1, 0);
    thumbs->scrollTo(second);
    if (!waitFor([&] { return thumbs->visualRect(second).isValid(); }, 20000))
        return fail("thumbnail laid out");
    const QPoint at = thumbs->visualRect(second).center();
    // An item view gets its mouse events on the viewport, and visualRect() is in viewport
    // coordinates.
    QTest::mouseClick(thumbs->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(thumbs->viewport(), Qt::LeftButton, {}, at);

    IQEditingFrame *page = window.editingFrame();
    if (!waitFor([&] { return page->isVisible() && !page->image().isNull(); }, 20000))
        return fail("editing page");
    result.setValue(QStringLiteral("title"), window.windowTitle());
    QWidget *view = page->findChild<ImageViewerWidget *>();
    // The screenshot wants the picture drawn: the view's middle shows the photo, not its background.
    const bool drawn = waitFor([&] {
        const QImage shown = view->grab().toImage();
        return !shown.isNull() && shown.pixelColor(shown.rect().center()).saturation() > 60;
    }, 20000);
    if (!drawn)
        return fail("picture drawn");
    // Screen coordinates, because the screenshot below covers the whole root window and the parent
    // run looks up the view's pixels in it.
    const QRect viewRect(view->mapToGlobal(QPoint(0, 0)), view->size());
    result.setValue(QStringLiteral("view"), viewRect);
    // The widget's own drawing can be ahead of the X server's screen, which the screenshot takes.
    waitFor([&] {
        // Window 0 stands for the whole screen, so this reads back what the X server shows. A
        // timeout does not stop the run; the parent judges the screenshot.
        const QImage shown = view->screen()
                                 ->grabWindow(0, viewRect.x(), viewRect.y(), viewRect.width(), viewRect.height())
                                 .toImage();
        return !shown.isNull() && shown.pixelColor(shown.rect().center()).saturation() > 60;
    }, 20000);
    // execute() returns when import has finished, so the rotation below cannot get into the
    // screenshot.
    QProcess::execute(QStringLiteral("/usr/bin/import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), QDir(folder).filePath(QStringLiteral("shot.png"))});

    auto *size = page->findChild<QLabel *>(QStringLiteral("sizeLabel"));
    result.setValue(QStringLiteral("sizeBefore"), size->text());
    auto *rotate = page->optionsFrame()->findChild<IQRotateFrame *>();
    QWidget *section = rotate;
    // Climbs from the rotate frame to the tool box section around it, where the on/off box is
    // looked up. With no rotate frame the loop ends at once and the check below fails the step.
    while (section && !qobject_cast<QToolBoxWidget *>(section))
        section = section->parentWidget();
    if (!section)
        return fail("rotate section");
    auto *onOff = section->findChild<QCheckBox *>(QStringLiteral("onoffChckButn"));
    if (onOff && !onOff->isChecked())
        QTest::mouseClick(onOff, Qt::LeftButton);
    auto *right = rotate->findChild<QRadioButton *>(QStringLiteral("radioButton_3"));
    right->ensurePolished();
    QTest::mouseClick(right, Qt::LeftButton);
    const QString before = size->text();
    waitFor([&] { return size->text() != before; }, 3000);
    result.setValue(QStringLiteral("sizeAfter"), size->text());

    IQOutputOptions::instance()->outputFolder = out.path();
    whenModal<IQBatchDialog>([](IQBatchDialog *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("formatComboBox"))->setCurrentText(QStringLiteral("AVIF"));
        dialog->findChild<QPushButton *>(QStringLiteral("convertButton"))->click();
    });
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("batchButn")), Qt::LeftButton);
    // A file is listed as soon as it exists, perhaps half written. Waiting for the dialog to close
    // as well keeps the reading below from starting too early.
    waitFor([&] { return out.entryList({QStringLiteral("*.avif")}, QDir::Files).size() == 3 && !QApplication::activeModalWidget(); }, 60000);
    QStringList written;
    // Recorded as name=width; a file that cannot be decoded gives width 0.
    for (const QString &name : out.entryList({QStringLiteral("*.avif")}, QDir::Files))
        written << QStringLiteral("%1=%2").arg(name).arg(QImage(out.filePath(name)).width());
    result.setValue(QStringLiteral("written"), written);
    // Written last, so a crash on the way leaves it out and the parent run fails.
    result.setValue(QStringLiteral("done"), true);
    result.sync();
    return 0;
}

} // namespace

class tst_MainRoad : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void importBrowseEditConvert();
};

void tst_MainRoad::importBrowseEditConvert()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        QSKIP("xvfb-run is not installed");
    if (!QFile::exists(QStringLiteral("/usr/bin/import")))
        QSKIP("ImageMagick's import is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // xvfb-run sets DISPLAY for its own server; an inherited value must not lead to the user's
    // screen.
    env.remove(QStringLiteral("DISPLAY"));
    // On a real X server Qt talks to D-Bus, whose library keeps a buffer to the end; a leak
    // check in a sanitizer build must not count it.
    const QString suppressions = QDir(folder.path()).filePath(QStringLiteral("lsan.supp"));
    QFile supp(suppressions);
    QVERIFY(supp.open(QIODevice::WriteOnly));
    supp.write("leak:libdbus-1.so\n");
    supp.close();
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    // The -a option picks a free server number, so runs side by side do not collide.
    run.start(QStringLiteral("xvfb-run"),
              {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24"),
               QCoreApplication::applicationFilePath(), QString::fromLatin1(kDriveFlag), folder.path()});
    // The timed waits in drive() come to 5 x 20 + 3 + 60 = 163 s, besides the wait for the window,
    // so a stuck step normally gets reported by name before this limit.
    QVERIFY(run.waitForFinished(300000));

    QSettings result(QDir(folder.path()).filePath(QStringLiteral("result.ini")), QSettings::IniFormat);
    // Checked first, because the step's name says more than a missing done or an exit code of 1.
    QVERIFY2(result.value(QStringLiteral("failed")).toString().isEmpty(),
             qPrintable(result.value(QStringLiteral("failed")).toString()));
    QVERIFY(result.value(QStringLiteral("done")).toBool());
    // xvfb-run passes on its command's exit code, so this also catches a crash after done was
    // written.
    QCOMPARE(run.exitCode(), 0);

    QCOMPARE(result.value(QStringLiteral("title")).toString(), QStringLiteral("Tarvelo AVIF - second.jpg"));
    // The picture is drawn in the middle of the view, not the view's background.
    const QImage shot(QDir(folder.path()).filePath(QStringLiteral("shot.png")));
    QVERIFY(!shot.isNull());
    const QRect view = result.value(QStringLiteral("view")).toRect();
    QVERIFY(view.isValid());
    const QColor centre = shot.pixelColor(view.center());
    const QColor corner = shot.pixelColor(view.topLeft() + QPoint(3, 3));
    // The centre must differ from the corner too, so that a view filled with one strong colour
    // does not pass.
    QVERIFY2(centre != corner && centre.saturation() > 60,
             qPrintable(QStringLiteral("centre %1, background %2").arg(centre.name(), corner.name())));

    // Turned right: 680 x 400 becomes 400 x 680.
    QVERIFY(result.value(QStringLiteral("sizeBefore")).toString().startsWith(QLatin1String("680 x 400")));
    // Only the start is compared, as the label may go on after the dimensions.
    QVERIFY(result.value(QStringLiteral("sizeAfter")).toString().startsWith(QLatin1String("400 x 680")));

    const QStringList written = result.value(QStringLiteral("written")).toStringList();
    QCOMPARE(written.size(), 3);
}

// Written by hand because one executable plays both roles; each branch creates the process's
// single QApplication.
int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], kDriveFlag) == 0) {
        // Set up as main() does, without the single-instance guard.
        QApplication app(argc, argv);
        QFont font;
        font.setFamily(QStringLiteral("Arial"));
        font.setPixelSize(13);
        QApplication::setFont(font);
        QApplication::setApplicationDisplayName(QStringLiteral("Tarvelo AVIF"));
        QApplication::setApplicationName(QStringLiteral("Tarvelo AVIF"));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
        installTranslators();
        return drive(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    tst_MainRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainroad.moc"
