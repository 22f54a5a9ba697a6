#pragma once
#include <QColor>
#include <QWidget>

namespace Ui {
class QPopupColorWidget;
}

// The colour panel in a frameless popup; closing the popup reports the colour.
class QPopupColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QPopupColorWidget(QWidget *parent = nullptr);
    ~QPopupColorWidget() override;

    void setColor(QColor color);

    // The rectangle kept on the screen: opened upward from the cursor when it would run
    // past the bottom, pushed left when it would run past the right edge.
    static QRect keptOnScreen(QRect geom, const QRect &screen, const QPoint &cursor);

signals:
    void colorChanged(QColor);
    void colorSelected(QColor);

public slots:
    void showAt(QPoint pos);
    void setGeometry(QRect geom);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::QPopupColorWidget *ui;
};
