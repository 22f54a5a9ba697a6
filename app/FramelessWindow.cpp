/*
 * Gives a window without a system frame its own moving, resizing and maximising. An event filter
 * on the native window takes the mouse events: hitTest sorts a press into resize band, caption or
 * neither, dragPressed notes where it began, and dragMoved follows it until the button is
 * released. A resize is offered to the window system on the press, a caption move once the pointer
 * has travelled far enough; if refused, the geometry is worked out from the start of the drag.
 * State changes add the frame margins while maximised and remove them afterwards, with m_margins
 * keeping the caller's share.
 */
#include "app/FramelessWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include <cmath>

FramelessWindow::FramelessWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setResizable(m_resizable);
}

FramelessWindow::~FramelessWindow() = default;

void FramelessWindow::setResizable(bool resizable)
{
    // Read before the flags change, because afterwards isVisible would report false even for a
    // window that was on screen.
    const bool visible = isVisible();
    m_resizable = resizable;
    if (resizable)
        setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    else
        setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Changing the flags hides the window.
    if (visible)
        setVisible(true);
}

void FramelessWindow::setBorderWidth(int width)
{
    // Zero and negative widths become 1, so the band cannot be switched off here;
    // setResizable(false) does that.
    m_borderWidth = width > 0 ? width : 1;
}

void FramelessWindow::addCaptionWidget(QWidget *widget)
{
    // Held through QPointer, so a caption widget deleted later reads as null and hitTest skips it.
    m_captionWidgets.append(widget);
}

void FramelessWindow::addCaptionChild(QWidget *widget)
{
    // Caption children are kept as plain pointers because hitTest only compares their addresses
    // and never reads through them.
    if (widget && !m_captionChildren.contains(widget))
        m_captionChildren.append(widget);
}

void FramelessWindow::setContentsMargins(const QMargins &margins)
{
    m_margins = margins;
    // The base class holds the sum of both margins, while m_margins stays free of the frame so
    // that leaving the maximised state can restore it.
    QMainWindow::setContentsMargins(m_margins + m_frames);
}

void FramelessWindow::setContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(QMargins(left, top, right, bottom));
}

QMargins FramelessWindow::contentsMargins() const
{
    return QMainWindow::contentsMargins() - m_frames;
}

void FramelessWindow::contentsMargins(int *left, int *top, int *right, int *bottom) const
{
    QMargins m = QMainWindow::contentsMargins();
    if (isMaximized())
        m -= m_frames;
    if (left)
        *left = m.left();
    if (top)
        *top = m.top();
    if (right)
        *right = m.right();
    if (bottom)
        *bottom = m.bottom();
}

QRect FramelessWindow::contentsRect() const
{
    return QMainWindow::contentsRect().translated(-m_frames.left(), -m_frames.top());
}

void FramelessWindow::showFullScreen()
{
    // The frame margins belong to the maximised state only, so they are taken off before the
    // window fills the screen.
    if (isMaximized()) {
        QMainWindow::setContentsMargins(m_margins);
        m_frames = QMargins();
    }
    QMainWindow::showFullScreen();
}

// Each test may overwrite the one before. In an 800 by 600 window at (0, 0) with a border of 8,
// the point (795, 3) is first HitRight, then HitTop and finally HitTopRight. With a fixed width
// the same point stays HitTop, since corners need both directions free.
int FramelessWindow::borderHitTest(const QRect &window, const QPoint &point, int borderWidth, bool resizable,
                                   bool widthFixed, bool heightFixed)
{
    if (!resizable)
        return HitNone;
    const int left = window.x(), top = window.y();
    // Added up by hand because QRect::right() and bottom() give the last pixel inside, one less
    // than the exclusive ends compared here.
    const int right = window.x() + window.width(), bottom = window.y() + window.height();
    const int x = point.x(), y = point.y(), b = borderWidth;
    const bool inLeft = x >= left && x < left + b;
    const bool inRight = x < right && x >= right - b;
    const bool inTop = y >= top && y < top + b;
    const bool inBottom = y < bottom && y >= bottom - b;

    int result = HitNone;
    if (!widthFixed) {
        if (inLeft)
            result = HitLeft;
        if (inRight)
            result = HitRight;
    }
    if (!heightFixed) {
        if (inBottom)
            result = HitBottom;
        if (inTop)
            result = HitTop;
    }
    if (!widthFixed && !heightFixed) {
        if (inLeft && inBottom)
            result = HitBottomLeft;
        if (inRight && inBottom)
            result = HitBottomRight;
        if (inLeft && inTop)
            result = HitTopLeft;
        if (inRight && inTop)
            result = HitTopRight;
    }
    return result;
}

QMargins FramelessWindow::maximizedFrameMargins(const QMargins &frame, qreal ratio)
{
    if (ratio <= 0)
        ratio = 1;
    // Drops the sign and converts device pixels to logical ones, rounded to the nearest: -8 at a
    // ratio of 1.5 is 5.33 and gives 5.
    const auto side = [ratio](int v) { return int(std::abs(v) / ratio + 0.5); };
    return QMargins(side(frame.left()), side(frame.bottom()), side(frame.right()), side(frame.bottom()));
}

// HitCaption and HitNone yield no edges, which updateBorderCursor reads as being outside the
// resize band.
Qt::Edges FramelessWindow::edgesOf(int hitArea)
{
    switch (hitArea) {
    case HitLeft: return Qt::LeftEdge;
    case HitRight: return Qt::RightEdge;
    case HitTop: return Qt::TopEdge;
    case HitBottom: return Qt::BottomEdge;
    case HitTopLeft: return Qt::TopEdge | Qt::LeftEdge;
    case HitTopRight: return Qt::TopEdge | Qt::RightEdge;
    case HitBottomLeft: return Qt::BottomEdge | Qt::LeftEdge;
    case HitBottomRight: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

QRect FramelessWindow::resizedGeometry(const QRect &start, Qt::Edges edges, const QPoint &delta,
                                       const QSize &minimum, const QSize &maximum)
{
    // qBound needs a lower bound that does not exceed the upper one, so the minimum is raised to
    // at least 1 and the maximum to at least that minimum.
    const auto bounded = [](int length, int least, int most) {
        least = qMax(1, least);
        return qBound(least, length, qMax(least, most));
    };
    int left = start.x(), top = start.y();
    int right = start.x() + start.width(), bottom = start.y() + start.height();
    // The moving side is measured from the fixed one, so reaching a limit does not push the window
    // along. With x 100, width 400, minimum 200 and a left drag of 350, the width 50 becomes 200
    // and left becomes 500 - 200 = 300.
    if (edges & Qt::LeftEdge)
        left = right - bounded(start.width() - delta.x(), minimum.width(), maximum.width());
    else if (edges & Qt::RightEdge)
        right = left + bounded(start.width() + delta.x(), minimum.width(), maximum.width());
    if (edges & Qt::TopEdge)
        top = bottom - bounded(start.height() - delta.y(), minimum.height(), maximum.height());
    else if (edges & Qt::BottomEdge)
        bottom = top + bounded(start.height() + delta.y(), minimum.height(), maximum.height());
    return QRect(left, top, right - left, bottom - top);
}

int FramelessWindow::hitTest(const QPoint &windowPos) const
{
    // A maximised or full-screen window has no resize band.
    const bool canResize = m_resizable && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    // Equal minimum and maximum sizes mark a fixed dimension, whose edges then offer no resizing.
    const int border = borderHitTest(QRect(QPoint(0, 0), size()), windowPos, m_borderWidth, canResize,
                                     minimumWidth() == maximumWidth(), minimumHeight() == maximumHeight());
    if (border != HitNone)
        return border;

    // Going through global coordinates lets a caption widget sit at any depth of the widget tree.
    const QPoint global = mapToGlobal(windowPos);
    for (const QPointer<QWidget> &caption : m_captionWidgets) {
        if (!caption)
            continue;
        const QPoint local = caption->mapFromGlobal(global);
        if (!caption->rect().contains(local))
            continue;
        // childAt returns the innermost child. Bare caption and registered children drag the
        // window; any other child, such as a button, keeps its clicks. A widget nested in a
        // registered child must be registered itself to count.
        QWidget *child = caption->childAt(local);
        if (!child || m_captionChildren.contains(child))
            return HitCaption;
    }
    return HitNone;
}

QMargins FramelessWindow::systemFrame() const
{
    return QMargins();
}

// Also false while no native window exists, which dragMoved treats like a refusal by the system.
bool FramelessWindow::beginSystemMove()
{
    QWindow *w = windowHandle();
    return w && w->startSystemMove();
}

bool FramelessWindow::beginSystemResize(Qt::Edges edges)
{
    QWindow *w = windowHandle();
    return w && w->startSystemResize(edges);
}

void FramelessWindow::updateMaximizedMargins(bool maximized)
{
    if (maximized) {
        m_frames = maximizedFrameMargins(systemFrame(), devicePixelRatioF());
        // Calls the base class directly, so that m_margins is not overwritten with a sum that
        // includes the frame.
        QMainWindow::setContentsMargins(m_frames + m_margins);
        m_justMaximized = true;
    } else if (m_justMaximized) {
        QMainWindow::setContentsMargins(m_margins);
        m_justMaximized = false;
        m_frames = QMargins();
    }
}

void FramelessWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        updateMaximizedMargins(windowState() & Qt::WindowMaximized);
    QMainWindow::changeEvent(event);
}

void FramelessWindow::showEvent(QShowEvent *event)
{
    // Repeated on every show, because a change of window flags can replace the native window and
    // the filter must follow it.
    watchWindowHandle();
    QMainWindow::showEvent(event);
}

void FramelessWindow::watchWindowHandle()
{
    // The native window sees every press and move before any child widget does, which is where
    // a system frame would take them.
    QWindow *w = windowHandle();
    if (w && w != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        w->installEventFilter(this);
        m_watchedWindow = w;
    }
}

void FramelessWindow::updateBorderCursor(const QPoint &windowPos)
{
    const Qt::Edges edges = edgesOf(hitTest(windowPos));
    QWindow *w = windowHandle();
    if (!w)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    // Corners come before single edges: a corner contains a left or right edge too and would
    // otherwise get the horizontal cursor.
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        shape = Qt::SizeFDiagCursor;
    else if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
        shape = Qt::SizeBDiagCursor;
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        shape = Qt::SizeHorCursor;
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        shape = Qt::SizeVerCursor;

    if (edges) {
        w->setCursor(QCursor(shape));
        m_borderCursorSet = true;
    } else if (m_borderCursorSet) {
        // Give the pointer back to the widget below it.
        QWidget *under = childAt(windowPos);
        w->setCursor(under ? under->cursor() : cursor());
        m_borderCursorSet = false;
    }
}

// Returning true stops the event at the native window, so the child widgets do not see a press,
// move or release that belongs to a drag.
bool FramelessWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_watchedWindow)
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (dragPressed(static_cast<QMouseEvent *>(event)))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        // A release is swallowed only if a drag is still recorded here; after a hand-over to the
        // system m_dragHit is HitNone and the event passes on.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_dragHit != HitNone) {
            endDrag();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        // The second press of a double-click started no move: it is this, not a drag.
        if (me->button() == Qt::LeftButton)
            endDrag();
        // Toggles between maximised and normal. On the resize band, or in a window that is not
        // resizable, the double-click goes on to the widgets.
        if (me->button() == Qt::LeftButton && m_resizable && hitTest(me->position().toPoint()) == HitCaption) {
            if (isMaximized())
                showNormal();
            else
                showMaximized();
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (dragMoved(me))
            return true;
        // With a button held the cursor stays as it is, so it does not flicker when a drag crosses
        // the band.
        if (me->buttons() == Qt::NoButton)
            updateBorderCursor(me->position().toPoint());
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool FramelessWindow::dragPressed(const QMouseEvent *event)
{
    // Any new press, of whichever button, drops a drag left over from before.
    endDrag();
    if (event->button() != Qt::LeftButton)
        return false;
    const int hit = hitTest(event->position().toPoint());
    if (hit == HitNone)
        return false;
    // Kept in global coordinates, since window coordinates would shift as the window itself moves
    // during the drag.
    m_dragPress = event->globalPosition().toPoint();
    m_dragStart = geometry();
    m_dragByHand = false;
    if (hit == HitCaption) {
        // The move waits for the pointer to leave the drag distance: a move the system starts on
        // the press of a double-click would still run when the double-click restores the window.
        m_dragHit = hit;
        return true;
    }
    // If the system accepts, m_dragHit stays HitNone, so the moves that follow are not applied a
    // second time here.
    if (beginSystemResize(edgesOf(hit)))
        return true;
    // No window manager takes it: resize from the pointer.
    m_dragHit = hit;
    m_dragByHand = true;
    return true;
}

bool FramelessWindow::dragMoved(const QMouseEvent *event)
{
    if (m_dragHit == HitNone)
        return false;
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere.
        endDrag();
        return false;
    }
    // Measured from the press rather than from the last move, so limits hit along the way leave no
    // accumulated error.
    const QPoint delta = event->globalPosition().toPoint() - m_dragPress;
    if (m_dragHit == HitCaption && !m_dragByHand) {
        // Below the threshold the move is swallowed but the drag stays pending: with a distance of
        // 10, an offset of (4, 3) counts as 7 and moves nothing.
        if (delta.manhattanLength() < QGuiApplication::styleHints()->startDragDistance())
            return true;
        // A maximised or full-screen window that no system moves stays where it is. The system
        // moves the window from where the pointer is now: the way the pointer has already come
        // within the drag distance is made up first, or the window trails it by that much.
        const bool placed = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        if (!placed)
            move(m_dragStart.topLeft() + delta);
        if (beginSystemMove() || placed) {
            endDrag();
            return true;
        }
        // The system refused, so this and all later moves of the drag skip the hand-over and place
        // the window directly.
        m_dragByHand = true;
    }
    if (m_dragHit == HitCaption)
        move(m_dragStart.topLeft() + delta);
    else
        setGeometry(resizedGeometry(m_dragStart, edgesOf(m_dragHit), delta, minimumSize(), maximumSize()));
    return true;
}
