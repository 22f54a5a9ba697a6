/*
 * Keeps the conversion settings and turns them into a bare sequence of values and back. The stream
 * holds no field names, version or count, so both operators must list the same fields in the same
 * order and widths. Creating any record also registers its meta types.
 */
#include "core/model/IQConvertSettings.h"

IQConvertSettings::IQConvertSettings()
{
    registerMetaTypes();
}

IQConvertSettings *IQConvertSettings::instance()
{
    // Never freed, like the other process-wide records.
    static IQConvertSettings *record = new IQConvertSettings;
    return record;
}

void IQConvertSettings::registerMetaTypes()
{
    // The initialiser of a local static runs once, even with several threads constructing records,
    // so later calls cost almost nothing.
    static const bool registered = [] {
        qRegisterMetaType<IQConvertSettings>("IQConvertSettings");
        qRegisterMetaType<ConvertModule::ModuleType>("ConvertModule::ModuleType");
        return true;
    }();
    Q_UNUSED(registered);
}

double IQConvertSettings::rotationAngle() const
{
    // Degrees are clockwise, so a quarter turn to the left, code 1, gives 270 rather than -90. An
    // unknown code such as 9 means no turn.
    switch (rotation) {
    case Rotation::Left:
        return 270;
    case Rotation::Right:
        return 90;
    case Rotation::Half:
        return 180;
    default:
        return 0;
    }
}

QDataStream &operator<<(QDataStream &out, const IQConvertSettings &s)
{
    // The casts pin each integer to 32 bits in the stored form. A field added or moved here shifts
    // everything after it, and presets already stored would then be misread.
    out << s.renameEnabled << s.renamePrefix << s.renameSuffix << s.renameNewName << qint32(s.renameStart);
    out << s.rotateEnabled << qint32(s.rotation) << s.flipHorizontal << s.flipVertical;
    out << s.borderEnabled << qint32(s.borderWidth) << s.borderColor << s.borderFlag1 << s.borderFlag2;
    out << s.textEnabled << s.text << s.textFont << s.textColor << qint32(s.textPixelSize)
        << qint32(s.textStyle) << qint32(s.textSizeMode) << s.textScale << qint32(s.textAngle)
        << qint32(s.textPosition) << qint32(s.textX) << qint32(s.textY);
    out << s.stampEnabled << qint32(s.stampOpacity) << qint32(s.stampScaleMode) << qint32(s.stampScalePercent)
        << qint32(s.stampSelfPercent) << qint32(s.stampAngle) << qint32(s.stampPosition) << qint32(s.stampX)
        << qint32(s.stampY);
    return out;
}

// Fills the record in place: the resize fields and the stamp image keep their earlier values. A
// stream that ends early is not reported here; the caller has to check its status.
QDataStream &operator>>(QDataStream &in, IQConvertSettings &s)
{
    in >> s.renameEnabled >> s.renamePrefix >> s.renameSuffix >> s.renameNewName >> s.renameStart;
    in >> s.rotateEnabled >> s.rotation >> s.flipHorizontal >> s.flipVertical;
    in >> s.borderEnabled >> s.borderWidth >> s.borderColor >> s.borderFlag1 >> s.borderFlag2;
    in >> s.textEnabled >> s.text >> s.textFont >> s.textColor >> s.textPixelSize >> s.textStyle >> s.textSizeMode
        >> s.textScale >> s.textAngle >> s.textPosition >> s.textX >> s.textY;
    in >> s.stampEnabled >> s.stampOpacity >> s.stampScaleMode >> s.stampScalePercent >> s.stampSelfPercent
        >> s.stampAngle >> s.stampPosition >> s.stampX >> s.stampY;
    return in;
}
