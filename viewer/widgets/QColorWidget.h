#pragma once
#include <QColor>
#include <QWidget>

namespace Ui {
class QColorWidget;
}

// Colour panel: caption, swatch and R, G, B fields above a colour square and a hue slider.
// Every colour it reports is opaque.
class QColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QColorWidget(QWidget *parent = nullptr);
    ~QColorWidget() override;

    // Puts the colour into every part without any signal.
    void setColor(QColor color);
    QColor color() const;
    void setDescription(const QString &text);

signals:
    void colorChanged(QColor);

public slots:
    void onRGBChanged();
    void onHSVChanged();
    void onColorChanged();

private:
    template<typename F>
    void withSignalsBlocked(F work);

    Ui::QColorWidget *ui;
};
