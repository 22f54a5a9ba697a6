// The module options panel: its sections and what is hidden, the section switches, and one
// settingsChanged per edit followed by the chooser's return to "Custom".
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

#include "browse/IQBatchOptionFrame.h"
#include "browse/IQBorderFrame.h"
#include "browse/IQImageStampFrame.h"
#include "browse/IQRenameFrame.h"
#include "browse/IQResizeFrame.h"
#include "browse/IQRotateFrame.h"
#include "browse/IQTextFrame.h"
#include "browse/QSettingsFrame.h"
#include "browse/QToolBoxWidget.h"
#include "core/store/IQPresetMgr.h"
#include "tests/panel/SettingsFields.h"
#include "tests/common/FailOnWarnings.h"

namespace {

// Compares the section's name field exactly and gives null when none matches. A null QString
// equals an empty one, so section(panel, QString()) finds the box whose name is empty.
QToolBoxWidget *section(QWidget *panel, const QString &name)
{
    const auto boxes = panel->findChildren<QToolBoxWidget *>();
    for (QToolBoxWidget *b : boxes) {
        if (b->name == name)
            return b;
    }
    return nullptr;
}

// Each frame is found by its type, wherever it sits below the panel. Any name not listed here, not
// only "border", ends at the border frame, so a misspelt name gives a wrong frame rather than
// null.
QWidget *frameOf(QWidget *panel, const QString &name)
{
    if (name == "rename")
        return panel->findChild<IQRenameFrame *>();
    if (name == "resize")
        return panel->findChild<IQResizeFrame *>();
    if (name == "rotate")
        return panel->findChild<IQRotateFrame *>();
    if (name == "text")
        return panel->findChild<IQTextFrame *>();
    if (name == "image")
        return panel->findChild<IQImageStampFrame *>();
    return panel->findChild<IQBorderFrame *>();
}

// The search starts at the presets frame, because other frames of the panel have combo boxes too.
// The frame itself is dereferenced unchecked, so the panel must contain one even though it keeps
// it hidden.
QComboBox *chooser(QWidget *panel)
{
    return panel->findChild<QSettingsFrame *>()->findChild<QComboBox *>("presetComboBox");
}

QAbstractButton *removePreset(QWidget *panel)
{
    return panel->findChild<QSettingsFrame *>()->findChild<QAbstractButton *>("removePresetButn");
}

// Row labels as short as the program's English ones: untranslated, the panel shows its texts'
// keys ("IDS_TEXT_POSITION"), which need more than the panel's usual width.
class ShortLabels : public QTranslator
{
public:
    // A QTranslator with no file loaded counts as empty, and installTranslator() then returns
    // false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
    // A null string means "no translation here", so Qt asks the next translator and finally falls
    // back to the source text. Only keys such as "IDS_TEXT_POSITION" become "Label:".
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QByteArray(source).startsWith("IDS_") ? QStringLiteral("Label:") : QString();
    }
};

} // namespace

class TestOptionPanel : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void sections();
    void optionsBarIsATitleOnly();
    void switching_data();
    void switching();
    void editsReachThePageOnce_data();
    void editsReachThePageOnce();
    void bindingEmitsNothing();
    void presetChoiceIsRelayed();
    void unknownSectionOnlyResetsTheChooser();
};

void TestOptionPanel::initTestCase()
{
    // Done before any test, since the spies below unpack ConvertModule::ModuleType and
    // IQConvertSettings from QVariants.
    IQConvertSettings::registerMetaTypes();
    // The application name is part of the data folder's path, so it is set before the store opens;
    // this test then has presets of its own.
    QCoreApplication::setApplicationName(QStringLiteral("tq-optionpanel"));
    QVERIFY(IQPresetMgr::instance()->open());
}

// Checks the layout of the shown panel: its width, the top-to-bottom order of the visible
// sections, and that hidden sections are still bound to the settings record.
void TestOptionPanel::sections()
{
    IQConvertSettings s;
    s.borderEnabled = false;
    // An arbitrary width that the border spin box can only show if the record reached it.
    s.borderWidth = 17;
    ShortLabels labels;
    // Installed just while the panel is built, which is when the row labels get their texts. It is
    // removed again at once so that nothing later is translated by it.
    QCoreApplication::installTranslator(&labels);
    IQBatchOptionFrame panel;
    QCoreApplication::removeTranslator(&labels);
    panel.setSettings(&s);
    panel.show();
    // isVisible() and the positions below depend on a window that is really shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.width(), 300);

    // Visible: the five module sections, in this order from the top.
    int lastY = -1;
    // lastY starts at -1, so a first section at y 0 still passes; each later one must lie strictly
    // below the one before it.
    for (const char *name : {"rename", "resize", "rotate", "text", "image"}) {
        QToolBoxWidget *box = section(&panel, name);
        QVERIFY2(box && box->isVisible(), name);
        // Positions are mapped to the panel, because y() alone is relative to whatever widget
        // holds the box.
        const int y = box->mapTo(&panel, QPoint(0, 0)).y();
        QVERIFY2(y > lastY, name);
        lastY = y;
        QVERIFY(frameOf(&panel, name)->isVisible());
    }
    // Built, bound and hidden: the presets and the border sections.
    QVERIFY(!section(&panel, "preset")->isVisible());
    QVERIFY(!section(&panel, "border")->isVisible());
    QVERIFY(!panel.findChild<QSettingsFrame *>()->isVisible());
    auto *border = frameOf(&panel, "border");
    QVERIFY(!border->isVisible());
    // The frame is hidden, yet its spin box holds the 17 from the record, so binding does not
    // depend on visibility.
    QCOMPARE(border->findChild<QSpinBox *>("widthSpinBox")->value(), 17);
    // The border switch follows borderEnabled = false, while the text switch shows the default,
    // which is on.
    QVERIFY(!section(&panel, "border")->findChild<QCheckBox *>("onoffChckButn")->isChecked());
    QVERIFY(section(&panel, "text")->findChild<QCheckBox *>("onoffChckButn")->isChecked());
}

// The box with the empty name is the bar above the sections. It has no usable on/off switch, and
// its closure button must not fold its content.
void TestOptionPanel::optionsBarIsATitleOnly()
{
    IQConvertSettings s;
    IQBatchOptionFrame panel;
    panel.setSettings(&s);
    panel.show();
    QToolBoxWidget *bar = section(&panel, QString());
    QVERIFY(bar && bar->isVisible());
    QVERIFY(!bar->findChild<QCheckBox *>("onoffChckButn")->isVisible());
    QWidget *content = bar->findChild<QWidget *>("widgetContent");
    // The state before the click is the reference, so the check holds whether the content starts
    // shown or hidden.
    const bool before = content->isVisible();
    bar->findChild<QPushButton *>("closureButn")->click();
    QCOMPARE(content->isVisible(), before);
}

// The module travels as an int column and is cast back for the comparison. The rotate switch
// reports RotateFlip, whereas single edits in that frame report Rotate or Flip.
void TestOptionPanel::switching_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("input"); // one input the switch disables
    QTest::newRow("rename") << "rename" << int(ConvertModule::Rename) << "prefixEdit";
    QTest::newRow("resize") << "resize" << int(ConvertModule::Resize) << "widthEdit";
    QTest::newRow("rotate") << "rotate" << int(ConvertModule::RotateFlip) << "radioButton_2";
    QTest::newRow("text") << "text" << int(ConvertModule::Text) << "plainTextEdit";
    QTest::newRow("image") << "image" << int(ConvertModule::ImageStamp) << "angelSlider";
    QTest::newRow("border") << "border" << int(ConvertModule::Border) << "widthSpinBox";
}

// Turns each section off and on again. The panel is never shown, which is fine here because
// isEnabled() and isChecked() do not depend on visibility.
void TestOptionPanel::switching()
{
    QFETCH(QString, name);
    QFETCH(int, module);
    QFETCH(QString, input);
    IQConvertSettings s;
    IQBatchOptionFrame panel;
    panel.setSettings(&s);
    QSignalSpy spy(&panel, &IQBatchOptionFrame::settingsChanged);
    QSignalSpy selected(&panel, &IQBatchOptionFrame::settingSelected);
    auto *toggle = section(&panel, name)->findChild<QCheckBox *>("onoffChckButn");
    QWidget *control = frameOf(&panel, name)->findChild<QWidget *>(input);
    // Fresh settings have every module on, so the first click below turns the section off.
    QVERIFY(toggle->isChecked() && control->isEnabled());
    // Captures the record by reference, so each call reads the flag as the panel last wrote it.
    auto enabledField = [&] {
        if (name == "rename") return s.renameEnabled;
        if (name == "resize") return s.resizeEnabled;
        if (name == "rotate") return s.rotateEnabled;
        if (name == "text") return s.textEnabled;
        if (name == "image") return s.stampEnabled;
        return s.borderEnabled;
    };

    toggle->click();
    QVERIFY(!enabledField());
    QVERIFY(!control->isEnabled());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<ConvertModule::ModuleType>(), ConvertModule::ModuleType(module));
    // Index 0 is "Custom". It is no stored preset, so there is nothing to remove and the button is
    // off.
    QCOMPARE(chooser(&panel)->currentIndex(), 0);
    QVERIFY(!removePreset(&panel)->isEnabled());

    toggle->click();
    QVERIFY(enabledField());
    QVERIFY(control->isEnabled());
    // The spy is not cleared between the clicks: 2 means one signal for each.
    QCOMPARE(spy.count(), 2);
    // The chooser's own move to "Custom" must not be reported as a chosen preset, or the page
    // would apply settings in answer to a click on a switch.
    QCOMPARE(selected.count(), 0);
}

// The rotate frame appears twice, because one frame reports two modules: Rotate for its radio
// buttons and Flip for its check boxes.
void TestOptionPanel::editsReachThePageOnce_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("module");
    QTest::newRow("rename") << "rename" << "prefixEdit" << int(ConvertModule::Rename);
    QTest::newRow("resize") << "resize" << "enlargeCheck" << int(ConvertModule::Resize);
    QTest::newRow("rotation") << "rotate" << "radioButton_3" << int(ConvertModule::Rotate);
    QTest::newRow("flip") << "rotate" << "filpVChckBox" << int(ConvertModule::Flip);
    QTest::newRow("text") << "text" << "styleComboBox" << int(ConvertModule::Text);
    QTest::newRow("image") << "image" << "positionComboBox" << int(ConvertModule::ImageStamp);
    QTest::newRow("border") << "border" << "widthSpinBox" << int(ConvertModule::Border);
}

// Makes one edit in a frame and checks that the page hears of it once, with the right module,
// while the chooser still stands on "Default".
void TestOptionPanel::editsReachThePageOnce()
{
    QFETCH(QString, frame);
    QFETCH(QString, control);
    QFETCH(int, module);
    IQConvertSettings s;
    IQBatchOptionFrame panel;
    panel.setSettings(&s);
    QCOMPARE(chooser(&panel)->currentIndex(), 1); // "Default" until something is edited

    // The page's handler sees the change before the chooser is reset.
    QList<int> chooserSeenByPage;
    // Records the chooser's index at the moment of the signal; reading it after the edit would
    // only show the final state.
    connect(&panel, &IQBatchOptionFrame::settingsChanged, this,
            [&] { chooserSeenByPage << chooser(&panel)->currentIndex(); });
    QSignalSpy spy(&panel, &IQBatchOptionFrame::settingsChanged);
    QWidget *w = frameOf(&panel, frame)->findChild<QWidget *>(control);
    // The kind of widget decides how it is edited. A control that is not found is null, fails
    // every cast and leaves the signal count at 0, so the test fails. The combo boxes must not
    // already stand on index 2, since setting the current index again emits nothing.
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        QTest::keyClicks(edit, "x");
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->click();
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        combo->setCurrentIndex(2);
    else if (auto *spin = qobject_cast<QSpinBox *>(w))
        spin->setValue(spin->value() + 1);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<ConvertModule::ModuleType>(), ConvertModule::ModuleType(module));
    // One entry with value 1: the handler ran once and before the reset. The next line sees the
    // reset to 0.
    QCOMPARE(chooserSeenByPage, QList<int>{1});
    QCOMPARE(chooser(&panel)->currentIndex(), 0);
}

// Binding a record fills the controls, and those changes must not come back as edits. Otherwise
// every preset applied would at once turn the chooser to "Custom".
void TestOptionPanel::bindingEmitsNothing()
{
    IQConvertSettings s;
    s.textEnabled = false;
    IQBatchOptionFrame panel;
    // Both spies exist before the first setSettings(), so the zero counts at the end cover both
    // bindings.
    QSignalSpy changed(&panel, &IQBatchOptionFrame::settingsChanged);
    QToolBoxWidget *text = section(&panel, "text");
    QSignalSpy status(text, &QToolBoxWidget::statusChanged);
    panel.setSettings(&s);
    auto *toggle = text->findChild<QCheckBox *>("onoffChckButn");
    QVERIFY(!toggle->isChecked());
    // The tip names what a click would do, so a section that is off offers to turn on.
    QCOMPARE(toggle->toolTip(), QStringLiteral("Turn On"));
    QVERIFY(!frameOf(&panel, "text")->findChild<QWidget *>("plainTextEdit")->isEnabled());
    // Bound again after a preset was copied in: the switches follow the record, silently.
    s.textEnabled = true;
    s.resizeEnabled = false;
    // The same record is bound again on purpose: the panel has to reread it and may not skip a
    // pointer it already holds.
    panel.setSettings(&s);
    QVERIFY(toggle->isChecked());
    QVERIFY(!section(&panel, "resize")->findChild<QCheckBox *>("onoffChckButn")->isChecked());
    QVERIFY(!frameOf(&panel, "resize")->findChild<QWidget *>("widthEdit")->isEnabled());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(status.count(), 0);
}

void TestOptionPanel::presetChoiceIsRelayed()
{
    IQConvertSettings s;
    s.renamePrefix = "edited";
    IQBatchOptionFrame panel;
    panel.setSettings(&s);
    QSignalSpy selected(&panel, &IQBatchOptionFrame::settingSelected);
    // A new panel already stands on index 1, where setting 1 again would emit nothing. Going
    // through "Custom" first makes it a real change and adds no signal, hence the count of 1.
    chooser(&panel)->setCurrentIndex(0);
    chooser(&panel)->setCurrentIndex(1);
    QCOMPARE(selected.count(), 1);
    // The signal carries default settings, whose prefix is empty.
    QCOMPARE(selected.at(0).at(0).value<IQConvertSettings>().renamePrefix, QString());
    QCOMPARE(s.renamePrefix, QStringLiteral("edited")); // the page copies it in, not the panel
}

// Calls the slot directly with names that switch no module: "Resize" differs from "resize" by
// case, and "preset" is a section without a flag. No flag changes and no signal leaves, yet the
// chooser still goes to "Custom".
void TestOptionPanel::unknownSectionOnlyResetsTheChooser()
{
    IQConvertSettings s;
    IQBatchOptionFrame panel;
    panel.setSettings(&s);
    QSignalSpy spy(&panel, &IQBatchOptionFrame::settingsChanged);
    panel.onStatusChanged("Resize", 0); // names compare exactly
    panel.onStatusChanged("preset", 0);
    QVERIFY(s.resizeEnabled);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(chooser(&panel)->currentIndex(), 0);
}

// The test class is declared in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestOptionPanel)
#include "tst_optionpanel.moc"
