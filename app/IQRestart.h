#pragma once
#include <QString>

// A restart asked for while the program runs. The new process may only start once this one has
// released its single-instance guard, or it would greet the dying instance and quit; so the
// request is only noted here and carried out at the very end of main.
void requestRestart(const QString &program);
bool restartRequested();
// Starts the noted program as a detached process without arguments; false when none was noted
// or it did not start.
bool startRequestedRestart();
