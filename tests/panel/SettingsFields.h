/*
 * Maps the names of settings fields to the members of an IQConvertSettings record, with one
 * function for reading and one for writing. A test can read a field by name, make an edit and read
 * it again to see what changed. Writing covers far fewer names than reading, so a name that can be
 * read cannot always be set.
 */
#pragma once
#include "core/model/IQConvertSettings.h"

#include <QVariant>

namespace tqtest {

// Fields of the record by name, so that a test table can say which one an edit must change.
// The "…Alpha" names read and write the alpha of a colour, "stampImage" whether a picture is held.
inline QVariant field(const IQConvertSettings &s, const QString &name)
{
// The # operator turns the member's own name into the text compared, so the two cannot drift
// apart. A match returns at once, with the member's own type in the variant.
#define TQ_FIELD(f)                                                                                                    \
    if (name == QLatin1String(#f))                                                                                     \
        return QVariant::fromValue(s.f);
    TQ_FIELD(resizeMode) TQ_FIELD(resizeWidth) TQ_FIELD(resizeHeight) TQ_FIELD(resizePercentage)
    TQ_FIELD(resizeDpi) TQ_FIELD(enlargeSmall) TQ_FIELD(renamePrefix) TQ_FIELD(renameSuffix)
    TQ_FIELD(renameNewName) TQ_FIELD(renameStart) TQ_FIELD(rotation) TQ_FIELD(flipHorizontal)
    TQ_FIELD(flipVertical) TQ_FIELD(borderWidth) TQ_FIELD(borderColor) TQ_FIELD(text) TQ_FIELD(textColor)
    TQ_FIELD(textPixelSize) TQ_FIELD(textStyle) TQ_FIELD(textSizeMode) TQ_FIELD(textScale) TQ_FIELD(textAngle)
    TQ_FIELD(textPosition) TQ_FIELD(textX) TQ_FIELD(textY) TQ_FIELD(stampOpacity) TQ_FIELD(stampScaleMode)
    TQ_FIELD(stampScalePercent) TQ_FIELD(stampSelfPercent) TQ_FIELD(stampAngle) TQ_FIELD(stampPosition)
    TQ_FIELD(stampX) TQ_FIELD(stampY)
#undef TQ_FIELD
    if (name == QLatin1String("borderAlpha"))
        return s.borderColor.alpha();
    if (name == QLatin1String("textAlpha"))
        return s.textColor.alpha();
    if (name == QLatin1String("textFamily"))
        return s.textFont.family();
    if (name == QLatin1String("stampImage"))
        return !s.stampImage.isNull();
    // An unknown or misspelt name ends here as an invalid variant, with no error.
    return QVariant();
}

// A name without a branch leaves the record as it was, silently.
inline void setField(IQConvertSettings &s, const QString &name, const QString &value)
{
    // Text that is no number gives 0. The stampImage branch ignores the value: even "0" puts a red
    // picture in.
    const int n = value.toInt();
    if (name == QLatin1String("resizeMode"))
        s.resizeMode = n;
    else if (name == QLatin1String("renameStart"))
        s.renameStart = n;
    else if (name == QLatin1String("borderAlpha"))
        s.borderColor.setAlpha(n);
    else if (name == QLatin1String("textAlpha"))
        s.textColor.setAlpha(n);
    else if (name == QLatin1String("textSizeMode"))
        s.textSizeMode = n;
    else if (name == QLatin1String("stampScaleMode"))
        s.stampScaleMode = n;
    else if (name == QLatin1String("stampImage")) {
        s.stampImage = QImage(8, 8, QImage::Format_ARGB32);
        s.stampImage.fill(Qt::red);
    }
}

} // namespace tqtest
