#pragma once
#include "core/IQThreadHandOver.h"
#include "core/convert/IQFitRules.h"

#include <QIcon>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QThread>

#include <atomic>

// Composes a square thumbnail tile for one file on a pool thread and reports it as an icon.
// How the picture is obtained is left to loadThumbnail.
class IQFileThumbThread : public QThread, public IQThreadHandOver::PooledRunnable
{
    Q_OBJECT
public:
    IQFileThumbThread(const QString &file, int index, QSize thumbSize);
    ~IQFileThumbThread() override;

    void run() override;

    // The decoded, reduced image (null on failure); writes the stored size to originalSize.
    virtual QImage loadThumbnail(const QString &file, QSize thumbSize, QSize *originalSize) = 0;

    // The tile for a decoded image; a null image gives the error picture.
    static QImage composeTile(const QImage &image, QSize thumbSize);
    static QImage errorImage();

    QString fileName() const { return file; }
    int requestIndex() const { return index; }
    bool isAborted() const { return aborted.load(); }

signals:
    void readFinished(QIcon icon, QSize imageOriginalSize, QString file);

public slots:
    void abort();

private:
    QString file;
    int index;
    std::atomic_bool aborted{false};
    QSize thumbSize;
};

// The tiles' fit: the one fit rule of the engines (fitRatio).
inline double fitSizeInRect(QSize size, QRect box, double *width, double *height)
{
    return fitRatio(size, box, width, height);
}
