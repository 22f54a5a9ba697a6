/*
 * Holds the list of interface languages with their site codes and native names, plus the product
 * title. The translatable web addresses take their codes from the table built here, and both
 * lookups walk the same rows, so a language added to kLanguages appears in both.
 */
#include "app/IQLanguageTable.h"

namespace {

struct LanguageRow {
    QLocale::Language language;
    const char *code;
    const char *nativeName; // UTF-8
};

// The languages' own names are never translated: a user must find theirs in any interface language.
const LanguageRow kLanguages[] = {
    {QLocale::Arabic, "ar", "العربية"},
    {QLocale::Chinese, "zh-tw", "中文"},
    {QLocale::Danish, "da", "Dansk"},
    {QLocale::Dutch, "nl", "Nederlands"},
    {QLocale::English, "en", "English"},
    {QLocale::French, "fr", "Français"},
    {QLocale::German, "de", "Deutsch"},
    {QLocale::Greek, "el", "Ελληνικά"},
    {QLocale::Italian, "it", "Italiano"},
    {QLocale::Japanese, "ja", "日本語"},
    {QLocale::NorwegianBokmal, "no", "Norsk"},
    {QLocale::Portuguese, "pt", "Português"},
    {QLocale::Russian, "ru", "Русский"},
    {QLocale::Spanish, "es", "Español"},
    {QLocale::Swedish, "sv", "Svenska"},
    {QLocale::Turkish, "tr", "Türkçe"},
};

} // namespace

QString productTitle()
{
    return QStringLiteral("Tarvelo AVIF");
}

int systemLanguage()
{
    // A default-constructed QLocale follows the system unless the program has set another default.
    return int(QLocale().language());
}

IQLanguageTable languageTable()
{
    IQLanguageTable table;
    fillLanguageTable(table);
    return table;
}

void fillLanguageTable(IQLanguageTable &table)
{
    // Existing entries stay unless a row has the same key, which overwrites them. The codes are
    // plain ASCII, so Latin-1 suffices, unlike for the native names.
    for (const LanguageRow &row : kLanguages)
        table.insert(quint16(row.language), QString::fromLatin1(row.code));
}

QString languageNativeName(QLocale::Language language)
{
    for (const LanguageRow &row : kLanguages) {
        if (row.language == language)
            return QString::fromUtf8(row.nativeName);
    }
    // A language without a row is shown as English.
    return QStringLiteral("English");
}
