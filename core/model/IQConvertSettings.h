#pragma once
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>

// Which module's settings changed; carried by the module frames' settingsChanged signals.
namespace ConvertModule {
Q_NAMESPACE
enum ModuleType {
    Resize = 2,
    Rename = 4,
    Rotate = 8,
    Flip = 16,
    RotateFlip = 24,
    Border = 64,
    Text = 128,
    ImageStamp = 256,
};
Q_ENUM_NS(ModuleType)
}

// Names for the integer codes the record stores. The fields stay int: stored presets may carry
// any value, and each consumer says what an unknown code means. The enums are based on int so
// that an unknown code is still a valid value of its type.
namespace ResizeMode {
Q_NAMESPACE
enum Mode : int {
    ByWidth = 0,
    ByHeight = 1,
    ByPercentage = 2,
    Free = 3, // exact width and height, aspect ratio not kept
};
Q_ENUM_NS(Mode)
}

namespace Rotation {
Q_NAMESPACE
enum Code : int {
    None = 0,
    Left = 1, // a quarter turn to the left, 270 degrees clockwise
    Right = 2, // 90 degrees clockwise
    Half = 3,
};
Q_ENUM_NS(Code)
}

namespace TextStyle {
Q_NAMESPACE
enum Style : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
};
Q_ENUM_NS(Style)
}

namespace TextSizeMode {
Q_NAMESPACE
enum Mode : int {
    Automatic = 0, // grows to a share of the image width; any value but Fixed
    Fixed = 1,
};
Q_ENUM_NS(Mode)
}

// Placement of the text block and of the image stamp, flush against the image edges.
namespace Position {
Q_NAMESPACE
enum Code : int {
    TopLeft = 0, // also any unknown code
    BottomLeft = 1,
    Center = 2,
    TopRight = 3,
    BottomRight = 4,
    TopCenter = 5,
    BottomCenter = 6,
    Custom = 7, // left and top edge at the block's X and Y fields
};
Q_ENUM_NS(Code)
}

namespace StampScaleMode {
Q_NAMESPACE
enum Mode : int {
    ImageWidth = 0, // a percentage of the image width
    ImageHeight = 1, // a percentage of the image height
    OwnSize = 2, // a percentage of the stamp's own size
};
Q_ENUM_NS(Mode)
}

// One complete set of settings for the six conversion modules. A plain value: no validation,
// consumers decide what out-of-range codes mean.
class IQConvertSettings
{
public:
    IQConvertSettings();

    // The one process-wide record; the pages keep their own.
    static IQConvertSettings *instance();
    // Registers the record and ConvertModule::ModuleType for queued and string-based connections.
    static void registerMetaTypes();

    // 270, 90 or 180 for rotation codes 1, 2 and 3; 0 otherwise.
    double rotationAngle() const;

    // Resize (not part of the stored form)
    bool resizeEnabled = true;
    int resizeMode = 0;
    int resizeWidth = 0;
    int resizeHeight = 0;
    int resizePercentage = 100;
    int resizeDpi = 96;
    bool enlargeSmall = false;

    // Rename
    bool renameEnabled = true;
    QString renamePrefix;
    QString renameSuffix;
    QString renameNewName;
    int renameStart = 1;

    // Rotate and flip
    bool rotateEnabled = true;
    int rotation = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;

    // Border
    bool borderEnabled = true;
    int borderWidth = 0;
    QColor borderColor = QColor(0, 0, 0);
    bool borderFlag1 = false;
    bool borderFlag2 = false;

    // Text stamp
    bool textEnabled = true;
    QString text;
    QFont textFont;
    QColor textColor = QColor(0, 0, 0);
    int textPixelSize = 28;
    int textStyle = 0;
    int textSizeMode = 0;
    double textScale = 0.1;
    int textAngle = 0;
    int textPosition = 4;
    int textX = 0;
    int textY = 0;

    // Image stamp
    bool stampEnabled = true;
    QImage stampImage; // not part of the stored form
    int stampOpacity = 255;
    int stampScaleMode = 0;
    int stampScalePercent = 10;
    int stampSelfPercent = 50;
    int stampAngle = 0;
    int stampPosition = 0;
    int stampX = 0;
    int stampY = 0;
};

// The stored form (preset blobs): the rename to image-stamp fields, without the stamp image,
// in the stream's own version and byte order, with no header.
QDataStream &operator<<(QDataStream &out, const IQConvertSettings &settings);
QDataStream &operator>>(QDataStream &in, IQConvertSettings &settings);

Q_DECLARE_METATYPE(IQConvertSettings)
