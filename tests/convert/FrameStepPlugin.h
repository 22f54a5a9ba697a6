#pragma once
#include <QImageIOHandler>
#include <QImageIOPlugin>

#include <functional>

// A test-only image format: "FRAMESTEP n" gives n solid 32 x 24 frames read in order, like GIF,
// and calls a hook as each frame is handed out, so a test can act in the middle of an animation.
class FrameStepHandler : public QImageIOHandler
{
public:
    static std::function<void(int frame)> onFrameRead;

    bool canRead() const override;
    bool read(QImage *image) override;
    int imageCount() const override;
    int currentImageNumber() const override { return m_next - 1; }

private:
    bool readHeader() const;
    mutable int m_count = -1;
    int m_next = 0;
};

class FrameStepPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "framestep.json")
public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format = QByteArray()) const override;
};
