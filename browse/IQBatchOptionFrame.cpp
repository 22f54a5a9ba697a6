/*
 * Builds the options panel and keeps its module sections, the preset chooser and the page in step
 * over one settings record. setSettings hands the same pointer to every frame, so an edit in a
 * frame changes the record directly and only has to be announced. Frame edits are forwarded as
 * settingsChanged and then reach the preset chooser; section switches go through onStatusChanged,
 * which writes the module's enable flag first. The name given to each section is the key that ties
 * the two paths together.
 */
#include "browse/IQBatchOptionFrame.h"

#include "ui_IQBatchOptionFrame.h"

#include "browse/IQBorderFrame.h"
#include "browse/IQImageStampFrame.h"
#include "browse/IQRenameFrame.h"
#include "browse/IQResizeFrame.h"
#include "browse/IQRotateFrame.h"
#include "browse/IQTextFrame.h"
#include "browse/QSettingsFrame.h"
#include "browse/QToolBoxWidget.h"

IQBatchOptionFrame::IQBatchOptionFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::IQBatchOptionFrame)
{
    ui->setupUi(this);
    ui->line->setStyleSheet(QStringLiteral("background-color: black;"));

    presetBox = new QToolBoxWidget(this, 0);
    settingsFrame = new QSettingsFrame(this);
    // Connections in the SIGNAL/SLOT form are matched by their text at run time. A changed
    // parameter type still compiles and then shows up only as a warning and a dead connection, so
    // signatures have to be edited on both sides.
    connect(settingsFrame, SIGNAL(settingSelected(IQConvertSettings)), this, SIGNAL(settingSelected(IQConvertSettings)));
    presetBox->hide();
    presetBox->setContent(tr("Presets"), settingsFrame, true);
    presetBox->setCollapsible(false);
    presetBox->name = QStringLiteral("preset");
    presetBox->setSwitchVisible(false);
    ui->controlLayout->insertWidget(0, presetBox);

    auto *optionsBar = new QToolBoxWidget(this, 0);
    optionsBar->setContent(tr("Options"), nullptr, false);
    optionsBar->setCollapsible(false);
    optionsBar->setSwitchVisible(false);
    ui->controlLayout->insertWidget(1, optionsBar);
    ui->line_2->hide();

    renameFrame = new IQRenameFrame(this);
    renameBox = addModuleSection(tr("IDS_BASIC_RENAME"), QStringLiteral("rename"), renameFrame);
    resizeFrame = new IQResizeFrame(this);
    resizeBox = addModuleSection(tr("IDS_RESIZE_UPPER"), QStringLiteral("resize"), resizeFrame);
    rotateFrame = new IQRotateFrame(this);
    rotateBox = addModuleSection(tr("Rotate & Flip"), QStringLiteral("rotate"), rotateFrame);
    textFrame = new IQTextFrame(this);
    textBox = addModuleSection(tr("IDS_TEXT_STAMP"), QStringLiteral("text"), textFrame);
    imageFrame = new IQImageStampFrame(this);
    imageBox = addModuleSection(tr("IDS_IMAGE_STAMP"), QStringLiteral("image"), imageFrame);
    borderFrame = new IQBorderFrame(this);
    borderBox = addModuleSection(tr("IDS_BASIC_BORDER"), QStringLiteral("border"), borderFrame);
    // Hidden, but still bound: setSettings fills the border section like the others, and its
    // frame's edits would travel the same way.
    borderBox->hide();

    // The sections are laid out for 280 px. One that asks for more in this language widens the panel
    // by the difference rather than having its fields cut off.
    constexpr int kSectionWidth = 280;
    int extra = 0;
    // The border frame is left out because its section is hidden and must not widen the panel.
    const QList<QWidget *> shownFrames{renameFrame, resizeFrame, rotateFrame, textFrame, imageFrame};
    // The widest frame decides, and starting at 0 means that narrow frames never shrink the panel.
    // With minimum widths of 270, 310 and 295 the differences are -10, 30 and 15, so extra ends at
    // 30.
    for (QWidget *frame : shownFrames)
        extra = qMax(extra, frame->minimumWidth() - kSectionWidth);
    if (extra > 0) {
        // Panel and scroll area grow by the same amount, which keeps the space between their edges
        // as the form laid it out.
        setFixedWidth(minimumWidth() + extra);
        ui->scrollArea->setFixedWidth(ui->scrollArea->minimumWidth() + extra);
    }
}

IQBatchOptionFrame::~IQBatchOptionFrame()
{
    delete ui;
}

// Wraps a module frame in a switchable section and wires it up. The name has to be one of the
// strings that onStatusChanged tests; with another one the switch would change no enable flag.
// Slots run in the order they were connected, so the two settingsChanged connections must keep
// their order.
QToolBoxWidget *IQBatchOptionFrame::addModuleSection(const QString &title, const QString &name, QWidget *frame)
{
    auto *box = new QToolBoxWidget(this, 1);
    // The page's handler runs first, then the chooser goes to "Custom".
    connect(frame, SIGNAL(settingsChanged(ConvertModule::ModuleType)), this,
            SIGNAL(settingsChanged(ConvertModule::ModuleType)));
    box->setContent(title, frame, true);
    box->name = name;
    connect(box, SIGNAL(statusChanged(QString,int)), this, SLOT(onStatusChanged(QString,int)));
    ui->scrollLayout->addWidget(box);
    connect(frame, SIGNAL(settingsChanged(ConvertModule::ModuleType)), this,
            SLOT(onSettingChanged(ConvertModule::ModuleType)));
    return box;
}

// The record must not be null and has to outlive its use here, since the panel and the frames keep
// the pointer. For each module the switch is set from the record's flag before the frame is
// filled.
void IQBatchOptionFrame::setSettings(IQConvertSettings *s)
{
    settings = s;
    settingsFrame->setSettings(s);
    auto state = [](bool on) { return on ? Qt::Checked : Qt::Unchecked; };
    renameBox->setSwitchState(state(s->renameEnabled), true);
    renameFrame->setSettings(s);
    resizeBox->setSwitchState(state(s->resizeEnabled), true);
    resizeFrame->setSettings(s);
    rotateBox->setSwitchState(state(s->rotateEnabled), true);
    rotateFrame->setSettings(s);
    textBox->setSwitchState(state(s->textEnabled), true);
    textFrame->setSettings(s);
    imageBox->setSwitchState(state(s->stampEnabled), true);
    imageFrame->setSettings(s);
    borderBox->setSwitchState(state(s->borderEnabled), true);
    borderFrame->setSettings(s);
}

// Takes a section's switch into the record. Only Qt::Checked counts as on, so a partially checked
// state turns the module off. The flag is written before the signal goes out, so a listener that
// reads the record sees the new state. Without a record the frame is still enabled or disabled and
// the signal still sent.
void IQBatchOptionFrame::onStatusChanged(QString name, int status)
{
    const bool enabled = status == Qt::Checked;
    ConvertModule::ModuleType module;
    if (name == QLatin1String("resize")) {
        module = ConvertModule::Resize;
        if (settings)
            settings->resizeEnabled = enabled;
        resizeFrame->setModuleEnabled(enabled);
    } else if (name == QLatin1String("rename")) {
        module = ConvertModule::Rename;
        if (settings)
            settings->renameEnabled = enabled;
        renameFrame->setModuleEnabled(enabled);
    } else if (name == QLatin1String("rotate")) {
        // One switch for rotation and flips.
        module = ConvertModule::RotateFlip;
        if (settings)
            settings->rotateEnabled = enabled;
        rotateFrame->setModuleEnabled(enabled);
    } else if (name == QLatin1String("border")) {
        module = ConvertModule::Border;
        if (settings)
            settings->borderEnabled = enabled;
        borderFrame->setModuleEnabled(enabled);
    } else if (name == QLatin1String("text")) {
        module = ConvertModule::Text;
        if (settings)
            settings->textEnabled = enabled;
        textFrame->setModuleEnabled(enabled);
    } else if (name == QLatin1String("image")) {
        module = ConvertModule::ImageStamp;
        if (settings)
            settings->stampEnabled = enabled;
        imageFrame->setModuleEnabled(enabled);
    } else {
        // A name that belongs to no module leaves the variable module unset, so this path must
        // return before the emit below.
        settingsFrame->onCurrentSettingsChanged();
        return;
    }
    emit settingsChanged(module);
    // Comes after the emit, the same order as for edits inside a frame: the page first, then the
    // preset chooser.
    settingsFrame->onCurrentSettingsChanged();
}

// The module is ignored because an edit to any of them is reported to the preset chooser in the
// same way.
void IQBatchOptionFrame::onSettingChanged(ConvertModule::ModuleType)
{
    settingsFrame->onCurrentSettingsChanged();
}
