/*
 * Puts itself in Qt's static platform integration pointer when constructed and restores the former
 * one when destroyed, so its lifetime is the span being measured. Calls made through that pointer
 * in between are passed on to the saved integration, and createPlatformPixmap() also counts them.
 * Create it after the application object and destroy it before that object goes. Nested probes
 * must end in reverse order, or a dead one is put back.
 */
#pragma once
// Counts the pixmaps made off the GUI thread. Every QPixmap gets its data from the platform
// integration, so the probe stands in front of the real one, forwards everything and notes the
// thread of each pixmap request. Platforms here all allow threaded pixmaps, so Qt's own warning
// never fires; this sees what the warning would. Needs Qt's private headers.
#include <QCoreApplication>
#include <QThread>
#include <QVariant>

#include <atomic>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformintegration.h>

// A virtual function without an override here runs the QPlatformIntegration default, not the
// version of the real platform. Anything the tests need from the platform must therefore be
// forwarded explicitly.
class PixmapProbe : public QPlatformIntegration
{
public:
    // The initialiser saves the old pointer before the body replaces it. The other way round, real
    // would point to the probe and each forward would call itself without end.
    PixmapProbe()
        : real(QGuiApplicationPrivate::platform_integration)
    {
        QGuiApplicationPrivate::platform_integration = this;
    }
    ~PixmapProbe() override { QGuiApplicationPrivate::platform_integration = real; }

    // Read this together with total(): zero here means little if no pixmap was made at all.
    int offGuiThread() const { return offGui.load(); }
    int total() const { return all.load(); }

    // Forwarded so that Qt's own decisions, such as whether threaded pixmaps are allowed, stay
    // those of the real platform.
    bool hasCapability(Capability cap) const override { return real->hasCapability(cap); }
    QPlatformPixmap *createPlatformPixmap(QPlatformPixmap::PixelType type) const override
    {
        ++all;
        // The application object lives in the GUI thread, so its thread is the one to compare
        // with. The application must exist whenever a pixmap is made.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++offGui;
        return real->createPlatformPixmap(type);
    }
    QPlatformWindow *createPlatformWindow(QWindow *window) const override { return real->createPlatformWindow(window); }
    QPlatformWindow *createForeignWindow(QWindow *window, WId id) const override
    {
        return real->createForeignWindow(window, id);
    }
    QPlatformBackingStore *createPlatformBackingStore(QWindow *window) const override
    {
        return real->createPlatformBackingStore(window);
    }
#ifndef QT_NO_OPENGL
    QPlatformOpenGLContext *createPlatformOpenGLContext(QOpenGLContext *context) const override
    {
        return real->createPlatformOpenGLContext(context);
    }
#endif
    QPaintEngine *createImagePaintEngine(QPaintDevice *device) const override
    {
        return real->createImagePaintEngine(device);
    }
    QAbstractEventDispatcher *createEventDispatcher() const override { return real->createEventDispatcher(); }
    // What this and the accessors below return still belongs to the real integration; the probe
    // only hands the pointers through.
    QPlatformFontDatabase *fontDatabase() const override { return real->fontDatabase(); }
    QPlatformClipboard *clipboard() const override { return real->clipboard(); }
    QPlatformDrag *drag() const override { return real->drag(); }
    QPlatformInputContext *inputContext() const override { return real->inputContext(); }
    QPlatformAccessibility *accessibility() const override { return real->accessibility(); }
    QPlatformNativeInterface *nativeInterface() const override { return real->nativeInterface(); }
    QPlatformServices *services() const override { return real->services(); }
    QVariant styleHint(StyleHint hint) const override { return real->styleHint(hint); }
    Qt::WindowState defaultWindowState(Qt::WindowFlags flags) const override
    {
        return real->defaultWindowState(flags);
    }
    Qt::KeyboardModifiers queryKeyboardModifiers() const override { return real->queryKeyboardModifiers(); }
    QList<int> possibleKeys(const QKeyEvent *event) const override { return real->possibleKeys(event); }
    QStringList themeNames() const override { return real->themeNames(); }
    QPlatformTheme *createPlatformTheme(const QString &name) const override { return real->createPlatformTheme(name); }
    QPlatformOffscreenSurface *createPlatformOffscreenSurface(QOffscreenSurface *surface) const override
    {
        return real->createPlatformOffscreenSurface(surface);
    }
    void sync() override { real->sync(); }
    void beep() const override { real->beep(); }

private:
    // Not owned: the probe borrows it and never deletes it.
    QPlatformIntegration *real;
    // Atomic because several threads may ask for pixmaps at once, and mutable because
    // createPlatformPixmap() is const.
    mutable std::atomic_int offGui{0};
    mutable std::atomic_int all{0};
};
