#pragma once
#include <QDialog>
#include <QPointer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// A short notice over a parent (or the screen): fades in, stays for a while, fades out.
class QToast : public QDialog
{
    Q_OBJECT
public:
    explicit QToast(QWidget *parent = nullptr);
    ~QToast() override;

    void setContent(QWidget *widget);
    void setDuration(int ms);
    void setFade(bool fade);
    void setDeleteOnHide(bool deleteOnHide);
    void setPosition(double x, double y);
    void setCentered();
    void hideAfter(int ms);

    // A styled text toast at the relative point (x, y) of the parent; it deletes itself once hidden.
    static void showText(const QString &text, int durationMs, double x, double y, QWidget *parent = nullptr);

public slots:
    void StartShowAnimation();
    void StartHideAnimation();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void armHideTimer(int ms);

    QPointer<QWidget> content;
    double x = -1;
    double y = -1;
    int duration = -1;
    bool fade = true;
    bool deleteOnHide = false;
    QGraphicsOpacityEffect *opacity = nullptr;
    QPropertyAnimation *hideAnimation = nullptr;
    QPropertyAnimation *showAnimation = nullptr;
};
