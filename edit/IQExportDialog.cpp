/*
 * Edits a private copy of the export options through a dialog, and accepts only once the output
 * folder has passed its check and the replacing of existing files is agreed to. The widgets write
 * each change straight into that copy, so it is current at any moment and nothing is gathered at
 * the end. Control runs from the export mode to the format list and from the format to the
 * quality, compression and duration controls, so a change of mode resets the format as well. Code
 * that fills a widget blocks its signals, which keeps the slots for the user's own changes.
 */
#include "edit/IQExportDialog.h"

#include "browse/IQBatchDialog.h"
#include "viewer/widgets/IQFormFit.h"

#include "core/model/IQImageFile.h"
#include "viewer/IQFileDialogs.h"
#include "core/convert/IQExportThread.h"
#include "core/convert/IQFrameReader.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputNaming.h"
#include "core/store/IQAppSettings.h"
#include "viewer/widgets/FileNameValidator.h"

#include "ui_IQExportDialog.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {
// The entries double as suffixes: the chosen text goes to outputFormatFromSuffix(), so a new one
// must be a suffix that function knows.
const QStringList kStillFormats = {QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("BMP"),
                                   QStringLiteral("TIF"), QStringLiteral("GIF"), QStringLiteral("AVIF")};
const QStringList kAnimationFormats = {QStringLiteral("GIF"), QStringLiteral("AVIFS")};
} // namespace

// The options are copied, and null gives the defaults; the caller's struct is never written, so
// the result has to be read from exportOptions(). The file may be null, but a given one is used
// until Export is pressed and must live as long as the dialog, which does not own it.
IQExportDialog::IQExportDialog(IQImageFile *f, IQExportOptions *o, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQExportDialog)
    , file(f)
    , options(o ? *o : IQExportOptions())
{
    // Besides building the widgets, setupUi() connects the on_... slots by name. From here on a
    // change to a widget would run its slot, hence the signal blockers around the fills below.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Export"));
    setLayoutDirection(Qt::LeftToRight);

    ui->outputLabel->setText(tr("IDS_OUTPUT"));
    ui->selectButton->setText(tr("IDS_SELECT"));
    ui->nameLabel->setText(tr("IDS_NAME"));
    ui->optionLabel->setText(tr("IDS_OPTION"));
    ui->formatLabel->setText(tr("IDS_FORMAT"));
    ui->compressionDescLabel->setText(tr("Compression:"));
    ui->compressionChck->setText(tr("LZW"));
    ui->qualityDescLabel->setText(tr("IDS_QUALITY"));
    ui->durationLabel->setText(tr("IDS_DURATION"));
    ui->applyCheckBox->setText(tr("IDS_APPLY_SETTINGS"));
    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->convertButton->setText(tr("IDS_EXPORT"));
    alignLabelColumn({ui->outputLabel, ui->nameLabel, ui->optionLabel, ui->formatLabel, ui->compressionDescLabel,
                      ui->qualityDescLabel, ui->durationLabel},
                     100);
    {
        // Adding items to an empty combo box makes row 0 current, which would run the mode slot
        // before the other controls are set up.
        const QSignalBlocker blocker(ui->optionComboBox);
        ui->optionComboBox->addItems(
            {tr("IDS_EXPORT_CURRENT_FRAME"), tr("IDS_EXPORT_ALL_FRAME"), tr("IDS_EXPORT_AS_ANIMATION")});
    }
    // A still has one frame, so there is no mode to choose; the mode stays at 0, the value set at
    // the end of the constructor.
    if (file && file->type() == IQDocumentInfo::Still) {
        ui->optionLabel->hide();
        ui->optionComboBox->hide();
    }

    {
        const QSignalBlocker blocker(ui->durationSpinBox);
        ui->durationSpinBox->setRange(50, 1000);
        ui->durationSpinBox->setValue(options.frameDelay);
    }
    ui->durationFrame->hide();

    {
        const QSignalBlocker blocker(ui->nameEdit);
        ui->nameEdit->setText(options.name);
    }
    ui->nameEdit->setValidator(newFileNameValidator(ui->nameEdit));
    // The name was filled in with signals blocked, so the slot that ties the button to a non-empty
    // name has not run and its rule is applied by hand.
    ui->convertButton->setEnabled(!options.name.isEmpty());
    ui->outputEdit->setText(options.outputFolder);
    ui->outputEdit->setToolTip(options.outputFolder);

    {
        const QSignalBlocker apply(ui->applyCheckBox);
        const QSignalBlocker compress(ui->compressionChck);
        ui->applyCheckBox->setChecked(options.applySettings);
        ui->compressionChck->setChecked(options.tiffCompression != 0);
    }
    // Replaces the mode passed in by the current frame (0) and the format by AVIF, then fills the
    // format list and shows the matching controls. Qualities, delay and compression keep the
    // values passed in.
    on_optionComboBox_currentIndexChanged(0);
}

IQExportDialog::~IQExportDialog()
{
    delete ui;
}

// Points at the quality field of the current format inside options, so that the slider can show
// and change whichever applies without knowing the format. Each format thus keeps its own value
// when the user switches away and back, while AVIF and AVIFS share one. Null means the format has
// no quality setting, and callers must test for it.
int *IQExportDialog::boundQuality()
{
    switch (options.format) {
    case IQOutputFormat::Jpg:
        return &options.jpegQuality;
    case IQOutputFormat::Gif:
        return &options.gifQuality;
    case IQOutputFormat::Avif:
    case IQOutputFormat::Avifs:
        return &options.avifQuality;
    default:
        return nullptr;
    }
}

// Index 0 is the current frame, 1 all frames as separate files and 2 one animation. The mode is
// stored first because the format slot called at the end reads it to decide on the duration
// control.
void IQExportDialog::on_optionComboBox_currentIndexChanged(int index)
{
    options.mode = index;
    const bool animation = index == 2;
    {
        // Clearing and refilling would otherwise report passing selections, such as JPG at row 0,
        // and store them as the format.
        const QSignalBlocker blocker(ui->formatComboBox);
        ui->formatComboBox->clear();
        ui->formatComboBox->addItems(animation ? kAnimationFormats : kStillFormats);
    }
    const QString selected = animation ? QStringLiteral("AVIFS") : QStringLiteral("AVIF");
    ui->formatComboBox->setCurrentText(selected);
    // The direct call settles the format and its controls whether or not setCurrentText() sent a
    // signal. A second run with the same format changes nothing, so both may happen.
    on_formatComboBox_currentTextChanged(selected.toLower());
}

void IQExportDialog::on_formatComboBox_currentTextChanged(const QString &text)
{
    // A text that is no known suffix, such as that of an emptied list, leaves the format and the
    // controls as they were.
    const int index = outputFormatFromSuffix(text);
    if (index < 0)
        return;
    options.format = index;
    const bool tif = index == IQOutputFormat::Tif;
    const bool animated =
        file && file->type() == IQDocumentInfo::Animation && options.mode == IQExportThread::Animation;
    // The delay matters only where several frames go into one file. For an animated source, GIF in
    // mode 2 shows the duration; GIF in mode 0 shows only the quality.
    const bool duration = animated && (index == IQOutputFormat::Gif || index == IQOutputFormat::Avifs);
    int *quality = boundQuality();
    // PNG and BMP have neither a quality nor the LZW choice, so for them the whole option area
    // goes.
    ui->formatOptionFrame->setVisible(quality || tif);
    ui->qualityFrame->setVisible(quality != nullptr);
    ui->compressFrame->setVisible(tif);
    ui->durationFrame->setVisible(duration);
    if (quality) {
        const int value = *quality;
        {
            // The slider has one range for all formats and only displays the stored value here.
            // With its signal blocked, the label has to be updated separately below.
            const QSignalBlocker blocker(ui->qualitySlider);
            ui->qualitySlider->setValue(value);
        }
        ui->qualityLabel->setText(QString::number(value));
    }
    if (tif) {
        // The box shows any non-zero compression as ticked. Blocking the signal keeps the stored
        // number until the user toggles the box, which reduces it to 1 or 0.
        const QSignalBlocker blocker(ui->compressionChck);
        ui->compressionChck->setChecked(options.tiffCompression != 0);
    }
}

void IQExportDialog::on_qualitySlider_valueChanged(int value)
{
    if (int *quality = boundQuality())
        *quality = value;
    ui->qualityLabel->setText(QString::number(value));
}

void IQExportDialog::on_durationSpinBox_valueChanged(int value)
{
    options.frameDelay = value;
}

void IQExportDialog::on_compressionChck_stateChanged(int state)
{
    options.tiffCompression = state == Qt::Checked ? 1 : 0;
}

void IQExportDialog::on_applyCheckBox_stateChanged(int state)
{
    options.applySettings = state == Qt::Checked;
}

void IQExportDialog::on_nameEdit_textChanged(const QString &text)
{
    options.name = text;
    ui->convertButton->setEnabled(!text.isEmpty());
}

void IQExportDialog::on_selectButton_clicked()
{
    // The folder may have gone since it was stored, so the picker then starts at the default
    // folder instead.
    const QString start = !options.outputFolder.isEmpty() && QFile::exists(options.outputFolder)
                              ? options.outputFolder
                              : IQAppSettings::defaultFolder();
    QString folder;
    if (selectFolderDialog(this, &folder, start) != QDialog::Accepted)
        return;
    options.outputFolder = folder;
    ui->outputEdit->setText(folder);
    ui->outputEdit->setToolTip(folder);
    // Remembered as soon as it is picked, even if the export is cancelled afterwards.
    IQAppSettings::instance()->setLastSaveDir(folder);
}

void IQExportDialog::on_cancelButton_clicked()
{
    reject();
}

// Opens the file to count, and gives 1 without a file, when it cannot be read or when the reader
// reports fewer, so at least one target path is always checked.
int IQExportDialog::frameCount() const
{
    if (!file)
        return 1;
    // Counted as the export thread counts the frames it writes.
    IQFrameReader reader;
    if (!reader.open(file->absoluteFilePath(), file->format().toLatin1()))
        return 1;
    return qMax(1, reader.imageCount());
}

QStringList IQExportDialog::targetPaths(const IQExportOptions &o, int frames)
{
    const QString suffix = outputFormatSuffix(o.format);
    // The strings go into one arg() call, which replaces all markers in a single pass; chained
    // calls would also replace a "%2" that happens to be part of the folder or the name.
    if (o.mode != 1)
        return {QStringLiteral("%1%2%3%4%5").arg(o.outputFolder, QStringLiteral("/"), o.name, QStringLiteral("."), suffix)};
    QStringList paths;
    // With overwrite the naming rule gives the plain frame name, the one the worker writes.
    for (int frame = 1; frame <= frames; ++frame)
        paths.append(batchFrameOutputPath(o.outputFolder, o.name, suffix, frame, true));
    return paths;
}

void IQExportDialog::on_convertButton_clicked()
{
    if (!IQBatchDialog::checkOutputFolder(this, options.outputFolder))
        return;
    // One question for every file the export would replace, the frame files of the all-frames
    // mode included: the answer covers all of them, so the question counts them.
    QStringList existing;
    // Counting opens the source file, so it is done only for the mode that writes a file per
    // frame.
    const int frames = options.mode == IQExportThread::AllFrames ? frameCount() : 1;
    for (const QString &path : targetPaths(options, frames)) {
        if (QFileInfo::exists(path))
            existing << path;
    }
    // With three frames of which two files exist, the question speaks of 2 files. Any answer but
    // Yes returns to the open dialog with the options unchanged, so another name or folder can be
    // chosen.
    if (!existing.isEmpty()) {
        const QString question = existing.size() == 1
            ? tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(existing.first()).fileName())
            : tr("%1 files already exist. Do you want to replace them?").arg(existing.size());
        if (QMessageBox::question(this, QApplication::applicationDisplayName(), question,
                                  QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return;
        // Set only after a Yes; without existing files the value passed in stays.
        options.overwrite = true;
    }
    accept();
}
