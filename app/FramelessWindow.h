#pragma once
#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>

class QMouseEvent;
class QWindow;

// A main window without the system's title bar and frame that can still be moved by its own
// caption widgets, resized at its edges and corners, and maximised. Moves and resizes go to the
// window system; where it refuses them (no window manager), the window follows the pointer itself.
class FramelessWindow : public QMainWindow
{
    Q_OBJECT
public:
    // What a point of the window is, in the numbering desktop systems use for non-client hit tests.
    enum HitArea {
        HitNone = 0,
        HitCaption = 2,
        HitLeft = 10,
        HitRight = 11,
        HitTop = 12,
        HitTopLeft = 13,
        HitTopRight = 14,
        HitBottom = 15,
        HitBottomLeft = 16,
        HitBottomRight = 17,
    };

    explicit FramelessWindow(QWidget *parent = nullptr);
    ~FramelessWindow() override;

    void setResizable(bool resizable);
    bool isResizable() const { return m_resizable; }
    void setBorderWidth(int width);
    int borderWidth() const { return m_borderWidth; }

    void addCaptionWidget(QWidget *widget);
    void addCaptionChild(QWidget *widget);

    void setContentsMargins(const QMargins &margins);
    void setContentsMargins(int left, int top, int right, int bottom);
    QMargins contentsMargins() const;
    void contentsMargins(int *left, int *top, int *right, int *bottom) const;
    QRect contentsRect() const;

    // The resize band test on a window rectangle (right and bottom exclusive, as the point's
    // coordinates). Later matches win: edges, then corners.
    static int borderHitTest(const QRect &window, const QPoint &point, int borderWidth, bool resizable,
                             bool widthFixed, bool heightFixed);
    // Extra margins for a maximised window from the standard frame the system adds around a
    // client rectangle (negative left and top). The top takes the bottom frame size, so that the
    // caption band the system would draw is not kept as empty space.
    static QMargins maximizedFrameMargins(const QMargins &standardFrame, qreal devicePixelRatio);
    static Qt::Edges edgesOf(int hitArea);
    // The geometry a drag of the given edges by `delta` makes of `start`: the opposite edges stay
    // and the size keeps within the bounds.
    static QRect resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta, const QSize &minimum,
                                 const QSize &maximum);

    // The whole hit test of a point in window coordinates: resize band first, then caption widgets.
    int hitTest(const QPoint &windowPos) const;

public slots:
    void showFullScreen();

protected:
    // The frame a desktop window system adds around an overlapped window. Window managers here
    // draw nothing around a frameless window, so by default there is none.
    virtual QMargins systemFrame() const;
    // Hand-overs to the window system; false when it refused.
    virtual bool beginSystemMove();
    virtual bool beginSystemResize(Qt::Edges edges);

    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Applies or removes the maximised frame margins for the given window state.
    void updateMaximizedMargins(bool maximized);

private:
    void watchWindowHandle();
    void updateBorderCursor(const QPoint &windowPos);
    // Follows a left-button drag that began on the caption or the resize band.
    bool dragPressed(const QMouseEvent *event);
    bool dragMoved(const QMouseEvent *event);
    void endDrag() { m_dragHit = HitNone; }

    QList<QPointer<QWidget>> m_captionWidgets;
    QList<QWidget *> m_captionChildren;
    int m_borderWidth = 8;
    QMargins m_margins;
    QMargins m_frames;
    bool m_justMaximized = false;
    bool m_resizable = true;
    bool m_borderCursorSet = false;
    QPointer<QWindow> m_watchedWindow;

    // The drag in progress: what was pressed (HitNone when there is none), where, and the
    // window's geometry then; `m_dragByHand` once the window system has refused to take it.
    int m_dragHit = HitNone;
    bool m_dragByHand = false;
    QPoint m_dragPress;
    QRect m_dragStart;
};
