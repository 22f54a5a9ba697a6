#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

// The luminance distribution of one picture as 256 light bars on a dark background.
class QHistogramWidget : public QWidget
{
    Q_OBJECT
public:
    // Counting works on a copy this wide; its height is bounded so that a thin strip cannot become
    // a copy of a gigabyte (a frame of a playing animation is counted on the GUI thread).
    static constexpr int countWidth = 256;
    static constexpr int maxCountHeight = 4096;

    explicit QHistogramWidget(QWidget *parent = nullptr);
    ~QHistogramWidget() override;

    void setImage(QImage image);
    void setBackgroundColor(QColor color);

    const QList<double> &histogram() const { return bins; }

    // 256 bins of pixels with alpha 128 or more, by luminance, the fullest bin being 1.0.
    static QList<double> computeBins(const QImage &image);
    // The copy that is counted: 256 pixels wide, at most maxCountHeight tall, straight ARGB32.
    static QImage countingCopy(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<double> bins;
    QColor backgroundColor{34, 34, 34};
};
