#include "app/IQLanguageTable.h"
#include "app/IQRestart.h"
#include "app/IQTranslators.h"
#include "app/MainWindow.h"
#include "app/SingleInstanceApp.h"
#include "core/movies/QHEICMovie.h"
#include "core/movies/QIcnsMovie.h"
#include "core/movies/QIcoMovie.h"
#include "core/movies/QStdMovie.h"

#include <QFont>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

int main(int argc, char *argv[])
{
    int status = 0;
    {
        // A second start ends inside this constructor, with status 0.
        SingleInstanceApp app(argc, argv, false, SingleInstanceApp::PerUserScope, 1000, QString());

        QFont font;
        font.setFamily(QStringLiteral("Arial"));
        font.setPixelSize(13);
        QApplication::setFont(font);

        QApplication::setApplicationDisplayName(productTitle());
        QApplication::setApplicationName(productTitle());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));

        installTranslators();

        qRegisterMetaType<QHEICMovie>("QHEICMovie");
        qRegisterMetaType<QStdMovie>("QStdMovie");
        qRegisterMetaType<QIcnsMovie>("QIcnsMovie");
        qRegisterMetaType<QIcoMovie>("QIcoMovie");

        MainWindow window;
        window.show();
        QTimer::singleShot(10, &window, [&window] { window.startUpdateCheck(); });

        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QSize full = screen->size();
            window.move((full.width() - window.width()) / 2, (full.height() - window.height()) / 2);
        }
        status = QApplication::exec();
    }
    // Only now, with the guard released, may a restart after a language change begin.
    startRequestedRestart();
    return status;
}
