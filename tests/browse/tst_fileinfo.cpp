// The file information panel over files made here: the thirteen property rows per fixture, the
// preview's decode size, animations feeding the histogram, clearing, and the reader guard.
#include "core/model/IQImageLimits.h"
#include "core/workers/IQDecodeAhead.h"
#include "edit/FileInfoFrame.h"
#include "edit/QHistogramWidget.h"
#include "viewer/ImageViewerWidget.h"

#include "tests/common/DngWriter.h"
#include "tests/common/FifoWatchdog.h"
#include "tests/model/exiffixture.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"
#include "tests/common/WideGamut.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every pixel has the same colour, so a picture loaded without loss puts its whole histogram into
// one bin. The histogram checks below rely on that.
QImage solid(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The parts are found by type, so the panel must hold them as children from the start. Tests that
// depend on the width of the value column call settle() before they select a file.
struct Panel {
    Panel()
    {
        frame.resize(300, 900);
        frame.show();
        grid = frame.findChild<QGridLayout *>();
        preview = frame.findChild<ImageViewerWidget *>();
        histogram = frame.findChild<QHistogramWidget *>();
    }
    // Shown and laid out, so that the value column has its real width.
    bool settle()
    {
        if (!QTest::qWaitForWindowExposed(&frame))
            return false;
        // The scroll area settles in more than one layout pass.
        int last = -1;
        // Succeeds once two polls in a row, about 30 ms apart, see the same width above zero.
        // Starting from -1 keeps the first poll from passing by itself. The wait inside lets the
        // layout events run.
        return QTest::qWaitFor([&]() {
            const int now = value(0)->width();
            const bool same = now == last && now > 0;
            last = now;
            QTest::qWait(30);
            return same;
        });
    }
    // Column 0 of the grid holds the property's name and column 1 its value. The row must exist,
    // as the item is used without a check.
    QLabel *value(int row) const { return qobject_cast<QLabel *>(grid->itemAtPosition(row, 1)->widget()); }
    QStringList values() const
    {
        QStringList out;
        for (int row = 0; row < 13; ++row)
            out << value(row)->text();
        return out;
    }
    FileInfoFrame frame;
    QGridLayout *grid = nullptr;
    ImageViewerWidget *preview = nullptr;
    QHistogramWidget *histogram = nullptr;
};

// The thirteen rows as they look with no file selected, both at the start and after clear().
const QStringList kNoValues(13, QStringLiteral("---"));

// What this process has read so far, by every thread, from files, pipes and the rest.
qint64 bytesReadByProcess()
{
    // The kernel's counter for this process. "rchar" sums the bytes returned by read calls,
    // including those served from the page cache, so a file read from memory still counts.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // The tag is 6 characters long, so mid(6) leaves the number. If the file or the line is
        // absent the result is -1, which the caller rules out before it subtracts.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

class TestFileInfo : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    // Runs once, and every test shares these files. A test that needs to change one works on a
    // copy.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(solid(64, 48, QColor(90, 90, 90)).save(path("exif.jpg"), "JPEG"));
        // The C++ type of each value picks the type of the Exif entry: URational for fractions,
        // uint16_t for short integers. 28/10 must come out as "F/2.8" and 1/250 as "1/250 sec".
        QVERIFY(writeExif(path("exif.jpg"), [](Exiv2::ExifData &e) {
            e["Exif.Image.Make"] = "Canon";
            e["Exif.Image.Model"] = "5D";
            e["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
            e["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
            e["Exif.Photo.ISOSpeedRatings"] = uint16_t(400);
            e["Exif.Photo.Flash"] = uint16_t(16);
            e["Exif.Photo.FocalLength"] = Exiv2::URational(50, 1);
        }));
        QVERIFY(solid(200, 100, QColor(20, 200, 20)).save(path("plain.png")));
        QVERIFY(solid(1000, 100, QColor(200, 20, 20)).save(path("panorama.png")));
        // Large enough to be decoded at reduced size, and slow enough that another selection can
        // arrive while its decode is still running.
        QVERIFY(solid(4000, 3000, QColor(30, 30, 200)).save(path("big.jpg"), "JPEG", 50));
        QFile empty(path("empty.jpg"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QStringList frames;
        // Four colours of different luminance, so that each frame of the animation can be told
        // apart by its fullest histogram bin.
        const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
        for (int i = 0; i < 4; ++i) {
            frames << path(QStringLiteral("f%1.png").arg(i));
            QVERIFY(solid(32, 24, colors[i]).save(frames.last()));
        }
        // A delay of 5 hundredths of a second gives 50 ms a frame, and a loop count of 0 repeats
        // without end. The tests need frames that keep coming until something stops them.
        QVERIFY(tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"),
                        QStringList{"-delay", "5"} + frames + QStringList{"-loop", "0", path("anim.gif")}));
        QVERIFY(QFile::copy(path("plain.png"),
                            path("a_rather_long_file_name_that_cannot_fit_in_the_value_column_of_the_panel.png")));
    }

    void startsEmpty()
    {
        Panel p;
        QCOMPARE(p.values(), kNoValues);
        QVERIFY(!p.preview->hasImage());
        QVERIFY(p.histogram->histogram().isEmpty());
        const QStringList labels{"File name", "Document Type", "File size", "File creation", "File modification",
                                 "Image size", "Maker", "Model", "Exposure Time", "F Number", "ISO", "Flash",
                                 "Focal Length"};
        QCOMPARE(FileInfoFrame::propertyLabels(), labels);
        // The labels on screen must stand in the order of propertyLabels(), since the other tests
        // address values by row number.
        for (int row = 0; row < 13; ++row)
            QCOMPARE(qobject_cast<QLabel *>(p.grid->itemAtPosition(row, 0)->widget())->text(), labels.at(row));
    }

    void propertyRows_data()
    {
        QTest::addColumn<QString>("file");
        // Eleven entries for thirteen rows: indexes 0 to 2 are rows 0 to 2, and indexes 3 to 10
        // are rows 5 to 12. An empty size entry is filled in from the file itself.
        QTest::addColumn<QStringList>("expected"); // every row but the two dates

        // The two spaces after the type belong to the text. For an animation "(Animation)" follows
        // them.
        QTest::newRow("jpeg-with-exif")
            << "exif.jpg"
            << QStringList{"exif.jpg", "JPG  ", "", "64 x 48 Pix", "Canon", "5D", "1/250 sec", "F/2.8",
                           "400", "16", "50 mm"};
        QTest::newRow("png-without-exif") << "plain.png"
                                          << QStringList{"plain.png", "PNG  ", "", "200 x 100 Pix", "---", "---",
                                                         "---", "---", "---", "---", "---"};
        QTest::newRow("gif-4-frames") << "anim.gif"
                                      << QStringList{"anim.gif", "GIF  (Animation)", "", "32 x 24 Pix", "---",
                                                     "---", "---", "---", "---", "---", "---"};
        QTest::newRow("zero-bytes") << "empty.jpg"
                                    << QStringList{"empty.jpg", "JPG  ", "0 bytes", "0 x 0 Pix", "---", "---",
                                                   "---", "---", "---", "---", "---"};
        QTest::newRow("4000x3000") << "big.jpg"
                                   << QStringList{"big.jpg", "JPG  ", "", "4000 x 3000 Pix", "---", "---", "---",
                                                  "---", "---", "---", "---"};
    }
    void propertyRows()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        // An empty file has no Exif to read, and the log says so.
        if (QFileInfo(path(file)).size() == 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Exif of \".*%1\" unreadable: ").arg(file)));
        Panel p;
        // Must come before setFile, because the name is cut to the width that the column has at
        // that moment.
        QVERIFY(p.settle());
        const QFileInfo info(path(file));
        // The encoder decides how large these files are, so the expected text is worked out from
        // the real size in the panel's own locale.
        if (expected.at(2).isEmpty())
            expected[2] = p.frame.locale().formattedDataSize(info.size(), 2, QLocale::DataSizeIecFormat);
        p.frame.setFile(path(file));

        const QStringList shown = p.values();
        // The name is elided to the column at this font size when it must be, with the full name as tip.
        QCOMPARE(p.value(0)->toolTip().isEmpty(), shown.at(0) == expected.at(0));
        // Fonts differ between machines, so either form is accepted: the full name without a tip,
        // or a name with an ellipsis (U+2026) whose tip is the full one.
        if (shown.at(0) != expected.at(0)) {
            QCOMPARE(p.value(0)->toolTip(), expected.at(0));
            QVERIFY(shown.at(0).contains(QChar(0x2026)));
        }
        QCOMPARE(shown.mid(1, 2), expected.mid(1, 2));
        // Skips the two dates: shown from row 5 and expected from index 3 are both eight entries
        // long, image size to focal length.
        QCOMPARE(shown.mid(5), expected.mid(3));
        QCOMPARE(shown.at(4), p.frame.locale().toString(info.lastModified(), QLocale::ShortFormat));
        QVERIFY(shown.at(4) != "---" && !shown.at(4).isEmpty());
        // The creation date is checked only for not being the placeholder, while the modification
        // date above is compared in full.
        QVERIFY(shown.at(3) != "---");
        QVERIFY(p.value(7)->toolTip().isEmpty());

        // A 0-byte file shows nothing in the preview and histogram; readable stills both.
        const bool readable = file != QLatin1String("empty.jpg");
        // Polled, because a still is decoded on a worker and the preview and histogram are filled
        // after setFile has returned.
        QTRY_COMPARE(p.histogram->histogram().isEmpty(), !readable);
        QTRY_COMPARE(p.preview->hasImage(), readable);
    }

    void megabytesInIecUnits()
    {
        // 1572864 is 1.5 times 1048576, so the unit is 1024-based and two decimals are kept. This
        // is the same call that propertyRows uses for its expected sizes.
        QCOMPARE(QLocale(QLocale::English).formattedDataSize(1572864, 2, QLocale::DataSizeIecFormat),
                 QStringLiteral("1.50 MiB"));
    }

    void decodeSize_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("decoded");
        // The height decides: 4000 * 160 / 3000 is 213.3, so 213 by 160. At ratio 2 the height is
        // 320 and the width 426.7, expected as 426.
        QTest::newRow("photo-1x") << QSize(4000, 3000) << 1.0 << QSize(213, 160);
        QTest::newRow("photo-2x") << QSize(4000, 3000) << 2.0 << QSize(426, 320);
        // 100 pixels is already below the height of 160, so the panorama keeps its full size
        // although it is far wider than the 260 of the box.
        QTest::newRow("panorama-not-taller") << QSize(1000, 100) << 1.0 << QSize(1000, 100);
        QTest::newRow("small") << QSize(200, 100) << 1.0 << QSize(200, 100);
        QTest::newRow("portrait") << QSize(3000, 4000) << 1.0 << QSize(120, 160);
    }
    void decodeSize()
    {
        QFETCH(QSize, image);
        QFETCH(qreal, ratio);
        QFETCH(QSize, decoded);
        QCOMPARE(FileInfoFrame::previewDecodeSize(image, QSize(260, 160), ratio), decoded);
    }

    void previewShowsTheDecodedPicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("source");
        // The sizes are those decodeSize expects at a pixel ratio of 1: the photo reduced to a
        // height of 160, the other two untouched.
        QTest::newRow("large-photo-reduced") << "big.jpg" << QSize(213, 160);
        QTest::newRow("panorama-full-size") << "panorama.png" << QSize(1000, 100);
        QTest::newRow("small-kept") << "plain.png" << QSize(200, 100);
    }
    void previewShowsTheDecodedPicture()
    {
        QFETCH(QString, file);
        QFETCH(QSize, source);
        Panel p;
        QVERIFY(p.settle());
        p.frame.setFile(path(file));
        QTRY_COMPARE(p.preview->sourceSize(), source);
        // A picture smaller than the viewer is shown at its own size, not enlarged.
        if (source == QSize(200, 100)) {
            // One pixel of tolerance allows for rounding in the viewer's placement.
            QTRY_VERIFY(qAbs(p.preview->imageViewRect().width() - 200) <= 1);
            QVERIFY(qAbs(p.preview->imageViewRect().height() - 100) <= 1);
            // In a preview 260 wide, as decodeSize assumes, the middle is at 130. A centre between
            // 100 and 160 means that the small picture is centred and not stuck to an edge.
            QVERIFY(p.preview->imageViewRect().center().x() > 100 && p.preview->imageViewRect().center().x() < 160);
        }
    }

    // The preview shows a picture in another space as a colour-managed viewer does.
    void previewShowsSRgb()
    {
        const QColorSpace p3(QColorSpace::DisplayP3);
        const QString file = path(QStringLiteral("wide.png"));
        QVERIFY(tqtest::patchImage(QSize(200, 100), p3).save(file));
        Panel p;
        QVERIFY(p.settle());
        p.frame.setFile(file);
        QTRY_VERIFY(p.preview->hasImage());
        const QRect drawn = p.preview->imageViewRect();
        // The colour is read from what the widget paints, not from the decoded image, so a
        // conversion at any stage before the screen counts. The centre keeps clear of the
        // picture's edges.
        const QRgb shown = p.preview->grab().toImage().pixel(drawn.center());
        QVERIFY2(tqtest::showsPatch(shown, p3), qPrintable(QColor(shown).name()));
    }

    void readerGuardStays()
    {
        // Selecting a file reads under the guard set at start-up and leaves it as it is.
        Panel p;
        p.frame.setFile(path("big.jpg"));
        QTRY_VERIFY(p.preview->hasImage());
        // The limit is one static value for the whole process, so a reader that raised it for a
        // single file would change it for every later one. Zero would mean no limit at all.
        QCOMPARE(QImageReader::allocationLimit(), IQImageLimits::readerAllocationLimitMb);
        QVERIFY(QImageReader::allocationLimit() != 0);
    }

    void animationFeedsTheHistogramUntilAStillIsShown()
    {
        Panel p;
        QVERIFY(p.settle());
        // Select three animations in a row; frames still arrive, and each changes the histogram.
        p.frame.setFile(path("anim.gif"));
        p.frame.setFile(path("anim.gif"));
        p.frame.setFile(path("anim.gif"));
        // Collects the index of the fullest bin of each histogram seen. Four different indexes
        // mean that all four frames got through.
        QSet<int> fullest;
        QElapsedTimer clock;
        clock.start();
        while (fullest.size() < 4 && clock.elapsed() < 5000) {
            const QList<double> bins = p.histogram->histogram();
            // The histogram is empty until the first frame arrives, and max_element on an empty
            // list would return its end.
            if (bins.size() == 256)
                fullest.insert(int(std::max_element(bins.cbegin(), bins.cend()) - bins.cbegin()));
            QTest::qWait(5);
        }
        // The bin is (11 * red + 16 * green + 5 * blue) >> 5. Red gives 2805 >> 5 = 87, green 4080
        // >> 5 = 127, blue 1275 >> 5 = 39 and white 255.
        QCOMPARE(fullest, (QSet<int>{87, 127, 39, 255}));

        p.frame.setFile(path("plain.png"));
        // 220 + 3200 + 100 is 3520, and shifted by 5 that is bin 110. All pixels fall there, so it
        // holds 1.0. value() gives 0 for an index out of range, so polling an empty histogram does
        // no harm.
        QTRY_COMPARE(p.histogram->histogram().value((11 * 20 + 16 * 200 + 5 * 20) >> 5), 1.0);
        const QList<double> still = p.histogram->histogram();
        // Waits on purpose: no frame of the animation may reach the histogram any more.
        QTest::qWait(200);
        // The wait spans about four frames of 50 ms, so an animation still connected would have
        // changed the histogram by now.
        QCOMPARE(p.histogram->histogram(), still);

        p.frame.setFile(path("anim.gif"));
        QTRY_VERIFY(p.histogram->histogram() != still);
        // Called while the animation plays: clear() has to stop it as well as empty the rows, or
        // the next frame would fill the histogram again. The second wait below checks this.
        p.frame.clear();
        QCOMPARE(p.values(), kNoValues);
        QVERIFY(!p.preview->hasImage());
        QVERIFY(p.histogram->histogram().isEmpty());
        QTest::qWait(200);
        QVERIFY(p.histogram->histogram().isEmpty());
        const QImage shot = p.histogram->grab().toImage();
        // Both points must show the plain background, so no bar of the old histogram is left on
        // screen, at the top left or further down in the middle.
        QCOMPARE(shot.pixelColor(10, 10), QColor(34, 34, 34));
        QCOMPARE(shot.pixelColor(128, 99), QColor(34, 34, 34));
    }

    // A still's preview is decoded on a worker: what the panel shows in the end is the last
    // selection's, whatever decode of an earlier one finishes later.
    void theLastSelectionWinsOverAnEarlierDecode_data()
    {
        // A fixture's name selects that file, an empty string clears the panel, and "destroy" is a
        // mark for the test and not a file.
        QTest::addColumn<QString>("then");
        QTest::addColumn<QSize>("shown"); // the preview's source size; empty for none
        QTest::newRow("another-still") << "plain.png" << QSize(200, 100);
        QTest::newRow("an-animation") << "anim.gif" << QSize(32, 24);
        QTest::newRow("cleared") << QString() << QSize();
        QTest::newRow("panel-destroyed") << "destroy" << QSize();
    }
    void theLastSelectionWinsOverAnEarlierDecode()
    {
        QFETCH(QString, then);
        QFETCH(QSize, shown);
        // On the heap, so that one of the rows can destroy the panel at a chosen moment, with the
        // decode still under way.
        auto p = std::make_unique<Panel>();
        // No wait follows, so the next selection arrives before the big photo's result can be
        // delivered to the GUI thread.
        p->frame.setFile(path("big.jpg"));
        if (then == QLatin1String("destroy")) {
            // Leaves with its decode running; a sanitizer build sees any late report.
            p.reset();
            return;
        }
        if (then.isEmpty())
            p->frame.clear();
        else
            p->frame.setFile(path(then));
        auto *decoder = p->frame.findChild<IQDecodeAhead *>();
        QVERIFY(decoder);
        // Both counts must reach zero before the checks. Otherwise an empty preview could simply
        // mean that the late result had not come yet.
        QTRY_VERIFY(decoder->runningCount() == 0 && decoder->queuedCount() == 0);
        // Delivers what the worker has queued for the GUI thread, so that a stale result would
        // have had its chance to show.
        QCoreApplication::processEvents();
        if (shown.isEmpty()) {
            QVERIFY(!p->preview->hasImage());
            QVERIFY(p->histogram->histogram().isEmpty());
        } else {
            QTRY_COMPARE(p->preview->sourceSize(), shown);
            QVERIFY(!p->histogram->histogram().isEmpty());
            // The green still's luminance, not the blue photo's.
            if (then == QLatin1String("plain.png"))
                QCOMPARE(p->histogram->histogram().value((11 * 20 + 16 * 200 + 5 * 20) >> 5), 1.0);
        }
        // The outdated result must not stay behind in the decoder either, where it would hold
        // memory for a file no longer shown.
        QCOMPARE(decoder->readyCount(), 0);
    }

    // A pipe named as a picture, or put where a shown picture was, shows no size and blocks
    // neither the panel nor its decoder.
    void pipesShowNothingAndBlockNothing()
    {
        // Starts as a normal picture and is swapped for a pipe under the same name, so that
        // whatever was learnt about the path earlier is out of date.
        const QString replaced = path("turns-into-a-pipe.jpg");
        QVERIFY(QFile::copy(path("exif.jpg"), replaced));
        const QStringList pipes{path("pipe.jpg"), path("pipe.dng"), replaced};
        QVERIFY(tqtest::makeFifo(pipes.at(0)));
        QVERIFY(tqtest::makeFifo(pipes.at(1)));
        // Opening a pipe for reading blocks until a writer appears, so a mistake here would hang
        // the test. The pipes are registered before the panel gets to see them.
        tqtest::FifoWatchdog watchdog;
        for (const QString &pipe : pipes)
            watchdog.watchFifo(pipe);
        Panel p;
        QVERIFY(p.settle());
        p.frame.setFile(replaced);
        // Proves that the file was really read as a picture before the swap.
        QCOMPARE(p.value(5)->text(), QStringLiteral("64 x 48 Pix"));
        QVERIFY(QFile::remove(replaced));
        QVERIFY(tqtest::makeFifo(replaced));
        for (const QString &pipe : pipes) {
            p.frame.setFile(pipe);
            // Read straight after setFile, so the answer must come from the GUI thread without
            // waiting for a writer.
            QCOMPARE(p.value(5)->text(), QStringLiteral("0 x 0 Pix"));
            QCOMPARE(p.value(6)->text(), QStringLiteral("---"));
        }
        p.frame.setFile(path("plain.png"));
        // A normal picture still gets through after three pipes, so the decoder has not been left
        // stuck on one of them.
        QTRY_COMPARE(p.preview->sourceSize(), QSize(200, 100));
        QVERIFY(!watchdog.released());
    }

    // A DNG followed by 500 MB of nothing (a sparse file): selecting it reads a few headers on
    // the GUI thread, not the file; LibRaw measures it on the worker, and the size row follows
    // with the preview.
    void aLargeRawFileIsToldFromItsHeaders()
    {
        const QString sparse = path("sparse.dng");
        {
            // The inner block closes the file, and so writes out its buffer, before the panel
            // opens it.
            QImage scene(64, 48, QImage::Format_RGB32);
            scene.fill(Qt::darkGreen);
            QFile out(sparse);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(tqtest::writeDng({scene, {}, false, 1}));
            // Extending the file adds 500 * 1048576 bytes in all without writing them. The
            // picture's data stays at the front.
            QVERIFY(out.resize(qint64(500) << 20));
        }
        Panel p;
        QVERIFY(p.settle());
        // Taken after the panel has settled, so that fonts and other start-up reads are not
        // charged to the selection.
        const qint64 before = bytesReadByProcess();
        QVERIFY(before >= 0);
        p.frame.setFile(sparse);
        const qint64 read = bytesReadByProcess() - before;
        // The bound is 16 MiB, far below the 500 MiB of the file. The counter covers all threads,
        // so it also includes whatever the worker reads before setFile returns.
        QVERIFY2(read < qint64(16) << 20, qPrintable(QString::number(read)));
        QCOMPARE(p.value(1)->text(), QStringLiteral("RAW  "));
        // The placeholder means that the size is not known yet. "0 x 0 Pix" would be the answer
        // for a file that has none, as the pipes show.
        QCOMPARE(p.value(5)->text(), QStringLiteral("---"));
        QTRY_COMPARE(p.preview->sourceSize(), QSize(64, 48));
        // Not polled: once the preview has its picture, the size row must already be filled.
        QCOMPARE(p.value(5)->text(), QStringLiteral("64 x 48 Pix"));
    }

    void longNamesAreElidedWithATip()
    {
        Panel p;
        QVERIFY(p.settle());
        const QString name = "a_rather_long_file_name_that_cannot_fit_in_the_value_column_of_the_panel.png";
        p.frame.setFile(path(name));
        QLabel *shown = p.value(0);
        QVERIFY(shown->text() != name);
        QVERIFY(shown->text().contains(QChar(0x2026)));
        // The start and the last letter both survive, so the ellipsis stands in the middle and the
        // end of the file name stays visible.
        QVERIFY(shown->text().startsWith(name.left(2)));
        QVERIFY(shown->text().endsWith(QLatin1Char('g')));
        QCOMPARE(shown->toolTip(), name);
        // The model is elided the same way.
        QVERIFY(QFile::copy(path("exif.jpg"), path("m.jpg")));
        // Written into a copy, because propertyRows expects the shared exif.jpg to keep the model
        // "5D".
        QVERIFY(writeExif(path("m.jpg"), [](Exiv2::ExifData &e) { e["Exif.Image.Model"] = "Canon EOS 5D Mark IV"; }));
        p.frame.setFile(path("m.jpg"));
        QVERIFY(p.value(7)->text().contains(QChar(0x2026)));
        QCOMPARE(p.value(7)->toolTip(), QStringLiteral("Canon EOS 5D Mark IV"));
        QVERIFY(QFile::copy(path("plain.png"), path("p.png")));
        // A short name without Exif, selected last, must remove both tips. A tip left over would
        // show the previous file's name or model.
        p.frame.setFile(path("p.png"));
        QCOMPARE(shown->text(), QStringLiteral("p.png"));
        QVERIFY(shown->toolTip().isEmpty());
        QCOMPARE(p.value(7)->text(), QStringLiteral("---"));
        QVERIFY(p.value(7)->toolTip().isEmpty());
    }
};

// The class is declared in this source file, so its generated moc code has to be included below.
QTEST_MAIN(TestFileInfo)
#include "tst_fileinfo.moc"
