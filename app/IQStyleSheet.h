#pragma once

// Loads the dark style sheet and the palette taken from its opening rule for the whole application.
void loadStyleSheet();
