// The browser page over real files: the information panel follows the selection, Remove, and
// batch rename under its progress dialog, in place and as copies, with failures and a Cancel.
#include "browse/IQImageBrowserFrame.h"
#include "browse/IQThumbsViewer.h"
#include "core/store/IQAppSettings.h"
#include "edit/FileInfoFrame.h"
#include "edit/QHistogramWidget.h"
#include "viewer/ImageViewerWidget.h"
#include "tests/common/FifoWatchdog.h"
#include "tests/common/WhenModal.h"
#include "tests/common/FailOnWarnings.h"

#include <QBuffer>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

struct Page {
    Page()
    {
        page.resize(1000, 700);
        page.show();
        list = page.findChild<IQThumbsViewer *>(QStringLiteral("listView"));
        info = page.findChild<FileInfoFrame *>();
        grid = info->findChild<QGridLayout *>();
        preview = info->findChild<ImageViewerWidget *>();
        histogram = info->findChild<QHistogramWidget *>();
        remove = page.findChild<QToolButton *>(QStringLiteral("removeButn"));
        rename = page.findChild<QToolButton *>(QStringLiteral("batchRenameButn"));
        superRes = page.findChild<QToolButton *>(QStringLiteral("batchAISuperButn"));
        convert = page.findChild<QPushButton *>(QStringLiteral("convertButton"));
        count = page.findChild<QLabel *>(QStringLiteral("numberLabel"));
    }
    QString value(int row) const
    {
        return qobject_cast<QLabel *>(grid->itemAtPosition(row, 1)->widget())->text();
    }
    // The full text of a row whose value may be elided.
    QString fullValue(int row) const
    {
        auto *label = qobject_cast<QLabel *>(grid->itemAtPosition(row, 1)->widget());
        return label->toolTip().isEmpty() ? label->text() : label->toolTip();
    }
    void select(const QList<int> &rows)
    {
        list->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    }
    bool panelEmpty() const
    {
        for (int row = 0; row < 13; ++row) {
            if (value(row) != QLatin1String("---"))
                return false;
        }
        return !preview->hasImage() && histogram->histogram().isEmpty();
    }

    IQImageBrowserFrame page;
    IQThumbsViewer *list;
    FileInfoFrame *info;
    QGridLayout *grid;
    ImageViewerWidget *preview;
    QHistogramWidget *histogram;
    QToolButton *remove, *rename, *superRes;
    QPushButton *convert;
    QLabel *count;
};

// Answers the rename dialog: optional prefix, optional copy mode into the given folder, then
// Rename (or Cancel).
void answerRename(const QString &prefix, const QString &copyFolder = {}, bool accept = true,
                  QString *proposedName = nullptr)
{
    // The dialog starts from the remembered folder, as Select would have left it.
    if (!copyFolder.isEmpty())
        IQAppSettings::instance()->setLastBatchRenameDir(copyFolder);
    whenModal<QDialog>([=](QDialog *dialog) {
        if (proposedName)
            *proposedName = dialog->findChild<QLineEdit *>(QStringLiteral("newNameEdit"))->text();
        if (!prefix.isNull())
            dialog->findChild<QLineEdit *>(QStringLiteral("prefixEdit"))->setText(prefix);
        if (!copyFolder.isEmpty())
            dialog->findChild<QRadioButton *>(QStringLiteral("radioButton_2"))->setChecked(true);
        const char *button = accept ? "convertButton" : "cancelButton";
        QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    });
}

} // namespace

class TestBrowserPage : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    int serial = 0;

    // A fresh folder with `count` small PNGs, each of its own grey.
    QStringList makeFiles(int count, QString *folder = nullptr)
    {
        const QString where = dir.filePath(QStringLiteral("set%1").arg(++serial));
        QDir().mkpath(where);
        QStringList out;
        for (int i = 0; i < count; ++i) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(QColor(10 * i, 10 * i, 10 * i));
            out << where + QStringLiteral("/img%1.png").arg(i, 3, 10, QLatin1Char('0'));
            image.save(out.last());
        }
        if (folder)
            *folder = where;
        return out;
    }

    static QStringList names(const QStringList &paths)
    {
        QStringList out;
        for (const QString &p : paths)
            out << QFileInfo(p).fileName();
        return out;
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QApplication::setApplicationDisplayName(QStringLiteral("Tarvelo AVIF"));
    }

    void threeImagesShowTheFirstInThePanel()
    {
        Page p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        QVERIFY(p.panelEmpty());
        QVERIFY(!p.remove->isEnabled());
        QVERIFY(!p.rename->isEnabled());
        QVERIFY(!p.superRes->isVisible());

        const QStringList files = makeFiles(3);
        QVERIFY(p.page.addFiles(files));
        QCOMPARE(p.count->text(), QStringLiteral("3 Photo(s)"));
        QCOMPARE(p.page.selectedFiles(), QStringList{files.first()});
        QTRY_VERIFY(p.preview->hasImage());
        QCOMPARE(p.preview->sourceSize(), QSize(40, 30));
        QCOMPARE(p.histogram->histogram().size(), 256);
        QCOMPARE(p.histogram->histogram().at(0), 1.0); // the first file is black
        QCOMPARE(p.fullValue(0), QStringLiteral("img000.png"));
        QCOMPARE(p.value(5), QStringLiteral("40 x 30 Pix"));
        QVERIFY(p.remove->isEnabled());
        QVERIFY(p.rename->isEnabled());
        QVERIFY(!p.superRes->isVisible());

        // The panel follows the first selected file.
        p.select({2, 0});
        QTRY_COMPARE(p.histogram->histogram().value(20), 1.0);
        p.list->clearSelection();
        QVERIFY(p.panelEmpty());
        QVERIFY(!p.remove->isEnabled());
        QVERIFY(!p.rename->isEnabled());
    }

    // Pipes named as pictures are not listed; one put where a listed picture was shows as
    // nothing; neither blocks a tile, the panel or the page going.
    void pipesBlockNothing()
    {
        QString folder;
        const QStringList files = makeFiles(3, &folder);
        const QStringList pipes{folder + QStringLiteral("/pipe.jpg"), folder + QStringLiteral("/pipe.dng")};
        tqtest::FifoWatchdog watchdog;
        for (const QString &pipe : pipes) {
            QVERIFY(tqtest::makeFifo(pipe));
            watchdog.watchFifo(pipe);
        }
        watchdog.watchFifo(files.last());
        {
            Page p;
            QVERIFY(QTest::qWaitForWindowExposed(&p.page));
            QVERIFY(p.page.addFiles(QStringList{files.at(0), pipes.at(0), files.at(1), pipes.at(1), files.at(2)}));
            QCOMPARE(p.page.allFiles(), files);
            QVERIFY(QFile::remove(files.last()));
            QVERIFY(tqtest::makeFifo(files.last()));
            for (int row = 0; row < 3; ++row) {
                p.select({row});
                QCOMPARE(p.fullValue(0), names(files).at(row));
            }
            QCOMPARE(p.value(5), QStringLiteral("0 x 0 Pix"));
            p.select({1});
            QTRY_COMPARE(p.histogram->histogram().value(10), 1.0);
        }
        QVERIFY(!watchdog.released());
    }

    void removeEmptiesThePanel_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QList<int>>("removed");
        QTest::newRow("all") << 3 << QList<int>{0, 1, 2};
        QTest::newRow("the-only-selected") << 3 << QList<int>{1};
    }
    void removeEmptiesThePanel()
    {
        QFETCH(int, files);
        QFETCH(QList<int>, removed);
        Page p;
        const QStringList paths = makeFiles(files);
        p.page.addFiles(paths);
        p.select(removed);
        QVERIFY(!p.panelEmpty());
        QTest::mouseClick(p.remove, Qt::LeftButton);
        QCOMPARE(p.page.itemCount(), files - int(removed.size()));
        QVERIFY(p.panelEmpty());
        QVERIFY(!p.remove->isEnabled());
        QVERIFY(!p.rename->isEnabled());
        QCOMPARE(p.convert->isEnabled(), p.page.itemCount() > 0);
        if (p.page.itemCount() == 0)
            QVERIFY(p.count->text().isEmpty());
        // Nothing is deleted from disk.
        for (const QString &path : paths)
            QVERIFY(QFile::exists(path));
    }

    void renameInPlaceMovesFilesAndTiles()
    {
        Page p;
        QString folder;
        const QStringList files = makeFiles(5, &folder);
        p.page.addFiles(files);
        p.select({3, 1, 4});
        QSignalSpy opens(&p.page, &IQImageBrowserFrame::browserItems);

        QString proposed;
        answerRename(QString(), {}, true, &proposed);
        QTest::mouseClick(p.rename, Qt::LeftButton);
        QCOMPARE(proposed, QStringLiteral("Photo"));
        // Numbered in selection order.
        const QStringList expected{files[0], folder + "/Photo_2.png", files[2], folder + "/Photo_1.png",
                                   folder + "/Photo_3.png"};
        QTRY_COMPARE(p.page.allFiles(), expected);
        for (const QString &path : expected)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        for (int row : {1, 3, 4})
            QVERIFY(!QFile::exists(files[row]));
        QCOMPARE(p.list->modelItem(3)->text(), QStringLiteral("Photo_1.png"));
        // The panel follows the renamed file it shows.
        const QString shown = p.page.selectedFiles().value(0);
        QVERIFY(shown.startsWith(folder + "/Photo_"));
        QCOMPARE(p.fullValue(0), QFileInfo(shown).fileName());
        QTRY_VERIFY(!p.page.findChild<QProgressDialog *>());
        QCOMPARE(opens.size(), 0);

        // The record lives on: the next dialog proposes what was typed, even after a Cancel.
        p.select({0});
        answerRename(QStringLiteral("kept_"), {}, false);
        QTest::mouseClick(p.rename, Qt::LeftButton);
        QCOMPARE(p.page.allFiles(), expected);
        QString prefix;
        whenModal<QDialog>([&prefix](QDialog *dialog) {
            prefix = dialog->findChild<QLineEdit *>(QStringLiteral("prefixEdit"))->text();
            dialog->reject();
        });
        QTest::mouseClick(p.rename, Qt::LeftButton);
        QCOMPARE(prefix, QStringLiteral("kept_"));
    }

    void renameAsCopiesLeavesTheList()
    {
        Page p;
        const QStringList files = makeFiles(3);
        QString out;
        makeFiles(0, &out);
        p.page.addFiles(files);
        p.select({0, 2});
        answerRename(QStringLiteral("c_"), out);
        QTest::mouseClick(p.rename, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(out + "/c_Photo_2.png"));
        QVERIFY(QFile::exists(out + "/c_Photo_1.png"));
        QTRY_VERIFY(!p.page.findChild<QProgressDialog *>());
        QCOMPARE(p.page.allFiles(), files);
        for (const QString &path : files)
            QVERIFY(QFile::exists(path));
    }

    void failuresAreListedInOneMessage()
    {
        Page p;
        QString folder;
        const QStringList files = makeFiles(3, &folder);
        p.page.addFiles(files);
        p.select({0, 1, 2});
        // Two of the files vanish behind the page's back; the third still renames.
        QVERIFY(QFile::remove(files[0]));
        QVERIFY(QFile::remove(files[2]));
        QString text;
        QString title;
        answerRename(QString());
        // Set up before the click: under load the message can show while the click is still
        // inside the progress dialog's loop, and the click would not return before it is closed.
        whenModal<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            title = box->windowTitle();
            box->accept();
        });
        QTest::mouseClick(p.rename, Qt::LeftButton);
        QTRY_VERIFY(!text.isEmpty());
        QCOMPARE(text, files[0] + "\r\n" + files[2] + "\r\nRename failed.");
        QCOMPARE(title, QStringLiteral("Tarvelo AVIF"));
        QCOMPARE(p.page.allFiles(), (QStringList{files[0], folder + "/Photo_2.png", files[2]}));
    }

    void tilesFollowRenamesReportedAfterCancel()
    {
        Page p;
        // Many one-pixel pictures, so that the renamer is still at work when Cancel comes.
        QString folder;
        makeFiles(0, &folder);
        QByteArray pixel;
        {
            QBuffer buffer(&pixel);
            QImage dot(1, 1, QImage::Format_RGB32);
            dot.fill(Qt::white);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && dot.save(&buffer, "PNG"));
        }
        QStringList files;
        for (int i = 0; i < 2000; ++i) {
            files << folder + QStringLiteral("/f%1.png").arg(i);
            QFile f(files.last());
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(pixel) == pixel.size());
        }
        p.page.addFiles(files);
        p.list->selectAll();
        answerRename(QStringLiteral("late_"));
        // Cancel as soon as the progress shows, then move the selection elsewhere while the
        // renamer finishes the file in hand.
        bool cancelled = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&, folder] {
            auto *progress = p.page.findChild<QProgressDialog *>();
            // Once a file is in hand, as the label shows.
            if (cancelled || !progress || !progress->labelText().startsWith(folder))
                return;
            auto *button = progress->findChild<QPushButton *>();
            if (!button)
                return;
            cancelled = true;
            QCOMPARE(button->text(), QStringLiteral("Cancel"));
            button->click();
            p.select({1999});
        });
        poll.start(1);
        QTest::mouseClick(p.rename, Qt::LeftButton);
        QTRY_VERIFY(cancelled);
        QTRY_VERIFY_WITH_TIMEOUT(!p.page.findChild<QProgressDialog *>(), 10000);
        QTest::qWait(50);
        // Every tile points at a file that exists: the renamed ones followed their files.
        const QStringList listed = p.page.allFiles();
        int renamed = 0;
        for (const QString &path : listed) {
            QVERIFY2(QFile::exists(path), qPrintable(path));
            renamed += QFileInfo(path).fileName().startsWith(QLatin1String("late_"));
        }
        // How many the renamer managed before it saw the Cancel depends on the machine's load; the
        // results always arrive after the selection moved, since they queue behind the progress.
        QVERIFY(renamed > 0);
    }
};

QTEST_MAIN(TestBrowserPage)
#include "tst_browserpage.moc"
