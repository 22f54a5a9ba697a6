/*
 * Sets the application-wide font, names, style, translators and meta types, and centres a window.
 * A QApplication must already exist, since the style and translators are installed on it.
 */
#include "app/IQProgramSetup.h"

#include "app/IQLanguageTable.h"
#include "app/IQTranslators.h"
#include "core/movies/QHEICMovie.h"
#include "core/movies/QIcnsMovie.h"
#include "core/movies/QIcoMovie.h"
#include "core/movies/QStdMovie.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

void prepareProgram()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);

    QApplication::setApplicationDisplayName(productTitle());
    QApplication::setApplicationName(productTitle());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));

    installTranslators();

    // Registration lets queued signals carry these types from one thread to another.
    qRegisterMetaType<QHEICMovie>("QHEICMovie");
    qRegisterMetaType<QStdMovie>("QStdMovie");
    qRegisterMetaType<QIcnsMovie>("QIcnsMovie");
    qRegisterMetaType<QIcoMovie>("QIcoMovie");
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centres by the window's current size, so size it first: 800 by 600 on a 1920 by 1080
        // screen lands at (560, 240).
        const QSize full = screen->size();
        window->move((full.width() - window->width()) / 2, (full.height() - window->height()) / 2);
    }
}
