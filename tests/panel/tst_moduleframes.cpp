// The module option frames: each user edit writes its field and announces its module once,
// refreshing from a record echoes nothing, and switched-off modules leave the documented inputs usable.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "browse/IQBorderFrame.h"
#include "browse/IQImageStampFrame.h"
#include "browse/IQRenameFrame.h"
#include "browse/IQResizeFrame.h"
#include "browse/IQRotateFrame.h"
#include "browse/IQTextFrame.h"
#include "core/store/IQAppSettings.h"
#include "tests/panel/SettingsFields.h"
#include "tests/common/FailOnWarnings.h"

namespace {

// One frame of each kind behind one interface; the frames' setSettings are not virtual.
struct Frame {
    // Owns the frame. The two functions below hold a raw pointer to the same object, so they may
    // only be called while this pointer is alive.
    std::unique_ptr<IQBatchModuleFrame> widget;
    // Attaches a record by address. The tests read the caller's record after each edit, so the
    // record has to outlive the frame.
    std::function<void(IQConvertSettings *)> setSettings;
    std::function<void(bool)> setModuleEnabled;
};

// Builds a T and keeps its concrete type inside the two lambdas, so each call reaches T's own
// setSettings and setModuleEnabled although the widget is stored as a base pointer.
template<typename T>
Frame makeFrameOf()
{
    // The typed pointer is taken first because the unique_ptr on the next line knows only the base
    // class. Deleting through that base works since QWidget's destructor is virtual.
    auto *f = new T;
    return {std::unique_ptr<IQBatchModuleFrame>(f), [f](IQConvertSettings *s) { f->setSettings(s); },
            [f](bool on) { f->setModuleEnabled(on); }};
}

// Turns the kind named in a data row into a frame. The kinds are matched exactly and in lower
// case.
Frame makeFrame(const QString &kind)
{
    if (kind == "resize")
        return makeFrameOf<IQResizeFrame>();
    if (kind == "rename")
        return makeFrameOf<IQRenameFrame>();
    if (kind == "rotate")
        return makeFrameOf<IQRotateFrame>();
    if (kind == "border")
        return makeFrameOf<IQBorderFrame>();
    if (kind == "text")
        return makeFrameOf<IQTextFrame>();
    // The data rows call this kind "image". It is also the result for every string not matched
    // above, so a mistyped kind gives a stamp frame rather than an error.
    return makeFrameOf<IQImageStampFrame>();
}

// Finds a descendant by object name and class, at any depth. Callers use the result without a null
// check, because a missing control never gets back to them.
template<typename T>
T *child(QWidget *frame, const char *name)
{
    T *w = frame->findChild<T *>(QLatin1String(name));
    // A control that was renamed, or that has another class than T, ends here. qFatal aborts the
    // whole test program, not just the current row.
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Gives the widget that should receive the keys. An editable combo box is replaced by its inner
// line edit, which "retype" can then select; a combo without one, and every other widget, is
// returned as it is.
QWidget *textTarget(QWidget *w)
{
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
        return combo->lineEdit();
    return w;
}

// Plays one user action on a control: "type:<keys>", "retype:<keys>" (select all first), "click",
// "index:<n>", "up", "slide:<n>", "red" (the colour widget's red field to 255), "nextfont".
void act(QWidget *w, const QString &action)
{
    // Takes everything after the first colon, so later colons belong to the keys: "type:<:x|"
    // gives "<:x|". An action without a colon gives an empty string.
    const QString arg = action.section(QLatin1Char(':'), 1);
    if (action.startsWith("type:")) {
        // Sends one key event per character, so validators and change handlers run after each one.
        // The signal counts in the data rows depend on that.
        QTest::keyClicks(textTarget(w), arg);
    } else if (action.startsWith("retype:")) {
        // With the old content selected, the first key replaces it instead of adding to it:
        // "retype:72" over 96 ends as 72. The selecting has to come before the keys.
        QWidget *target = textTarget(w);
        if (auto *edit = qobject_cast<QLineEdit *>(target))
            edit->selectAll();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(target))
            spin->selectAll();
        QTest::keyClicks(target, arg);
    } else if (action == "click") {
        // The casts in this and the following branches are used unchecked, so a row must pair an
        // action with a fitting control. click() does nothing on a disabled button.
        qobject_cast<QAbstractButton *>(w)->click();
    } else if (action.startsWith("index:")) {
        // A combo box reports a change only if the index differs from the current one, so a row
        // that expects a signal has to pick another entry.
        qobject_cast<QComboBox *>(w)->setCurrentIndex(arg.toInt());
    } else if (action == "up") {
        QTest::keyClick(w, Qt::Key_Up);
    } else if (action.startsWith("slide:")) {
        // The plain slider operation, as a drag does it: one signal per actual change.
        static_cast<QAbstractSlider *>(qobject_cast<QSlider *>(w))->setValue(arg.toInt());
    } else if (action == "red") {
        // Changes one channel and leaves green, blue and opacity to the colour widget. The spin
        // box reports nothing if it already shows 255.
        child<QSpinBox>(w, "rSpinBox")->setValue(255);
    } else if (action == "nextfont") {
        // Moves one entry on and wraps from the last to the first, so it works wherever the
        // current font stands in the list. With a single font the index stays and no signal
        // follows.
        auto *combo = qobject_cast<QFontComboBox *>(w);
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    }
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row with a fresh record and frame.
class TestModuleFrames : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so the setting
    // is renewed every time. A test that provokes a warning on purpose must announce it first, as
    // stampLoadAndRemove does.
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void editAnnouncesItsModule_data();
    void editAnnouncesItsModule();
    void refreshEchoesNothing_data();
    void refreshEchoesNothing();
    void resizeModes();
    void rotateSettingsShown();
    void textSettingsShown();
    void moduleSwitchedOff_data();
    void moduleSwitchedOff();
    void stampScaleModesKeepTheirPercent();
    void stampLoadAndRemove();
    void textKeepsLast256Lines();
};

void TestModuleFrames::initTestCase()
{
    // Runs once, ahead of every test. The signal spies keep arguments as QVariant and the tests
    // read the module type back out of them, so the types are registered before the first spy
    // exists.
    IQConvertSettings::registerMetaTypes();
    // Qt derives settings and data locations from the application name, so it is set before a
    // frame or IQAppSettings is used.
    QCoreApplication::setApplicationName(QStringLiteral("tq-moduleframes"));
}

void TestModuleFrames::editAnnouncesItsModule_data()
{
    // The values in each row must follow the order and the exact types of these columns, and
    // QFETCH finds them by name.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("prepare"); // field=value set in the record before it is attached
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    // The exact number of settingsChanged signals the action causes, so a missing signal fails a
    // row just as a surplus one does.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("module");
    // An empty name skips the value check, leaving only the signals to be tested.
    QTest::addColumn<QString>("field");
    // The type stored here selects the comparison: double by tolerance, QColor by its RGBA value,
    // the rest as text.
    QTest::addColumn<QVariant>("expected");

    // The module column is an int, so the enum values are converted here and turned back in the
    // test.
    const int resize = ConvertModule::Resize, rename = ConvertModule::Rename, rotate = ConvertModule::Rotate,
              flip = ConvertModule::Flip, border = ConvertModule::Border, text = ConvertModule::Text,
              stamp = ConvertModule::ImageStamp;
    // One signal per keystroke that reaches the record; intermediate text below a validator's
    // bottom still counts, refused keys do not.
    QTest::newRow("resize/width") << "resize" << "" << "widthEdit" << "type:640" << 3 << resize << "resizeWidth" << QVariant(640);
    QTest::newRow("resize/width-intermediate") << "resize" << "" << "widthEdit" << "type:5" << 1 << resize << "resizeWidth" << QVariant(5);
    // Both letters are refused, so the field keeps the 0 it started with.
    QTest::newRow("resize/letters-refused") << "resize" << "" << "widthEdit" << "type:ab" << 0 << resize << "resizeWidth" << QVariant(0);
    // The first row of the frame is shared between modes. With resizeMode 1 the same widthEdit
    // writes resizeHeight, and with mode 2 in the next row it writes resizePercentage.
    QTest::newRow("resize/first-row-by-height") << "resize" << "resizeMode=1" << "widthEdit" << "type:7" << 1 << resize << "resizeHeight" << QVariant(7);
    QTest::newRow("resize/first-row-percentage") << "resize" << "resizeMode=2" << "widthEdit" << "type:50" << 2 << resize << "resizePercentage" << QVariant(50);
    QTest::newRow("resize/height-free") << "resize" << "resizeMode=3" << "heightEdit" << "type:480" << 3 << resize << "resizeHeight" << QVariant(480);
    // The resolution is written to the record but not announced: the field becomes 72 while the
    // count stays 0.
    QTest::newRow("resize/resolution-silent") << "resize" << "" << "resolutionEdit" << "retype:72" << 0 << resize << "resizeDpi" << QVariant(72);
    QTest::newRow("resize/enlarge") << "resize" << "" << "enlargeCheck" << "click" << 1 << resize << "enlargeSmall" << QVariant(true);
    // A mode change alone writes the mode silently. The signal resizeModes sees on a mode change
    // goes with a filled edit being emptied, and here the edit is empty already.
    QTest::newRow("resize/mode-with-empty-edit") << "resize" << "" << "modeComboBox" << "index:2" << 0 << resize << "resizeMode" << QVariant(2);

    QTest::newRow("rename/prefix") << "rename" << "" << "prefixEdit" << "type:a_" << 2 << rename << "renamePrefix" << QVariant("a_");
    // Three keys are sent and the slash is dropped, which leaves "ab" and two signals.
    QTest::newRow("rename/prefix-slash-refused") << "rename" << "" << "prefixEdit" << "type:a/b" << 2 << rename << "renamePrefix" << QVariant("ab");
    QTest::newRow("rename/suffix-colon-refused") << "rename" << "" << "suffixEdit" << "type:<:x|" << 1 << rename << "renameSuffix" << QVariant("x");
    QTest::newRow("rename/new-name") << "rename" << "" << "newNameEdit" << "type:Trip" << 4 << rename << "renameNewName" << QVariant("Trip");
    // After C++ escaping the keys are a backslash, an asterisk, a question mark and a double
    // quote. All four are refused, so nothing is announced and the name stays empty.
    QTest::newRow("rename/new-name-backslash-refused") << "rename" << "" << "newNameEdit" << "type:\\*?\"" << 0 << rename << "renameNewName" << QVariant("");
    // Forty keys are sent. The first 32 each give a signal, and the remaining eight change
    // nothing.
    QTest::newRow("rename/prefix-32-chars") << "rename" << "" << "prefixEdit" << "type:" + QString(40, 'p') << 32 << rename << "renamePrefix" << QVariant(QString(32, 'p'));
    QTest::newRow("rename/start-step") << "rename" << "" << "startSpinBox" << "up" << 1 << rename << "renameStart" << QVariant(2);
    QTest::newRow("rename/start-stops-at-99") << "rename" << "renameStart=99" << "startSpinBox" << "up" << 0 << rename << "renameStart" << QVariant(99);

    // The stored code is one less than the number in the button's name: radioButton_3 writes 2 and
    // radioButton_4 writes 3.
    QTest::newRow("rotate/right") << "rotate" << "" << "radioButton_3" << "click" << 1 << rotate << "rotation" << QVariant(2);
    QTest::newRow("rotate/180") << "rotate" << "" << "radioButton_4" << "click" << 1 << rotate << "rotation" << QVariant(3);
    // This button is already checked for the default rotation 0, and clicking a checked radio
    // button does not change it, so nothing is announced.
    QTest::newRow("rotate/same-again") << "rotate" << "" << "radioButton_1" << "click" << 0 << rotate << "rotation" << QVariant(0);
    // The flip boxes sit in the rotate frame but announce the Flip module, so a listener must not
    // derive the module from the frame.
    QTest::newRow("rotate/flip-h") << "rotate" << "" << "filpHChckBox" << "click" << 1 << flip << "flipHorizontal" << QVariant(true);
    QTest::newRow("rotate/flip-v") << "rotate" << "" << "filpVChckBox" << "click" << 1 << flip << "flipVertical" << QVariant(true);

    QTest::newRow("border/width") << "border" << "" << "widthSpinBox" << "up" << 1 << border << "borderWidth" << QVariant(1);
    QTest::newRow("border/opacity") << "border" << "" << "opacitySlider" << "slide:100" << 1 << border << "borderAlpha" << QVariant(100);
    // Only red is edited. The opacity of 100 prepared in the record has to survive, although
    // colour and opacity are set by different controls.
    QTest::newRow("border/colour-keeps-opacity") << "border" << "borderAlpha=100" << "colorWidget" << "red" << 1 << border << "borderColor" << QVariant(QColor(255, 0, 0, 100));
    // At opacity 0 the colour channels must still be stored. Otherwise the chosen red would be
    // lost once the opacity is raised again.
    QTest::newRow("border/colour-after-alpha-0") << "border" << "borderAlpha=0" << "colorWidget" << "red" << 1 << border << "borderColor" << QVariant(QColor(255, 0, 0, 0));

    QTest::newRow("text/text") << "text" << "" << "plainTextEdit" << "type:Hi" << 2 << text << "text" << QVariant("Hi");
    QTest::newRow("text/style") << "text" << "" << "styleComboBox" << "index:1" << 1 << text << "textStyle" << QVariant(1);
    QTest::newRow("text/size-mode") << "text" << "" << "sizeComboBox" << "index:1" << 1 << text << "textSizeMode" << QVariant(1);
    // Each key counts: "4" is stored as 9, as the next row shows, and "48" then as 48, which makes
    // two signals.
    QTest::newRow("text/size-4-then-8") << "text" << "textSizeMode=1" << "fontSizeComboBox" << "retype:48" << 2 << text << "textPixelSize" << QVariant(48);
    QTest::newRow("text/size-4-alone") << "text" << "textSizeMode=1" << "fontSizeComboBox" << "retype:4" << 1 << text << "textPixelSize" << QVariant(9);
    // The lower bound of 9 holds for an entry picked from the list as well as for typed text.
    QTest::newRow("text/listed-size-below-9") << "text" << "textSizeMode=1" << "fontSizeComboBox" << "index:0" << 1 << text << "textPixelSize" << QVariant(9);
    // The spin box shows percent and the record stores a fraction, so 15 becomes 0.15. Two keys
    // give one signal, so the lone "1" on the way is not announced.
    QTest::newRow("text/scale-between-steps") << "text" << "" << "textScaleSpinBox" << "retype:15" << 1 << text << "textScale" << QVariant(0.15);
    QTest::newRow("text/scale-step") << "text" << "" << "textScaleSpinBox" << "up" << 1 << text << "textScale" << QVariant(0.2);
    QTest::newRow("text/angle") << "text" << "" << "angelSlider" << "slide:45" << 1 << text << "textAngle" << QVariant(45);
    QTest::newRow("text/position") << "text" << "" << "positionComboBox" << "index:7" << 1 << text << "textPosition" << QVariant(7);
    QTest::newRow("text/x") << "text" << "" << "xSpinBox" << "up" << 1 << text << "textX" << QVariant(1);
    QTest::newRow("text/y") << "text" << "" << "ySpinBox" << "up" << 1 << text << "textY" << QVariant(1);
    QTest::newRow("text/opacity") << "text" << "" << "opacitySlider" << "slide:128" << 1 << text << "textAlpha" << QVariant(128);
    QTest::newRow("text/colour-keeps-opacity") << "text" << "textAlpha=128" << "colorWidget" << "red" << 1 << text << "textColor" << QVariant(QColor(255, 0, 0, 128));
    // Which family comes next depends on the fonts installed, so no field is compared here, only
    // the signal and its module.
    QTest::newRow("text/font") << "text" << "" << "fontComboBox" << "nextfont" << 1 << text << "" << QVariant();

    QTest::newRow("image/opacity") << "image" << "" << "opacitySlider" << "slide:100" << 1 << stamp << "stampOpacity" << QVariant(100);
    QTest::newRow("image/angle") << "image" << "" << "angelSlider" << "slide:30" << 1 << stamp << "stampAngle" << QVariant(30);
    QTest::newRow("image/position") << "image" << "" << "positionComboBox" << "index:3" << 1 << stamp << "stampPosition" << QVariant(3);
    QTest::newRow("image/x") << "image" << "" << "xSpinBox" << "up" << 1 << stamp << "stampX" << QVariant(1);
    QTest::newRow("image/y") << "image" << "" << "ySpinBox" << "up" << 1 << stamp << "stampY" << QVariant(1);
    // One spin box serves two fields. In the default mode it writes stampScalePercent, and with
    // stampScaleMode 2, as in the next row, stampSelfPercent.
    QTest::newRow("image/scale-of-width") << "image" << "" << "scaleSpinBox" << "retype:30" << 1 << stamp << "stampScalePercent" << QVariant(30);
    QTest::newRow("image/scale-of-stamp") << "image" << "stampScaleMode=2" << "scaleSpinBox" << "retype:20" << 1 << stamp << "stampSelfPercent" << QVariant(20);
    QTest::newRow("image/scale-mode") << "image" << "" << "scaleModeComboBox" << "index:1" << 1 << stamp << "stampScaleMode" << QVariant(1);
    // The record starts with a picture because the remove button is disabled without one. The
    // expected false says that no picture is left.
    QTest::newRow("image/remove") << "image" << "stampImage=1" << "removeButn" << "click" << 1 << stamp << "stampImage" << QVariant(false);
}

void TestModuleFrames::editAnnouncesItsModule()
{
    QFETCH(QString, frame);
    QFETCH(QString, prepare);
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(int, count);
    QFETCH(int, module);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    // Declared before the frame, so it is destroyed after it and the frame never holds a dangling
    // record.
    IQConvertSettings s;
    // The prepared value goes in before the record is attached, so the frame loads it like any
    // stored setting. The name is the part before the first equals sign, the value all that
    // follows.
    if (!prepare.isEmpty())
        tqtest::setField(s, prepare.section('=', 0, 0), prepare.section('=', 1));
    Frame f = makeFrame(frame);
    f.setSettings(&s);
    f.widget->show();
    // Created after attaching and showing, so that only signals from the user action are counted.
    QSignalSpy spy(f.widget.get(), &IQBatchModuleFrame::settingsChanged);

    act(child<QWidget>(f.widget.get(), qPrintable(control)), action);

    // The signals arrive directly while act() runs, so the count is final here without waiting.
    QCOMPARE(spy.count(), count);
    // Checks every signal, not just the last. In rows that expect none the loop has nothing to do,
    // and the module column has no effect.
    for (const auto &args : spy)
        QCOMPARE(args.at(0).value<ConvertModule::ModuleType>(), ConvertModule::ModuleType(module));
    if (field.isEmpty())
        return;
    // Reads from the record rather than from the widget, which proves that the edit was really
    // written through.
    const QVariant got = tqtest::field(s, field);
    // Fractions such as 0.15 have no exact binary form, so they are compared with a tolerance. The
    // text comparison further down lets an int, a bool or a string match without equal variant
    // types.
    if (expected.typeId() == QMetaType::Double)
        QVERIFY2(qFuzzyCompare(got.toDouble(), expected.toDouble()), qPrintable(got.toString()));
    else if (expected.typeId() == QMetaType::QColor)
        QCOMPARE(got.value<QColor>().rgba(), expected.value<QColor>().rgba());
    else
        QCOMPARE(got.toString(), expected.toString());
}

void TestModuleFrames::refreshEchoesNothing_data()
{
    // The kind also serves as the row name, so a failing row tells which frame echoed.
    QTest::addColumn<QString>("frame");
    for (const char *kind : {"resize", "rename", "rotate", "border", "text", "image"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestModuleFrames::refreshEchoesNothing()
{
    // A record unlike the defaults in every block, attached twice: nothing is written back either.
    QFETCH(QString, frame);
    // The whole record is filled whichever frame is tested, so a frame that writes into another
    // module's fields would show up too.
    IQConvertSettings s;
    s.resizeMode = 3;
    s.resizeDpi = 72;
    s.enlargeSmall = true;
    s.renamePrefix = "p_";
    s.renameNewName = "New";
    s.renameStart = 7;
    s.rotation = 3;
    s.flipHorizontal = s.flipVertical = true;
    s.borderWidth = 12;
    s.borderColor = QColor(10, 20, 30, 40);
    s.text = "stamp";
    // Opacity 0 together with a colour other than black: showing it must not reduce the stored
    // colour to plain transparent.
    s.textColor = QColor(1, 2, 3, 0);
    s.textSizeMode = 1;
    s.textPixelSize = 77;
    s.textScale = 0.3;
    s.textAngle = 15;
    s.textPosition = 7;
    s.textX = 11;
    s.textY = 12;
    s.stampOpacity = 99;
    s.stampScaleMode = 2;
    s.stampAngle = 33;
    s.stampPosition = 5;
    tqtest::setField(s, "stampImage", "1");
    // Copied after the last assignment and before the frame exists, so it holds exactly what the
    // frame is given.
    const IQConvertSettings before = s;

    Frame f = makeFrame(frame);
    // Here the spy comes before setSettings, because loading the record is itself the step that
    // must stay silent.
    QSignalSpy spy(f.widget.get(), &IQBatchModuleFrame::settingsChanged);
    f.setSettings(&s);
    // The first call moves the controls from their initial values to the record's, and the second
    // meets controls that already show them. Both cases have to stay silent.
    f.setSettings(&s);
    QCOMPARE(spy.count(), 0);
    for (const char *name : {"resizeMode", "resizeWidth", "resizeDpi", "renamePrefix", "renameNewName", "renameStart",
                             "rotation", "flipVertical", "borderWidth", "borderColor", "text", "textColor",
                             "textPixelSize", "textScale", "textAngle", "textX", "stampOpacity", "stampSelfPercent",
                             "stampAngle", "stampImage"})
        QCOMPARE(tqtest::field(s, name), tqtest::field(before, name));
}

void TestModuleFrames::resizeModes()
{
    IQConvertSettings s;
    IQResizeFrame frame;
    // isVisible() is false for every child of a window that is not shown, so the visibility checks
    // below would mean nothing without this.
    frame.show();
    QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
    frame.setSettings(&s);
    auto *mode = child<QComboBox>(&frame, "modeComboBox");
    auto *width = child<QLineEdit>(&frame, "widthEdit");
    auto *heightEdit = child<QLineEdit>(&frame, "heightEdit");
    auto *enlarge = child<QAbstractButton>(&frame, "enlargeCheck");
    auto *firstLabel = child<QLabel>(&frame, "widthDescLabel");
    auto *unit = child<QLabel>(&frame, "widthPixelLabel");

    // The default record: by width, empty width, resolution 96, no height row, enlarge offered and off.
    QCOMPARE(mode->currentText(), QStringLiteral("IDS_BY_WIDTH"));
    // A stored width of 0 is shown as an empty edit, not as the digit 0.
    QCOMPARE(width->text(), QString());
    QCOMPARE(firstLabel->text(), QStringLiteral("IDS_WIDTH"));
    QCOMPARE(unit->text(), QStringLiteral("IDS_PIXEL"));
    QCOMPARE(child<QLineEdit>(&frame, "resolutionEdit")->text(), QStringLiteral("96"));
    QVERIFY(!heightEdit->isVisible());
    QVERIFY(enlarge->isVisible() && !enlarge->isChecked());
    QVERIFY(width->isEnabled() && mode->isEnabled() && enlarge->isEnabled());
    QCOMPARE(spy.count(), 0);

    // Percentage over a filled edit: the new mode's field is reset and announced once.
    QTest::keyClicks(width, "800");
    QCOMPARE(s.resizeWidth, 800);
    // Planted directly in the record, behind the frame's back, so that the reset to 0 below can be
    // told from a field that was never set.
    s.resizePercentage = 55;
    // Drops the three signals from typing 800, so the count below belongs to the mode change
    // alone.
    spy.clear();
    mode->setCurrentIndex(2);
    QCOMPARE(s.resizeMode, 2);
    QCOMPARE(s.resizePercentage, 0);
    // Emptying the edit must act on the new mode's field. If it were still tied to the old mode,
    // the width would be wiped instead of the percentage.
    QCOMPARE(s.resizeWidth, 800);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(width->text(), QString());
    QCOMPARE(firstLabel->text(), QStringLiteral("IDS_PERCENTAGE"));
    QCOMPARE(unit->text(), QStringLiteral("%"));
    QVERIFY(!heightEdit->isVisible());
    QVERIFY(!enlarge->isVisible());

    // Free: both rows, each edit writes its own field.
    mode->setCurrentIndex(3);
    QVERIFY(heightEdit->isVisible() && enlarge->isVisible());
    QCOMPARE(firstLabel->text(), QStringLiteral("IDS_WIDTH"));
    // Typed without selecting first, so the result 640 also depends on the edit being empty after
    // the change to free mode.
    QTest::keyClicks(width, "640");
    QTest::keyClicks(heightEdit, "480");
    QCOMPARE(s.resizeWidth, 640);
    QCOMPARE(s.resizeHeight, 480);

    // Switched off: the five inputs disabled, values untouched.
    frame.setModuleEnabled(false);
    for (const char *name : {"widthEdit", "heightEdit", "resolutionEdit", "modeComboBox", "enlargeCheck"})
        QVERIFY2(!child<QWidget>(&frame, name)->isEnabled(), name);
    // Disabling must not clear the edits, or switching a module off and on would lose what was
    // entered.
    QCOMPARE(width->text(), QStringLiteral("640"));
}

void TestModuleFrames::rotateSettingsShown()
{
    IQConvertSettings s;
    s.rotation = 3;
    s.flipHorizontal = s.flipVertical = true;
    IQRotateFrame frame;
    QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
    frame.setSettings(&s);
    // The stored 3 belongs to the fourth button. Checking the first one as well shows that the
    // default choice was given up.
    QVERIFY(child<QAbstractButton>(&frame, "radioButton_4")->isChecked());
    QVERIFY(!child<QAbstractButton>(&frame, "radioButton_1")->isChecked());
    QVERIFY(child<QAbstractButton>(&frame, "filpHChckBox")->isChecked());
    QVERIFY(child<QAbstractButton>(&frame, "filpVChckBox")->isChecked());
    // An unknown code leaves the buttons as they are.
    s.rotation = 9;
    frame.setSettings(&s);
    QVERIFY(child<QAbstractButton>(&frame, "radioButton_4")->isChecked());
    // Covers both setSettings calls, the one with the unknown code included.
    QCOMPARE(spy.count(), 0);
}

void TestModuleFrames::textSettingsShown()
{
    IQConvertSettings s;
    // Position 7 is the custom place, the one that brings up the X/Y row. Position 2, used further
    // down, hides it again.
    s.textPosition = 7;
    s.textX = 120;
    s.textY = 80;
    s.textScale = 0.3;
    s.textColor = QColor(9, 9, 9, 0);
    IQTextFrame frame;
    frame.show();
    frame.setSettings(&s);
    QVERIFY(child<QWidget>(&frame, "positionWidget")->isVisible());
    QCOMPARE(child<QSpinBox>(&frame, "xSpinBox")->value(), 120);
    QCOMPARE(child<QSpinBox>(&frame, "ySpinBox")->value(), 80);
    // The fraction 0.3 appears as 30 percent, the reverse of what editAnnouncesItsModule checks
    // for typing.
    QCOMPARE(child<QSpinBox>(&frame, "textScaleSpinBox")->value(), 30);
    QCOMPARE(child<QSlider>(&frame, "opacitySlider")->value(), 0);
    QCOMPARE(child<QLabel>(&frame, "opacityValueLabel")->text(), QStringLiteral("0"));
    QCOMPARE(child<QFontComboBox>(&frame, "fontComboBox")->currentFont().family(), s.textFont.family());
    // Size mode 0 shows the share of the width, mode 1 the pixel size.
    QVERIFY(child<QWidget>(&frame, "fontWidget")->isVisible());
    QVERIFY(!child<QWidget>(&frame, "fontSizeComboBox")->isVisible());

    s.textPosition = 2;
    s.textSizeMode = 1;
    // The same frame gets the changed record again, so rows that were visible have to be hidden,
    // not merely left in their first state.
    frame.setSettings(&s);
    QVERIFY(!child<QWidget>(&frame, "positionWidget")->isVisible());
    QVERIFY(!child<QWidget>(&frame, "fontWidget")->isVisible());
    QVERIFY(child<QWidget>(&frame, "fontSizeComboBox")->isVisible());

    // Choosing the custom place from the list shows the X/Y row.
    child<QComboBox>(&frame, "positionComboBox")->setCurrentIndex(7);
    QVERIFY(child<QWidget>(&frame, "positionWidget")->isVisible());
}

void TestModuleFrames::moduleSwitchedOff_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QString>("stillUsable"); // written and announced with the module off
    QTest::addColumn<QString>("action");
    // An empty stillUsable ends the test after the disabled checks, and the action is then not
    // used.
    QTest::newRow("rename") << "rename" << QStringList{"prefixEdit", "suffixEdit", "newNameEdit", "startSpinBox"} << "" << "";
    QTest::newRow("rotate") << "rotate"
                            << QStringList{"radioButton_1", "radioButton_2", "radioButton_3", "radioButton_4",
                                           "filpHChckBox", "filpVChckBox"}
                            << "" << "";
    QTest::newRow("border") << "border" << QStringList{"colorWidget", "widthSpinBox"} << "opacitySlider" << "slide:7";
    QTest::newRow("text") << "text"
                          << QStringList{"plainTextEdit", "styleComboBox", "fontComboBox", "colorWidget", "sizeComboBox",
                                         "fontSizeComboBox", "angelSlider", "positionComboBox", "xSpinBox", "ySpinBox"}
                          << "opacitySlider" << "slide:7";
    // A row has room for one usable control, so the second one of the text frame gets a row of its
    // own, with an empty disabled list.
    QTest::newRow("text-scale") << "text" << QStringList{} << "textScaleSpinBox" << "up";
    QTest::newRow("image") << "image"
                           << QStringList{"selectButn", "removeButn", "opacitySlider", "scaleModeComboBox", "angelSlider",
                                          "positionComboBox", "xSpinBox", "ySpinBox"}
                           << "scaleSpinBox" << "up";
}

void TestModuleFrames::moduleSwitchedOff()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, disabled);
    QFETCH(QString, stillUsable);
    QFETCH(QString, action);
    IQConvertSettings s;
    // Gives the stamp frame a picture. Without one its remove button would be disabled anyway, and
    // the check on it would prove nothing about the module switch.
    tqtest::setField(s, "stampImage", "1");
    Frame f = makeFrame(frame);
    f.setSettings(&s);
    // Switched off after the record is attached, so the controls are already filled when they are
    // disabled.
    f.setModuleEnabled(false);
    for (const QString &name : disabled)
        QVERIFY2(!child<QWidget>(f.widget.get(), qPrintable(name))->isEnabled(), qPrintable(name));
    if (stillUsable.isEmpty())
        return;
    QWidget *w = child<QWidget>(f.widget.get(), qPrintable(stillUsable));
    QVERIFY(w->isEnabled());
    // Created after the switch, so just the edit made with the module off is counted.
    QSignalSpy spy(f.widget.get(), &IQBatchModuleFrame::settingsChanged);
    act(w, action);
    QCOMPARE(spy.count(), 1);
}

void TestModuleFrames::stampScaleModesKeepTheirPercent()
{
    IQConvertSettings s;
    IQImageStampFrame frame;
    frame.setSettings(&s);
    auto *spin = child<QSpinBox>(&frame, "scaleSpinBox");
    auto *mode = child<QComboBox>(&frame, "scaleModeComboBox");
    // Stored as stampScalePercent, since the record is still in its default mode. It comes before
    // the spy, so it is not counted.
    spin->setValue(30);
    QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);
    mode->setCurrentIndex(2);
    // The spin box now shows stampSelfPercent, whose default is 50, instead of the 30 entered for
    // the other mode.
    QCOMPARE(spin->value(), 50);
    QCOMPARE(s.stampScalePercent, 30); // showing the other percentage writes nothing back
    // The single signal is for the mode. The jump of the spin box from 30 to 50 is not announced
    // as an edit.
    QCOMPARE(spy.count(), 1);
    spin->setValue(20);
    // Going back proves that the two percentages are kept apart: 20 went to one field while 30
    // waited in the other.
    mode->setCurrentIndex(0);
    QCOMPARE(spin->value(), 30);
    QCOMPARE(s.stampSelfPercent, 20);
    QCOMPARE(s.stampScalePercent, 30);
}

void TestModuleFrames::stampLoadAndRemove()
{
    QTemporaryDir dir;
    // A new QImage has undefined pixels until it is filled. The uneven size of 40 by 20 later
    // identifies this picture in the record.
    QImage good(40, 20, QImage::Format_ARGB32);
    good.fill(Qt::blue);
    const QString goodPath = dir.filePath("logo.png");
    QVERIFY(good.save(goodPath));
    // The broken file gets a folder of its own, so the remembered folder can be told from the one
    // the good picture came from.
    QDir(dir.path()).mkdir("other");
    const QString badPath = dir.filePath("other/broken.png");
    QFile bad(badPath);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    // Closing flushes the text to disk, so the load meets real bytes that are no picture rather
    // than an empty file.
    bad.close();

    IQConvertSettings s;
    IQImageStampFrame frame;
    frame.show();
    frame.setSettings(&s);
    auto *remove = child<QAbstractButton>(&frame, "removeButn");
    auto *preview = child<QLabel>(&frame, "watermarkLabel");
    QVERIFY(!remove->isEnabled());
    QSignalSpy spy(&frame, &IQBatchModuleFrame::settingsChanged);

    QVERIFY(frame.loadStamp(goodPath));
    QCOMPARE(s.stampImage.size(), QSize(40, 20));
    QVERIFY(remove->isEnabled());
    QVERIFY(!preview->pixmap().isNull());
    QCOMPARE(spy.count(), 1);

    // A file that is no picture: one warning, the earlier picture stays, nothing announced, and
    // the folder is remembered all the same.
    bool warned = false;
    // Answers the warning the next load shows, noting whether it said the load failed.
    auto answerWarning = [&] {
        // Reset for each load, so an earlier warning cannot pass for the next one.
        warned = false;
        // The warning is modal and holds up loadStamp in its own event loop. The timer is queued
        // beforehand and fires inside that loop, so it must be armed before every load expected to
        // fail.
        QTimer::singleShot(0, [&] {
            // If no message box is open, the cast gives null and warned stays false, which the
            // check after the load reports.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                warned = box->text() == QLatin1String("IDS_OPEN_FAILED");
                // Closes the box, which ends its event loop and lets loadStamp return.
                box->accept();
            }
        });
    };
    answerWarning();
    QVERIFY(!frame.loadStamp(badPath));
    QVERIFY(warned);
    QCOMPARE(s.stampImage.size(), QSize(40, 20));
    QVERIFY(!preview->pixmap().isNull());
    QCOMPARE(spy.count(), 1);
    // Canonical paths resolve symbolic links, which temporary folders have on some systems, so the
    // same folder compares equal however it was written.
    QCOMPARE(QDir(IQAppSettings::instance()->lastStampDir()).canonicalPath(), QDir(dir.filePath("other")).canonicalPath());

    // A picture beyond the decode limit (a few KB of a one-bit PNG) is refused the same way.
    const QString hugePath = dir.filePath("huge.png");
    {
        // One pixel more than 16384 on each side. The one-bit format keeps the image small in
        // memory here, and the block releases it before the file is loaded.
        QImage huge(16385, 16385, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(huge.save(hugePath));
    }
    answerWarning();
    // Has to come before the load, because init() turns unexpected warnings into failures. Qt Test
    // also fails the test if the announced message never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("beyond the decode limit"));
    QVERIFY(!frame.loadStamp(hugePath));
    QVERIFY(warned);
    QCOMPARE(s.stampImage.size(), QSize(40, 20));
    QCOMPARE(spy.count(), 1);

    // Removed, then switched off and on: the remove button stays disabled.
    remove->click();
    QVERIFY(s.stampImage.isNull());
    QVERIFY(preview->pixmap().isNull());
    frame.setModuleEnabled(false);
    // Switching the module on must not simply enable every control: the remove button also depends
    // on a picture being present.
    frame.setModuleEnabled(true);
    QVERIFY(!remove->isEnabled());
    // One signal for the good picture and one for its removal. The refused loads and the module
    // switch add none.
    QCOMPARE(spy.count(), 2);
}

void TestModuleFrames::textKeepsLast256Lines()
{
    IQConvertSettings s;
    IQTextFrame frame;
    frame.setSettings(&s);
    auto *edit = child<QPlainTextEdit>(&frame, "plainTextEdit");
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QString::number(i);
    // Arrives as one large insertion, as with a paste, so the limit must hold for a block of text
    // and not just for single typed lines.
    edit->appendPlainText(lines.join('\n'));
    const QStringList kept = s.text.split('\n');
    QCOMPARE(kept.size(), 256);
    QCOMPARE(kept.first(), QStringLiteral("44"));
    QCOMPARE(kept.last(), QStringLiteral("299"));
}

// Creates the QApplication the widgets need and runs the slots above. The moc output is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestModuleFrames)
#include "tst_moduleframes.moc"
