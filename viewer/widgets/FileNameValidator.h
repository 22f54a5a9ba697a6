#pragma once

class QObject;
class QValidator;

// Accepts what may stand in a file name typed by the user: none of the characters that a file
// name here, or on the platforms the files may travel to, may hold.
QValidator *newFileNameValidator(QObject *parent);
