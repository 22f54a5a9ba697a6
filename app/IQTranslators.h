#pragma once
#include <QString>

// The file suffixes of one interface language: our own names for the interface and update-dialog
// texts, Qt's locale name for Qt's texts.
struct IQTranslatorSuffixes {
    QString interface;
    QString update;
    QString qt;
};

// A language outside the table gets English.
IQTranslatorSuffixes translatorSuffixes(int language);
// The language the interface is shown in: the stored one, or the system's when none is stored.
int interfaceLanguage();
// Loads and installs the interface, Qt and update-dialog translators; a file that does not load
// leaves its translator out.
void installTranslators();
