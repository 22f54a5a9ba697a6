// Starts the update check of the feed TQ_FEED and quits soon after, as a user closing the window
// right after the start does. Run by tst_updatemanager.
#include "update/UpdateManager.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UpdateManager::instance()->checkForUpdates(qEnvironmentVariable("TQ_FEED"));
    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
