/*
 * Shows a short notice that fades in, waits and fades out. StartShowAnimation makes the toast
 * visible, which runs showEvent; that places it and starts the hide timer. When the timer fires
 * the toast fades or hides at once, and hideEvent may then delete it. Content, position and
 * duration should therefore be set before showing.
 */
#include "viewer/widgets/QToast.h"

#include "viewer/widgets/Truncate.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

QToast::QToast(QWidget *parent)
    : QDialog(parent)
{
    // With a parent the toast is a frameless child drawn inside it; alone, a tool window.
    if (parent)
        setWindowFlags(Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setAttribute(Qt::WA_TranslucentBackground);

    // Invisible until the show animation raises the opacity.
    opacity = new QGraphicsOpacityEffect(this);
    opacity->setOpacity(0);
    setGraphicsEffect(opacity);

    // No start value is set, so the fade begins at the current opacity, even if the fade-in has
    // not finished.
    hideAnimation = new QPropertyAnimation(opacity, "opacity", this);
    hideAnimation->setEasingCurve(QEasingCurve::Linear);
    hideAnimation->setDuration(1000);
    hideAnimation->setEndValue(0.0);

    showAnimation = new QPropertyAnimation(opacity, "opacity", this);
    showAnimation->setEasingCurve(QEasingCurve::Linear);
    showAnimation->setDuration(200);
    showAnimation->setEndValue(1.0);

    // The widget is hidden only once the fade has ended; hiding also triggers deleteOnHide.
    connect(hideAnimation, &QAbstractAnimation::finished, this, &QWidget::hide);
}

QToast::~QToast()
{
    if (hideAnimation)
        hideAnimation->deleteLater();
    if (showAnimation)
        showAnimation->deleteLater();
    if (content) {
        content->setParent(nullptr);
        content->deleteLater();
    }
}

void QToast::setContent(QWidget *widget)
{
    if (!widget)
        return;
    if (content) {
        content->setParent(nullptr);
        content->deleteLater();
    }
    content = widget;
    // A second content replaces the first in the layout already installed.
    auto *box = qobject_cast<QVBoxLayout *>(layout());
    // Reached with no layout or one of another type. The old one must go first, as setLayout does
    // not replace an existing layout.
    if (!box) {
        delete layout();
        box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        setLayout(box);
    }
    box->addWidget(widget, 0);
}

void QToast::setDuration(int ms)
{
    duration = ms;
}

void QToast::setFade(bool on)
{
    fade = on;
}

void QToast::setDeleteOnHide(bool on)
{
    deleteOnHide = on;
}

void QToast::setPosition(double px, double py)
{
    // A negative coordinate becomes -1, meaning unset, and anything above 1 is capped at 1. If
    // either is unset, showEvent does not move the toast.
    x = px < 0 ? -1 : (px > 1 ? 1 : px);
    y = py < 0 ? -1 : (py > 1 ? 1 : py);
}

void QToast::setCentered()
{
    x = 0.5;
    y = 0.5;
}

void QToast::armHideTimer(int ms)
{
    // Using this as context drops the call if the toast is destroyed first. Timers are
    // independent, so with several armed the earliest one starts the hiding; fade is read when it
    // fires.
    QTimer::singleShot(ms, this, [this] {
        if (fade)
            StartHideAnimation();
        else
            hide();
    });
}

void QToast::hideAfter(int ms)
{
    if (ms > 0)
        armHideTimer(ms);
}

void QToast::StartShowAnimation()
{
    // A plain show() would leave the opacity at 0. The duration counts from here: with 2000 ms the
    // toast is opaque after 200, starts fading at 2000 and hides at about 3000.
    setVisible(true);
    showAnimation->start();
}

void QToast::StartHideAnimation()
{
    hideAnimation->start();
}

void QToast::showEvent(QShowEvent *event)
{
    if (x != -1 && y != -1) {
        QSize reference;
        if (parentWidget())
            reference = parentWidget()->size();
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            reference = screen->geometry().size();
        // Centres the toast on the relative point: 200 x 40 at (0.5, 0.5) in an 800 x 600 parent
        // moves to (300, 280).
        move(tq::truncToInt(reference.width() * x - width() * 0.5),
             tq::truncToInt(reference.height() * y - height() * 0.5));
    }
    QDialog::showEvent(event);
    if (duration > 0)
        armHideTimer(duration);
}

void QToast::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (deleteOnHide)
        deleteLater();
}

void QToast::showText(const QString &text, int durationMs, double x, double y, QWidget *parent)
{
    QFont font;
    font.setPixelSize(13);

    auto *label = new QLabel;
    label->setFrameStyle(QFrame::Panel);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setWordWrap(true);
    label->setText(text);
    label->setStyleSheet(QStringLiteral(
        "background-color:rgba(89, 89, 89,128);border:1px solid rgb(0, 0, 0);border-radius:3px;color:white;"));

    auto *toast = new QToast(parent);
    const QFontMetrics metrics(font);
    // The label's default maximum size is huge, so the text in effect breaks only at its own line
    // breaks.
    const QRect bounds = metrics.boundingRect(QRect(QPoint(0, 0), label->maximumSize()),
                                              Qt::AlignCenter | Qt::TextWordWrap, text);
    toast->resize(bounds.width() + metrics.horizontalAdvance(QLatin1Char('A')) + 10, bounds.height() + 10);
    toast->setContent(label);
    toast->setDuration(durationMs);
    toast->setDeleteOnHide(true);
    toast->setPosition(x, y);
    // Comes last because showing reads the position and duration set above.
    toast->StartShowAnimation();
}
