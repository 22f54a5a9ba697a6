// The preset chooser over the preset store: choosing applies, saving checks the name and keeps
// the stamp picture inside the store's folder whatever the name holds.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "browse/QSettingsFrame.h"
#include "core/store/IQPresetMgr.h"
#include "tests/panel/ModalAnswer.h"
#include "tests/common/FailOnWarnings.h"

namespace {

// The texts in display order. Positions 0 and 1 are the fixed entries "Custom" and "Default", so
// stored presets start at index 2.
QStringList comboItems(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Every file below the folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    // The iterator gives no fixed order, so the list is sorted to make two scans comparable.
    // Hidden files count as well; folders themselves are not listed.
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The single colour tells later whose picture was read back. fill() is needed because a new QImage
// holds undefined pixels.
IQConvertSettings withStamp(QColor colour)
{
    IQConvertSettings s;
    s.stampImage = QImage(6, 4, QImage::Format_ARGB32);
    s.stampImage.fill(colour);
    return s;
}

} // namespace

class TestPresetChooser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void startsOnDefault();
    void choosing();
    void savingChecksTheName_data();
    void savingChecksTheName();
    void savedPresetIsListedAfterRestart();
    void unsafeNamesStayInsideTheStore_data();
    void unsafeNamesStayInsideTheStore();
    void removingReturnsToCustom();
    void pictureNotStoredWarns();
    void unreadableStoreWarns();

private:
    void clearStore();
    QComboBox *combo(QSettingsFrame &f) { return f.findChild<QComboBox *>("presetComboBox"); }
    QAbstractButton *button(QSettingsFrame &f, const char *name) { return f.findChild<QAbstractButton *>(name); }
    // The application's data folder. The tests scan its parent as well, to notice files that land
    // outside.
    QString dataRoot;
};

// The application name has to come first: it is part of the path that dataRoot takes, and of the
// folder the shared store opens in.
void TestPresetChooser::initTestCase()
{
    IQConvertSettings::registerMetaTypes();
    QCoreApplication::setApplicationName(QStringLiteral("tq-presetchooser"));
    dataRoot = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(IQPresetMgr::instance()->open());
}

// The store is one object for the whole process and its database outlives a run. Anything left
// over would shift the chooser's entries and break the exact list comparisons.
void TestPresetChooser::clearStore()
{
    IQPresetMgr *store = IQPresetMgr::instance();
    for (const QString &name : store->presetNames())
        store->removePreset(name);
}

// Runs before every test and every data row, so each of them starts with no stored presets.
void TestPresetChooser::init()
{
    failOnUnexpectedWarnings();
    clearStore();
}

// Stored presets follow the two fixed entries, newest first. The chooser starts on "Default",
// which cannot be removed, while adding is possible from the start.
void TestPresetChooser::startsOnDefault()
{
    IQPresetMgr::instance()->addPreset("older", IQConvertSettings());
    IQPresetMgr::instance()->addPreset("newer", IQConvertSettings());
    QSettingsFrame frame;
    QCOMPARE(comboItems(combo(frame)), (QStringList{"Custom", "Default", "newer", "older"}));
    QCOMPARE(combo(frame)->currentIndex(), 1);
    QVERIFY(!button(frame, "removePresetButn")->isEnabled());
    QVERIFY(button(frame, "addPresetButn")->isEnabled());
}

// Walks through the three kinds of entry: "Custom" applies nothing, a stored preset applies its
// own values, and "Default" applies fresh settings.
void TestPresetChooser::choosing()
{
    IQConvertSettings stored;
    stored.renamePrefix = "stored_";
    stored.rotation = 2;
    QVERIFY(IQPresetMgr::instance()->addPreset("mine", stored));
    QSettingsFrame frame;
    QSignalSpy spy(&frame, &QSettingsFrame::settingSelected);

    combo(frame)->setCurrentIndex(0); // Custom: nothing to apply
    QCOMPARE(spy.count(), 0);
    QVERIFY(!button(frame, "removePresetButn")->isEnabled());

    // Index 2 is "mine", the only stored preset.
    combo(frame)->setCurrentIndex(2);
    QCOMPARE(spy.count(), 1);
    // takeFirst() also empties the spy, so the next choice is again expected to give a count of 1.
    const auto chosen = spy.takeFirst().at(0).value<IQConvertSettings>();
    QCOMPARE(chosen.renamePrefix, QStringLiteral("stored_"));
    QCOMPARE(chosen.rotation, 2);
    QVERIFY(button(frame, "removePresetButn")->isEnabled());

    combo(frame)->setCurrentIndex(1);
    QCOMPARE(spy.count(), 1);
    // "Default" must undo what "mine" set, so the prefix is expected to be empty again.
    const auto defaults = spy.takeFirst().at(0).value<IQConvertSettings>();
    QVERIFY(defaults.resizeEnabled && defaults.renameEnabled && defaults.rotateEnabled && defaults.borderEnabled
            && defaults.textEnabled && defaults.stampEnabled);
    QCOMPARE(defaults.resizeMode, 0);
    QCOMPARE(defaults.resizeDpi, 96);
    QCOMPARE(defaults.renameStart, 1);
    QCOMPARE(defaults.textPixelSize, 28);
    QCOMPARE(defaults.renamePrefix, QString());
    QVERIFY(!button(frame, "removePresetButn")->isEnabled());

    // An edit elsewhere puts the chooser on Custom without applying anything.
    combo(frame)->setCurrentIndex(2);
    // Going back to "mine" has just emitted a signal; without the clear it would be counted
    // against the reset below.
    spy.clear();
    frame.onCurrentSettingsChanged();
    QCOMPARE(combo(frame)->currentIndex(), 0);
    QVERIFY(!button(frame, "removePresetButn")->isEnabled());
    QCOMPARE(spy.count(), 0);
}

// An empty "stored" means the name is refused and "warning" is the text shown. Names are trimmed
// before they are compared, and case matters: "TAKEN" is new beside "taken". A preset may even be
// called "Custom", which then appears a second time at the end of the list.
void TestPresetChooser::savingChecksTheName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::addColumn<QString>("warning");
    QTest::newRow("trimmed") << "  Trip  " << "Trip" << "";
    QTest::newRow("other-case") << "TAKEN" << "TAKEN" << "";
    QTest::newRow("taken") << "taken" << "" << "A preset with this name already exists.";
    QTest::newRow("taken-after-trim") << " taken " << "" << "A preset with this name already exists.";
    QTest::newRow("blank") << "   " << "" << "Please input preset name.";
    QTest::newRow("called-like-an-entry") << "Custom" << "Custom" << "";
}

// Saves under the typed name and checks the message, the chooser's list and the store together.
void TestPresetChooser::savingChecksTheName()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, warning);
    QVERIFY(IQPresetMgr::instance()->addPreset("taken", IQConvertSettings()));
    IQConvertSettings edited;
    edited.renameSuffix = "_edited";
    QSettingsFrame frame;
    frame.setSettings(&edited);
    QSignalSpy spy(&frame, &QSettingsFrame::settingSelected);
    const QStringList before = comboItems(combo(frame));

    QString shown;
    // The answers are set up before the click, since the checks right after it need the dialogs to
    // be over. A box is expected only where a warning is.
    tqtest::answerInput(typed);
    if (!warning.isEmpty())
        tqtest::answerBox(&shown);
    button(frame, "addPresetButn")->click();

    // An untouched null string equals the empty warning, so this also checks that no message
    // appeared.
    QCOMPARE(shown, warning);
    // Saving selects the new entry but applies nothing, because the settings are already the
    // current ones.
    QCOMPARE(spy.count(), 0);
    if (stored.isEmpty()) {
        QCOMPARE(comboItems(combo(frame)), before);
        QCOMPARE(IQPresetMgr::instance()->presetNames(), QStringList{"taken"});
        return;
    }
    // In an open chooser the new preset is appended at the end, after older ones, and becomes the
    // current entry.
    QCOMPARE(comboItems(combo(frame)), before + QStringList{stored});
    QCOMPARE(combo(frame)->currentIndex(), combo(frame)->count() - 1);
    QVERIFY(button(frame, "removePresetButn")->isEnabled());
    // The suffix proves that the edited record was stored, not the defaults.
    QCOMPARE(IQPresetMgr::instance()->preset(stored, false).settings.renameSuffix, QStringLiteral("_edited"));
}

// A saved preset is last in the chooser that saved it, but a new chooser reads the store and lists
// it first. The second frame plays the restart; the store object stays the same.
void TestPresetChooser::savedPresetIsListedAfterRestart()
{
    QVERIFY(IQPresetMgr::instance()->addPreset("first", IQConvertSettings()));
    IQConvertSettings edited;
    {
        QSettingsFrame frame;
        frame.setSettings(&edited);
        tqtest::answerInput("latest");
        button(frame, "addPresetButn")->click();
        QCOMPARE(comboItems(combo(frame)).last(), QStringLiteral("latest"));
    }
    QSettingsFrame again;
    QCOMPARE(comboItems(combo(again)), (QStringList{"Custom", "Default", "latest", "first"}));
}

// Each name would lead elsewhere, or to no usable file, if it were used as a path. The NUL is
// joined in as a QChar; a path handed on as a C string would end at it, after "stamp".
void TestPresetChooser::unsafeNamesStayInsideTheStore_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent-path") << "../../escaped";
    QTest::newRow("absolute") << "/tmp/tq-escaped";
    QTest::newRow("backslash") << "..\\..\\escaped";
    QTest::newRow("dot-dot") << "..";
    QTest::newRow("sub-folder") << "a/b";
    QTest::newRow("nul") << QStringLiteral("stamp") + QChar(0) + QStringLiteral("/../../escaped");
}

void TestPresetChooser::unsafeNamesStayInsideTheStore()
{
    // A name is saved as typed, with a watermark picture: the picture lands in the store's stamp
    // folder and removing the preset deletes that picture only.
    QFETCH(QString, name);
    IQPresetMgr *store = IQPresetMgr::instance();
    const QString stamps = store->stampFolder();
    // removeRecursively() deletes the folder itself too, so it is made again. The counts below
    // then include only pictures of this test.
    QVERIFY(QDir(stamps).removeRecursively() && QDir().mkpath(stamps));
    QVERIFY(store->addPreset("neighbour", withStamp(Qt::green)));
    // absolutePath() of the data folder is its parent. With the stamp folder directly inside the
    // data folder, "../../escaped" would end up in that parent, so the scan covers it.
    const QStringList outsideBefore = filesBelow(QFileInfo(dataRoot).absolutePath());
    QCOMPARE(filesBelow(stamps).size(), 1);

    IQConvertSettings edited = withStamp(Qt::red);
    QSettingsFrame frame;
    frame.setSettings(&edited);
    tqtest::answerInput(name);
    button(frame, "addPresetButn")->click();

    // The absolute name points outside the scanned folders and needs a check of its own; ".png" is
    // what the store appends to a picture's name.
    QVERIFY(!QFile::exists("/tmp/tq-escaped.png"));
    const QStringList stampFiles = filesBelow(stamps);
    // The neighbour's picture and the new one. The paths are relative to the stamp folder, so a
    // '/' would mean a subfolder and a leading '.' a hidden file.
    QCOMPARE(stampFiles.size(), 2);
    for (const QString &f : stampFiles)
        QVERIFY2(!f.contains('/') && !f.startsWith('.'), qPrintable(f));
    // Only the new picture appeared anywhere under the data folders.
    QStringList outsideAfter = filesBelow(QFileInfo(dataRoot).absolutePath());
    QCOMPARE(outsideAfter.size(), outsideBefore.size() + 1);

    // The preset comes back with its own picture.
    const QString savedName = comboItems(combo(frame)).last();
    const IQPreset back = store->preset(savedName, true);
    QCOMPARE(back.settings.stampImage.pixelColor(0, 0), QColor(Qt::red));

    // Removing asks first, and Yes is the answer that goes through with it.
    tqtest::answerBox(nullptr, QMessageBox::Yes);
    button(frame, "removePresetButn")->click();
    QCOMPARE(combo(frame)->currentIndex(), 0);
    QCOMPARE(filesBelow(stamps).size(), 1);
    QCOMPARE(store->preset("neighbour", true).settings.stampImage.pixelColor(0, 0), QColor(Qt::green));
    // The full lists are equal, so removal took away exactly the file that saving had added and
    // the neighbour's green picture is still there.
    QCOMPARE(filesBelow(QFileInfo(dataRoot).absolutePath()), outsideBefore);
}

// Removes a chosen preset, first answering No, then Yes. The settings being edited must not change
// either way.
void TestPresetChooser::removingReturnsToCustom()
{
    QVERIFY(IQPresetMgr::instance()->addPreset("gone", IQConvertSettings()));
    QVERIFY(IQPresetMgr::instance()->addPreset("kept", IQConvertSettings()));
    IQConvertSettings edited;
    edited.renamePrefix = "edited_";
    QSettingsFrame frame;
    frame.setSettings(&edited);
    QSignalSpy spy(&frame, &QSettingsFrame::settingSelected);
    combo(frame)->setCurrentText("gone");
    // Choosing "gone" emitted a signal that is not under test here.
    spy.clear();

    // Answered No: nothing happens.
    tqtest::answerBox(nullptr, QMessageBox::No);
    button(frame, "removePresetButn")->click();
    QCOMPARE(combo(frame)->currentText(), QStringLiteral("gone"));

    tqtest::answerBox(nullptr, QMessageBox::Yes);
    button(frame, "removePresetButn")->click();
    QCOMPARE(comboItems(combo(frame)), (QStringList{"Custom", "Default", "kept"}));
    QCOMPARE(combo(frame)->currentIndex(), 0);
    QVERIFY(!button(frame, "removePresetButn")->isEnabled());
    QCOMPARE(IQPresetMgr::instance()->presetNames(), QStringList{"kept"});
    // The move to "Custom" after a removal applies nothing, so the user's prefix survives.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(edited.renamePrefix, QStringLiteral("edited_"));
}

void TestPresetChooser::pictureNotStoredWarns()
{
    // A file stands where the stamp folder was: the add fails, says why, and lists nothing new.
    IQPresetMgr *store = IQPresetMgr::instance();
    const QString stamps = store->stampFolder();
    QVERIFY(QDir(stamps).removeRecursively());
    QFile blocker(stamps);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Runs when a check fails and returns early, too. Later tests share this store and need its
    // stamp folder back; the folder is made only once the blocking file is gone.
    auto restore = qScopeGuard([&] { QFile::remove(stamps) && QDir().mkpath(stamps); });
    IQConvertSettings edited = withStamp(Qt::red);
    QSettingsFrame frame;
    frame.setSettings(&edited);
    const QStringList before = comboItems(combo(frame));
    QString shown;
    tqtest::answerInput("Night");
    // Two dialogs follow each other, the name prompt and then the message, so both answers are
    // prepared.
    tqtest::answerBox(&shown);
    // Unexpected warnings fail a test, so this one is announced. It also has to arrive: an
    // announced message that never comes is a failure as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^preset not saved: \"Night\" .+"));
    button(frame, "addPresetButn")->click();
    // The fixed part is 31 characters long, so a longer text means a reason follows it.
    QVERIFY2(shown.startsWith("The preset could not be saved: ") && shown.size() > 31, qPrintable(shown));
    QCOMPARE(comboItems(combo(frame)), before);
    QVERIFY(store->presetNames().isEmpty());
}

void TestPresetChooser::unreadableStoreWarns()
{
    // A store over a database that is no database: the chooser says so once shown, and an add
    // tells why it failed instead of doing nothing.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    // instance() makes a new store after the old one is deleted. That is how the chooser gets a
    // store that opens under the changed data home.
    delete IQPresetMgr::instance();
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    // Worked out after the variable changed, since writableLocation() reads it at each call.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(folder));
    QFile db(folder + "/settings_v1.database");
    // 4096 bytes of 'x' lack the header every SQLite file begins with, so the file can be opened
    // but not read as a database.
    QVERIFY(db.open(QIODevice::WriteOnly) && db.write(QByteArray(4096, 'x')) == 4096);
    db.close();
    // The steps keep this order: drop the store of the temporary home, put the variable back, then
    // open a new store there. The guard is declared after home and so runs before that folder is
    // deleted.
    auto restore = qScopeGuard([&] {
        delete IQPresetMgr::instance();
        qputenv("XDG_DATA_HOME", oldHome);
        IQPresetMgr::instance()->open();
    });

    QString shown;
    tqtest::answerBox(&shown);
    IQConvertSettings edited;
    // Announced before the frame is built, because its constructor already reads the presets.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^presets not read: .+"));
    QSettingsFrame frame;
    frame.setSettings(&edited);
    QCOMPARE(comboItems(combo(frame)), (QStringList{"Custom", "Default"}));
    // No call here waits for the box, so QTRY_ keeps processing events until its text has arrived.
    // The fixed part has 38 characters; a size above 39 means a reason follows.
    QTRY_VERIFY2(shown.startsWith("The stored presets could not be read: ") && shown.size() > 39, qPrintable(shown));

    // Emptied so that the next check cannot see the text of the first box.
    shown.clear();
    tqtest::answerInput("Night");
    tqtest::answerBox(&shown);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^preset not saved: \"Night\" .+"));
    button(frame, "addPresetButn")->click();
    QVERIFY2(shown.startsWith("The preset could not be saved: ") && shown.size() > 31, qPrintable(shown));
    QCOMPARE(comboItems(combo(frame)), (QStringList{"Custom", "Default"}));
}

QTEST_MAIN(TestPresetChooser)
#include "tst_presetchooser.moc"
