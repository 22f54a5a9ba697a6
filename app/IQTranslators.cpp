/*
 * Chooses the interface language and installs the translators for it. A stored language wins over
 * the system's, its row in kSuffixes gives the three file suffixes, and each file is loaded from
 * the resources. A stored language is also passed on to the web addresses, so that the help pages
 * match the interface.
 */
#include "app/IQTranslators.h"

#include "app/IQLanguageTable.h"
#include "app/IQWebAddresses.h"
#include "core/store/IQAppSettings.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QTranslator>

namespace {

struct SuffixRow {
    int language;
    const char *interface;
    const char *update;
    const char *qt;
};

// The suffixes are file names, not locale codes, and differ between columns: Dutch loads
// language_du but qtbase_nl. Greek and Norwegian use the English Qt texts.
const SuffixRow kSuffixes[] = {
    {QLocale::Arabic, "_ae", "_ae", "_ar"},
    {QLocale::Chinese, "_cn", "_cn", "_zh_TW"},
    {QLocale::Danish, "_da", "_da", "_da"},
    {QLocale::Dutch, "_du", "_du", "_nl"},
    {QLocale::English, "_en", "_en", "_en"},
    {QLocale::French, "_fr", "_fr", "_fr"},
    {QLocale::German, "_de", "_de", "_de"},
    {QLocale::Greek, "_gr", "_gr", "_en"},
    {QLocale::Italian, "_it", "_it", "_it"},
    {QLocale::Japanese, "_jp", "_jp", "_ja"},
    {QLocale::NorwegianBokmal, "_no", "_no", "_en"},
    {QLocale::Portuguese, "_pr", "_pr", "_pt_PT"},
    {QLocale::Russian, "_ru", "_ru", "_ru"},
    {QLocale::Spanish, "_sp", "_sp", "_es"},
    {QLocale::Swedish, "_sw", "_sw", "_sv"},
    {QLocale::Turkish, "_tk", "_tk", "_tr"},
};

void loadAndInstall(QTranslator *translator, const QString &path)
{
    if (translator->load(path))
        QCoreApplication::installTranslator(translator);
}

} // namespace

IQTranslatorSuffixes translatorSuffixes(int language)
{
    for (const SuffixRow &row : kSuffixes) {
        if (row.language == language)
            return {QLatin1String(row.interface), QLatin1String(row.update), QLatin1String(row.qt)};
    }
    return {QStringLiteral("_en"), QStringLiteral("_en"), QStringLiteral("_en")};
}

int interfaceLanguage()
{
    const int stored = IQAppSettings::instance()->language();
    // Zero stands for no stored choice.
    return stored != 0 ? stored : systemLanguage();
}

void installTranslators()
{
    // Static because installTranslator does not take ownership: the translators must stay alive
    // for as long as the application uses them.
    static QTranslator interfaceTranslator;
    static QTranslator updateTranslator;
    static QTranslator qtTranslator;

    QTextCodec::setCodecForLocale(QTextCodec::codecForName("System"));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("GBK"));

    const int stored = IQAppSettings::instance()->language();
    // Without a stored language the override stays unset, and the addresses follow the default
    // locale by themselves.
    if (stored != 0)
        IQWebAddresses::instance()->setLanguageOverride(quint16(stored));
    const IQTranslatorSuffixes suffixes = translatorSuffixes(interfaceLanguage());

    // Qt searches the translator installed last first, so update texts come before Qt's and the
    // interface texts come last.
    loadAndInstall(&interfaceTranslator, QStringLiteral(":/qm/language") + suffixes.interface);
    loadAndInstall(&qtTranslator, QStringLiteral(":/qt/qtbase") + suffixes.qt);
    loadAndInstall(&updateTranslator, QStringLiteral(":/update/update") + suffixes.update);
}
