#pragma once

class QWidget;

// What the program sets on the application before its window is made: font, names, style,
// translators and the movie types handed between threads.
void prepareProgram();
// Puts the window in the middle of the primary screen.
void centreOnScreen(QWidget *window);
