#include "core/convert/IQRTConvertEngine.h"


IQRTConvertEngine::IQRTConvertEngine(IQConvertSettings *settings)
    : IQConvertEngine(settings)
{
}

IQRTConvertEngine::~IQRTConvertEngine() = default;

void IQRTConvertEngine::setImage(const QImage &image)
{
    source = image;
    cache = QImage();
    stage = 0;
}

QImage IQRTConvertEngine::preview(int change)
{
    if (stage == 0) {
        stage = Everything;
        return render(source, Everything);
    }
    if (change == ResizeChanged || change == RotateChanged || change == Everything)
        return render(source, Everything);
    return render(cache, DecorationChanged);
}

QImage IQRTConvertEngine::render(const QImage &input, int steps)
{
    if (input.isNull() || !m_settings) {
        cache = QImage();
        return QImage();
    }
    // The same geometry as the batch conversion, so that the preview shows what the output will be.
    const QImage result = applyGeometry(input, source.size(), steps & RotateChanged, steps & ResizeChanged);
    // The cache holds the geometry only; painting detaches the result from it.
    cache = result;
    if (result.isNull())
        return result;
    return paintDecorations(result);
}
