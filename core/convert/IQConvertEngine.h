#pragma once
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>

#include "core/model/IQConvertSettings.h"

class QPainter;
class QFont;
class IQBGRData;
struct IQImageBuffer;

// Applies the pixel modules of a settings record to one image: turn and flip, resize, border,
// text stamp, image stamp, resolution. Reads the record at every call and keeps no state.
class IQConvertEngine : public QObject
{
    Q_OBJECT
public:
    explicit IQConvertEngine(IQConvertSettings *settings);

    QImage convert(const QImage &image);
    // The same for a source of sourceSize of which image is a smaller copy (decoded at a fraction
    // of it): every module takes its geometry from sourceSize, so the result is the source's.
    QImage convert(const QImage &image, QSize sourceSize);
    // Points the engine at another record, e.g. a worker's own copy.
    void setSettings(IQConvertSettings *settings) { m_settings = settings; }
    IQConvertSettings *settings() const { return m_settings; }

    static QSize targetSize(int width, int height, const IQConvertSettings *settings);
    static QSize outputSize(int width, int height, const IQConvertSettings *settings);
    // The smallest copy of a source of sourceSize, in its sides, that convert() takes without
    // losing anything the output shows: the resize's target where it shrinks, else the source.
    static QSize neededSize(QSize sourceSize, const IQConvertSettings *settings);

    void drawBorder(QPainter *painter, QImage *target);
    void drawText(QPainter *painter, QImage *target);
    // False when the stamp would land on the picture but got no memory.
    bool drawImageStamp(QPainter *painter, QImage *target);
    void fitFontToWidth(QPainter *painter, QRect area, int wantedWidth, const QString &text, QFont &font);
    // The size the stamp takes on a picture of imageWidth x imageHeight; empty when it draws nothing.
    QSize scaledStampSize(int imageWidth, int imageHeight, QSize stampSize) const;
    // The part (in scaled pixels; a null rect for all) of the stamp smoothly scaled for that picture,
    // always premultiplied ARGB32 or RGB32.
    QImage scaledStamp(int imageWidth, int imageHeight, const QImage &stamp, const QRect &part = QRect()) const;
    // The one form a stamp is scaled from: Qt scales other formats by another method, and brings a
    // shrunken indexed picture back to its palette without its partial alpha.
    static QImage stampSource(const QImage &stamp);

    // Left and top of an element of size ew x eh placed by a position code on a w x h image.
    static QPoint elementPosition(int code, int w, int h, int ew, int eh, int customX, int customY);

protected:
    // The steps both engines share, so the live preview shows what the batch writes: exact turns
    // and flips, then one resampling to the size the settings give for a source of sourceSize.
    // With a turn buffer, the turned picture is written into it (see IQImageBuffer.h).
    QImage applyGeometry(const QImage &input, QSize sourceSize, bool turn, bool resize,
                         IQImageBuffer *turnBuffer = nullptr) const;
    // Border, text stamp and image stamp, on a 32-bit copy when the image cannot be painted on.
    // With a canvas, the copy to paint on is made in the canvas's memory. Null when a step got
    // no memory.
    QImage paintDecorations(const QImage &image, IQImageBuffer *canvas = nullptr);
    // Whether paintDecorations() draws anything, or returns the image as it is.
    bool hasDecorations() const;
    // Shared with the live preview so both turn and paint alike.
    static bool isQuarterTurn(double angle);
    // QPainter cannot open on mono or indexed images; anything we draw on needs a 32-bit form first.
    static bool isPaintable(QImage::Format format);

    IQConvertSettings *m_settings;
};

// Copies the image's pixels into the buffer's rows, blue first; other formats copy nothing.
void fillBGRData(const QImage &image, IQBGRData *buffer);
