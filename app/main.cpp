#include "app/IQProgramSetup.h"
#include "app/IQRestart.h"
#include "app/MainWindow.h"
#include "app/SingleInstanceApp.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    int status = 0;
    {
        // A second start ends inside this constructor, with status 0.
        SingleInstanceApp app(argc, argv, false, SingleInstanceApp::PerUserScope, 1000, QString());

        prepareProgram();

        MainWindow window;
        window.show();
        QTimer::singleShot(10, &window, [&window] { window.startUpdateCheck(); });

        centreOnScreen(&window);
        status = QApplication::exec();
    }
    // Only now, with the guard released, may a restart after a language change begin.
    startRequestedRestart();
    return status;
}
