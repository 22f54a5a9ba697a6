// The browser page over its file list: adding paths (compared exactly), following renames, and
// what Import, Convert, the convert menu and a double click hand on.
#include "browse/IQImageBrowserFrame.h"
#include "browse/IQThumbsViewer.h"
#include "tests/common/FailOnWarnings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTest>

namespace {

// The number in each name equals its row once the list is filled from empty, so numbered(3) gives
// img_0 to img_2 and a test can name a file by its row.
QStringList numbered(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("/photos/img_%1.jpg").arg(i);
    return out;
}

// The page in a window of its own, next to a line edit that can hold the focus.
struct Window {
    // The list, the buttons and the label are looked up by object name inside the page. A changed
    // object name leaves a null pointer here, which the tests then dereference.
    Window()
    {
        auto *layout = new QVBoxLayout(&top);
        edit = new QLineEdit(&top);
        page = new IQImageBrowserFrame(&top);
        layout->addWidget(edit);
        layout->addWidget(page);
        top.resize(900, 700);
        top.show();
        list = page->findChild<IQThumbsViewer *>(QStringLiteral("listView"));
        convert = page->findChild<QPushButton *>(QStringLiteral("convertButton"));
        import = page->findChild<QToolButton *>(QStringLiteral("selectTileButn"));
        count = page->findChild<QLabel *>(QStringLiteral("numberLabel"));
    }
    // Rows are added one call at a time, in the order given, because the page reports its
    // selection in that order. Clearing first means that nothing from an earlier call stays
    // selected.
    void select(const QList<int> &rows)
    {
        list->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    }
    // Matches the entry's text exactly. Null means that the button has no menu or that no entry
    // has this text, so callers check the result before they trigger it.
    QAction *menuAction(const QString &text) const
    {
        if (!convert->menu())
            return nullptr;
        for (QAction *a : convert->menu()->actions()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }

    // Held by value and parent of the edit and the page, so both go when it is destroyed. The
    // pointers below own nothing.
    QWidget top;
    QLineEdit *edit = nullptr;
    IQImageBrowserFrame *page = nullptr;
    IQThumbsViewer *list = nullptr;
    QPushButton *convert = nullptr;
    QToolButton *import = nullptr;
    QLabel *count = nullptr;
};

// Keeps the order of the rows, not that of the files: rows {5, 1, 3} give the sixth, second and
// fourth path. Each row must lie within the list.
QStringList pick(const QStringList &all, const QList<int> &rows)
{
    QStringList out;
    for (int r : rows)
        out << all.at(r);
    return out;
}

} // namespace

class TestFileBrowser : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void addFiles_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("first-import") << QStringList() << QStringList{"/q/1.png", "/q/2.png"}
                                      << QStringList{"/q/1.png", "/q/2.png"};
        // Only the case differs, and both paths must stay listed, so a comparison that ignores
        // case would fail here.
        QTest::newRow("case-differs-is-another-file") << QStringList{"/p/a.jpg"} << QStringList{"/p/A.jpg"}
                                                      << QStringList{"/p/a.jpg", "/p/A.jpg"};
        QTest::newRow("folder-case-differs") << QStringList{"/pics/b.jpg"} << QStringList{"/Pics/b.jpg"}
                                             << QStringList{"/pics/b.jpg", "/Pics/b.jpg"};
        QTest::newRow("already-listed") << QStringList{"/p/a.jpg", "/p/b.jpg"} << QStringList{"/p/b.jpg"}
                                        << QStringList{"/p/a.jpg", "/p/b.jpg"};
        // The path already listed is skipped and keeps its place. The other two go to the end in
        // the order they were given, c before b, so adding does not sort.
        QTest::newRow("new-among-listed") << QStringList{"/p/a.jpg"}
                                          << QStringList{"/p/c.jpg", "/p/a.jpg", "/p/b.jpg"}
                                          << QStringList{"/p/a.jpg", "/p/c.jpg", "/p/b.jpg"};
        QTest::newRow("nothing") << QStringList{"/p/a.jpg"} << QStringList() << QStringList{"/p/a.jpg"};
    }
    void addFiles()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);

        Window w;
        // A widget reports focus only while its window is active, so the focus checks below depend
        // on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        QVERIFY(w.page->addFiles(listed));
        // The focus is parked in the edit, so that finding it in the list later can only be the
        // work of the second addFiles.
        w.edit->setFocus();
        QTRY_VERIFY(w.edit->hasFocus());
        // Created after the first addFiles, so that the signals for the files listed beforehand
        // are not counted.
        QSignalSpy counts(w.list, &IQThumbsViewer::countChanged);

        // The call reports success even when nothing was new, as in the rows "already-listed" and
        // "nothing".
        QVERIFY(w.page->addFiles(added));
        QCOMPARE(w.page->allFiles(), expected);
        QCOMPARE(w.page->itemCount(), expected.size());
        // One signal stands for the whole batch: "new-among-listed" grows from 1 to 3 files and
        // still counts 1. With nothing new there is no signal and the focus stays in the edit.
        const bool grew = expected.size() > listed.size();
        QCOMPARE(counts.size(), grew ? 1 : 0);
        QCOMPARE(w.list->hasFocus(), grew);
        QCOMPARE(w.edit->hasFocus(), !grew);

        // Each entry has an identifier of its own, 36 characters without braces.
        QSet<QString> ids;
        for (const auto &item : w.list->items(false)) {
            // 32 hex digits and 4 hyphens make the 36 characters of a UUID written without braces.
            QCOMPARE(item->id().size(), 36);
            QVERIFY(!item->id().startsWith(QLatin1Char('{')));
            QVERIFY(item->addedTime().isValid());
            ids.insert(item->id());
        }
        // The set drops duplicates, so equal sizes prove that no two entries share an identifier.
        QCOMPARE(ids.size(), expected.size());
    }

    // "follows" tells whether the middle entry takes the new name. That depends on an exact match
    // of the old path and not on what is selected.
    void renameItem_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("oldPath");
        QTest::addColumn<bool>("follows");

        QTest::newRow("selected") << QList<int>{1} << "/p/b.jpg" << true;
        QTest::newRow("selected-among-others") << QList<int>{2, 1, 0} << "/p/b.jpg" << true;
        QTest::newRow("case-differs") << QList<int>{1} << "/p/B.jpg" << false;
        // A renamer finishing after a Cancel reports while the selection may have moved on.
        QTest::newRow("listed-not-selected") << QList<int>{0, 2} << "/p/b.jpg" << true;
        QTest::newRow("nothing-selected") << QList<int>{} << "/p/b.jpg" << true;
        QTest::newRow("not-listed") << QList<int>{1} << "/p/d.jpg" << false;
    }
    void renameItem()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QString, oldPath);
        QFETCH(bool, follows);

        Window w;
        w.page->addFiles({"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"});
        // The icon must have settled before its key is read. A thumbnail arriving later would
        // change the key and look like an effect of the rename.
        QTRY_VERIFY(w.list->modelItem(1)->data(IQThumbsViewer::ThumbLoadedRole).toBool());
        const qint64 icon = qvariant_cast<QIcon>(w.list->modelItem(1)->data(Qt::DecorationRole)).cacheKey();
        const QString id = w.list->modelItem(1)->data(IQThumbsViewer::IdRole).toString();
        w.select(selected);

        // True is expected even where the old path is not listed. Such a call leaves the list as
        // it was.
        QVERIFY(w.page->renameItem(oldPath, QStringLiteral("/p/Photo_2.jpg")));
        const QString name = follows ? QStringLiteral("Photo_2.jpg") : QStringLiteral("b.jpg");
        QCOMPARE(w.page->allFiles(),
                 (QStringList{"/p/a.jpg", follows ? "/p/Photo_2.jpg" : "/p/b.jpg", "/p/c.jpg"}));
        QCOMPARE(w.list->modelItem(1)->text(), name);
        QCOMPARE(w.list->modelItem(1)->toolTip(), name);
        // Identifier and icon both outlive the rename, so the entry is changed in place and not
        // replaced by a new one with a reloaded thumbnail.
        QCOMPARE(w.list->modelItem(1)->data(IQThumbsViewer::IdRole).toString(), id);
        QCOMPARE(qvariant_cast<QIcon>(w.list->modelItem(1)->data(Qt::DecorationRole)).cacheKey(), icon);
    }

    void emptyList()
    {
        Window w;
        // The rename worker's results reach the page through a queued signal.
        QVERIFY(QMetaType::fromName("QList<RenameResult>").isValid());
        QVERIFY(w.page->allFiles().isEmpty());
        QVERIFY(w.page->selectedFiles().isEmpty());
        QCOMPARE(w.page->itemCount(), 0);
        QVERIFY(!w.convert->isEnabled());
        QVERIFY(w.count->text().isEmpty());
        QVERIFY(w.page->addFiles({}));
        QCOMPARE(w.page->itemCount(), 0);
    }

    void countAndConvertFollowTheList_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("label");
        QTest::newRow("one") << 1 << 0 << "1 Photo(s)";
        QTest::newRow("twelve") << 12 << 0 << "12 Photo(s)";
        // The number removed has to be 3, since the test selects the fixed rows 0, 1 and 2. An
        // emptied list shows no text at all, not "0 Photo(s)".
        QTest::newRow("all-removed") << 3 << 3 << "";
    }
    void countAndConvertFollowTheList()
    {
        QFETCH(int, files);
        QFETCH(int, removed);
        QFETCH(QString, label);
        Window w;
        w.page->addFiles(numbered(files));
        if (removed) {
            w.select({0, 1, 2});
            w.page->removeSelected();
        }
        QCOMPARE(w.count->text(), label);
        QCOMPARE(w.convert->isEnabled(), files > removed);
        QCOMPARE(w.convert->text(), QStringLiteral("Convert"));
    }

    void importButtonAsksForTheDialog()
    {
        Window w;
        // Import has a signal of its own. The second spy makes sure that the click does not also
        // hand on files as Convert does.
        QSignalSpy imports(w.page, &IQImageBrowserFrame::importFiles);
        QSignalSpy opens(w.page, &IQImageBrowserFrame::browserItems);
        QTest::mouseClick(w.import, Qt::LeftButton);
        QCOMPARE(imports.size(), 1);
        QCOMPARE(opens.size(), 0);
        QCOMPARE(w.import->toolTip(), QStringLiteral("Import"));
    }

    void convertHandsOnFiles_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QList<int>>("opened");

        const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("nothing-selected") << QList<int>{} << "button" << false << all;
        QTest::newRow("everything-selected") << all << "button" << false << all;
        // The rows are out of list order on purpose: the files must be handed on as 7, 2, 4, the
        // order of selection.
        QTest::newRow("three-selected-take-selected") << QList<int>{7, 2, 4} << "Convert Selected Images" << true
                                                      << QList<int>{7, 2, 4};
        QTest::newRow("three-selected-take-all") << QList<int>{7, 2, 4} << "Convert All Images" << true << all;
        QTest::newRow("one-selected-take-selected") << QList<int>{3} << "Convert Selected Images" << true
                                                    << QList<int>{3};
    }
    void convertHandsOnFiles()
    {
        QFETCH(QList<int>, selected);
        QFETCH(QString, choice);
        QFETCH(bool, menu);
        QFETCH(QList<int>, opened);

        Window w;
        const QStringList files = numbered(10);
        w.page->addFiles(files);
        w.select(selected);
        // The menu exists only while some but not all files are selected. With none or all ten, a
        // plain click has just one meaning.
        QCOMPARE(w.convert->menu() != nullptr, menu);
        QSignalSpy opens(w.page, &IQImageBrowserFrame::browserItems);

        if (choice == QLatin1String("button")) {
            QTest::mouseClick(w.convert, Qt::LeftButton);
            // The click also drops the selection: in "everything-selected" it falls from 10 to 0.
            QCOMPARE(w.list->selectedCount(), 0);
        } else {
            // A push button with a menu opens that menu when clicked, so the entry is triggered
            // directly instead.
            QAction *action = w.menuAction(choice);
            QVERIFY(action);
            action->trigger();
            QCOMPARE(w.list->selectedCount(), selected.size());
        }
        QCOMPARE(opens.size(), 1);
        // The signal carries the page as a QFrame pointer. The cast gives both sides of the
        // comparison the same type.
        QCOMPARE(opens.first().at(0).value<QFrame *>(), static_cast<QFrame *>(w.page));
        QCOMPARE(opens.first().at(1).toStringList(), pick(files, opened));
        QCOMPARE(opens.first().at(2).toInt(), 0);
    }

    void convertMenuComesAndGoesWithAPartialSelection()
    {
        Window w;
        w.page->addFiles(numbered(4));
        w.select({1, 2});
        QVERIFY(w.convert->menu());
        QCOMPARE(w.convert->menu()->actions().size(), 2);
        QCOMPARE(w.convert->menu()->actions().at(0)->text(), QStringLiteral("Convert Selected Images"));
        // Selecting all four rows makes the selection complete, so the menu has to go, just as it
        // does when nothing is selected.
        w.list->selectAll();
        QVERIFY(!w.convert->menu());
        w.select({0});
        QVERIFY(w.convert->menu());
        w.list->clearSelection();
        QVERIFY(!w.convert->menu());
    }

    void doubleClickOpensAllFromTheClickedTile()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.top));
        const QStringList files = numbered(10);
        w.page->addFiles(files);
        QSignalSpy opens(w.page, &IQImageBrowserFrame::browserItems);
        // The position comes from the list's own layout, hence the wait for the window above. Row
        // 4 must be inside the viewport or the double click would miss it.
        const QPoint at = w.list->visualRect(w.list->model()->index(4, 0)).center();
        QVERIFY(w.list->viewport()->rect().contains(at));
        QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(opens.size(), 1);
        QCOMPARE(opens.first().at(0).value<QFrame *>(), static_cast<QFrame *>(w.page));
        // All ten files are handed on although one tile was clicked. The last argument, 4, is the
        // clicked row, where the other tests that check it expect 0.
        QCOMPARE(opens.first().at(1).toStringList(), files);
        QCOMPARE(opens.first().at(2).toInt(), 4);
    }

    void selectedFilesInSelectionOrder()
    {
        Window w;
        const QStringList files = numbered(6);
        w.page->addFiles(files);
        w.select({5, 1, 3});
        QCOMPARE(w.page->selectedFiles(), pick(files, {5, 1, 3}));
        w.page->removeSelected();
        // The rows are removed as a set, whatever their order of selection. The rest keep their
        // list order, here 0, 2 and 4.
        QCOMPARE(w.page->allFiles(), pick(files, {0, 2, 4}));
        QVERIFY(w.page->selectedFiles().isEmpty());
    }
};

// The class is declared in this source file, so the generated moc code is included below. Without
// it the test would not link.
QTEST_MAIN(TestFileBrowser)
#include "tst_filebrowser.moc"
