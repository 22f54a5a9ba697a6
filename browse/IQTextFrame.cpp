/*
 * Edits the text watermark part of an IQConvertSettings object in place. setSettings fills the
 * widgets with signals blocked, and later edits go through the slots straight into the object and
 * out as settingsChanged(ConvertModule::Text). The opacity member mirrors the alpha of textColor,
 * so that a new colour from the panel keeps the opacity chosen with the slider. Text size has two
 * modes with a widget each, a scale in percent or a pixel size, and showSizeMode swaps them.
 */
#include "browse/IQTextFrame.h"

#include "ui_IQTextFrame.h"

#include "viewer/widgets/IQFormFit.h"

#include <QFontDatabase>
#include <QIntValidator>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Bounds that pixelSizeFromText applies to the stored size; the size box itself accepts numbers
// from 0 up.
constexpr int kMinPixelSize = 9;
constexpr int kMaxPixelSize = 300;
constexpr int kMaxTextLines = 256;
} // namespace

IQTextFrame::IQTextFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQTextFrame)
{
    ui->setupUi(this);
    blockChildSignals(true);
    ui->fontDescLabel->setText(tr("IDS_TEXT_FONT"));
    ui->styleDescLabel->setText(tr("IDS_STYLE"));
    ui->colorDescLabel->setText(tr("IDS_TEXT_COLOR"));
    ui->opacityLabel->setText(tr("IDS_OPACITY"));
    ui->sizeDescLabel->setText(tr("IDS_TEXT_SIZE"));
    ui->angelDescLabel->setText(tr("IDS_TEXT_ANGEL"));
    ui->positionDescLabel->setText(tr("IDS_TEXT_POSITION"));
    ui->xDescLabel->setText(tr("IDS_X"));
    ui->yDescLabel->setText(tr("IDS_Y"));
    alignLabelColumn({ui->fontDescLabel, ui->styleDescLabel, ui->colorDescLabel, ui->opacityLabel, ui->sizeDescLabel,
                      ui->angelDescLabel, ui->positionDescLabel},
                     72);
    ui->styleComboBox->addItems({tr("IDS_NORMAL"), tr("IDS_BOLD"), tr("IDS_ITALIC")});
    ui->sizeComboBox->addItems({tr("IDS_AUTO"), tr("IDS_FREE")});
    ui->positionComboBox->addItems({tr("IDS_TOP_LEFT"), tr("IDS_BOTTOM_LEFT"), tr("IDS_CENTER"), tr("IDS_TOP_RIGHT"),
                                    tr("IDS_BOTTOM_RIGHT"), tr("IDS_TOP_MIDDLE"), tr("IDS_BOTTOM_CENTER"),
                                    tr("IDS_CUSTOM")});
    // Beyond this the edit drops lines from the top: 300 lines pasted into an empty edit lose the
    // first 44.
    ui->plainTextEdit->setMaximumBlockCount(kMaxTextLines);
    // This slot does not follow the on_object_signal naming that setupUi connects, so it is
    // connected by hand, as is onFontSizeChanged.
    connect(ui->colorWidget, &QColorWidget::colorChanged, this, &IQTextFrame::onColorChanged);
    ui->colorWidget->setDescription(QString());
    // Needs the label texts and the aligned column from above, whose widths it measures.
    fitFixedParts();
    ui->opacityValueLabel->setText(QString::number(opacity));
    ui->fontComboBox->setEditable(false);
    for (int size : QFontDatabase::standardSizes())
        ui->fontSizeComboBox->addItem(QString::number(size));
    // The box has a line edit to validate only once it is editable, so this comes before
    // setValidator. NoInsert keeps typed sizes out of the list.
    ui->fontSizeComboBox->setEditable(true);
    ui->fontSizeComboBox->setValidator(new QIntValidator(0, kMaxPixelSize, this));
    ui->fontSizeComboBox->setInsertPolicy(QComboBox::NoInsert);
    connect(ui->fontSizeComboBox, &QComboBox::currentTextChanged, this, &IQTextFrame::onFontSizeChanged);
    ui->positionWidget->hide();
    blockChildSignals(false);
}

void IQTextFrame::fitFixedParts()
{
    // The colour panel, the scale row's longest word and the custom position row do not shrink,
    // and the label column or the panel's own labels can be longer in this language than the
    // form's widths allow for.
    ensurePolished();
    fitRowToContents(ui->positionWidget);
    // A size hint of 190 gives a range of 190 to 210, one of 230 fixes the width at 230, and one
    // of 150 still gets 176.
    const int colour = qMax(176, ui->colorWidget->minimumSizeHint().width());
    ui->colorWidget->setMinimumWidth(colour);
    ui->colorWidget->setMaximumWidth(qMax(210, colour));
    const int column = ui->colorDescLabel->minimumWidth();
    // The widest of three rows decides. With a column of 80, a spacing of 6 and a colour part of
    // 190, the colour row needs 276.
    askForContentWidth(this, ui->filmGrainBox,
                       std::max({column + ui->colorRow->spacing() + colour,
                                 column + ui->sizeRow->spacing() + ui->fontWidget->minimumSizeHint().width(),
                                 ui->positionWidget->minimumWidth()}));
}

IQTextFrame::~IQTextFrame()
{
    delete ui;
}

int IQTextFrame::pixelSizeFromText(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    // Empty or non-numeric text and numbers outside int give the minimum, so 5000000000 becomes 9,
    // not 300. Within int the value is clamped: 5 gives 9, 48 stays, 999 gives 300.
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return kMinPixelSize;
    return int(qBound(qlonglong(kMinPixelSize), value, qlonglong(kMaxPixelSize)));
}

void IQTextFrame::showSizeMode(int mode)
{
    if (mode != TextSizeMode::Automatic && mode != TextSizeMode::Fixed)
        return;
    ui->fontSizeComboBox->setVisible(mode == TextSizeMode::Fixed);
    ui->fontWidget->setVisible(mode == TextSizeMode::Automatic);
}

void IQTextFrame::setSettings(IQConvertSettings *s)
{
    storeSettings(s);
    blockChildSignals(true);
    ui->plainTextEdit->setPlainText(s->text);
    ui->styleComboBox->setCurrentIndex(s->textStyle);
    ui->colorWidget->setColor(s->textColor);
    // Taken from the colour here because the slider's slot, which otherwise keeps opacity in step,
    // is blocked.
    opacity = s->textColor.alpha();
    ui->opacitySlider->setValue(opacity, true);
    ui->opacityValueLabel->setText(QString::number(opacity));
    ui->sizeComboBox->setCurrentIndex(s->textSizeMode);
    showSizeMode(s->textSizeMode);
    ui->fontSizeComboBox->setCurrentText(QString::number(s->textPixelSize));
    ui->angelValueLabel->setText(QString::number(s->textAngle));
    ui->angelSlider->setValue(s->textAngle, true);
    ui->positionComboBox->setCurrentIndex(s->textPosition);
    ui->positionWidget->setVisible(s->textPosition == Position::Custom);
    ui->xSpinBox->setValue(s->textX);
    ui->ySpinBox->setValue(s->textY);
    ui->fontComboBox->setCurrentFont(s->textFont);
    // Rounded, not cut: 0.29 * 100.0 comes out just below 29 in double arithmetic, and a plain int
    // conversion would show 28.
    ui->textScaleSpinBox->setValue(int(std::lround(s->textScale * 100.0)));
    blockChildSignals(false);
    setModuleEnabled(s->textEnabled);
}

void IQTextFrame::setModuleEnabled(bool enabled)
{
    // The casts give the braced list one element type; without them the loop does not compile.
    for (QWidget *w : {static_cast<QWidget *>(ui->plainTextEdit), static_cast<QWidget *>(ui->styleComboBox),
                       static_cast<QWidget *>(ui->fontComboBox), static_cast<QWidget *>(ui->colorWidget),
                       static_cast<QWidget *>(ui->sizeComboBox), static_cast<QWidget *>(ui->fontSizeComboBox),
                       static_cast<QWidget *>(ui->angelSlider), static_cast<QWidget *>(ui->positionComboBox),
                       static_cast<QWidget *>(ui->xSpinBox), static_cast<QWidget *>(ui->ySpinBox)})
        w->setEnabled(enabled);
}

void IQTextFrame::on_fontComboBox_currentFontChanged(const QFont &font)
{
    if (!settings)
        return;
    settings->textFont = font;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::onColorChanged(QColor color)
{
    if (!settings)
        return;
    settings->textColor = color;
    // The panel's own alpha is replaced: with opacity 128, picking red stores red with alpha 128.
    settings->textColor.setAlpha(opacity);
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_opacitySlider_valueChanged(int value)
{
    if (!settings)
        return;
    // Both copies change together, or the next colour choice would bring back the old opacity.
    settings->textColor.setAlpha(value);
    opacity = value;
    ui->opacityValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_styleComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->textStyle = index;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_sizeComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    // An index that is neither mode is not stored, and the shown widgets stay.
    if (index == TextSizeMode::Automatic || index == TextSizeMode::Fixed) {
        showSizeMode(index);
        settings->textSizeMode = index;
    }
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_positionComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->textPosition = index;
    ui->positionWidget->setVisible(index == Position::Custom);
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_plainTextEdit_textChanged()
{
    if (!settings)
        return;
    // The signal carries no text, so the whole document is read again at each edit.
    settings->text = ui->plainTextEdit->toPlainText();
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_angelSlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textAngle = value;
    ui->angelValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::onModuleCheckStateChanged(int state)
{
    if (settings)
        settings->textEnabled = state == Qt::Checked;
    setModuleEnabled(state == Qt::Checked);
}

void IQTextFrame::on_xSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textX = value;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_ySpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textY = value;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::onFontSizeChanged(const QString &text)
{
    if (!settings)
        return;
    // Runs while typing: on the way to 48, the 4 is stored as 9, then 48 as 48. The box keeps
    // showing what was typed.
    settings->textPixelSize = pixelSizeFromText(text);
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_textScaleSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    // Percent to factor, the reverse of setSettings: 150 is stored as 1.5.
    settings->textScale = value / 100.0;
    emit settingsChanged(ConvertModule::Text);
}
