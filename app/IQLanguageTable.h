#pragma once
#include <QLocale>
#include <QMap>
#include <QString>

// Interface languages by QLocale::Language value (as stored in "/app/language"), mapped to the
// short code of the language's web site. QMap keeps them in ascending key order.
using IQLanguageTable = QMap<quint16, QString>;

QString productTitle();
int systemLanguage();
IQLanguageTable languageTable();
void fillLanguageTable(IQLanguageTable &table);
QString languageNativeName(QLocale::Language language);
