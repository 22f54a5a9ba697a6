/*
 * Builds the help page addresses from a base site and a page path. The language is the override if
 * set, otherwise the default locale's; its code picks the site, and languages outside the table
 * use the English one.
 */
#include "app/IQWebAddresses.h"

#include <QLocale>

IQWebAddresses::IQWebAddresses()
    : m_languages(languageTable())
{
}

IQWebAddresses *IQWebAddresses::instance()
{
    static IQWebAddresses addresses;
    return &addresses;
}

QString IQWebAddresses::defaultBaseUrl()
{
    return QStringLiteral("https://www.tarvelo.example/");
}

QString IQWebAddresses::languageBaseUrlPattern()
{
    return QStringLiteral("https://%1.tarvelo.example/");
}

int IQWebAddresses::language() const
{
    return m_languageOverride != 0 ? int(m_languageOverride) : int(QLocale().language());
}

QString IQWebAddresses::languageBaseUrl(const QString &code) const
{
    // English has no site of its own under a language code; it is the main site.
    if (code == QLatin1String("en"))
        return defaultBaseUrl();
    return languageBaseUrlPattern().arg(code);
}

QString IQWebAddresses::pageUrl(const QString &path) const
{
    int lang = language();
    // The range is checked before the cast, as a larger value would wrap to 16 bits and could
    // match a wrong language.
    if (lang < 0 || lang > 0xFFFF || !m_languages.contains(quint16(lang)))
        lang = QLocale::English;
    const QString base = languageBaseUrl(m_languages.value(quint16(lang)));
    // Both arguments are filled in one pass, so a percent sign in the base is not taken for a
    // placeholder.
    return QStringLiteral("%1%2").arg(base, path);
}

QString IQWebAddresses::guideUrl() const
{
    return pageUrl(m_pages.guide);
}

QString IQWebAddresses::faqUrl() const
{
    return pageUrl(m_pages.faq);
}

QString IQWebAddresses::supportUrl() const
{
    return pageUrl(m_pages.support);
}

QString IQWebAddresses::homePageUrl() const
{
    return pageUrl(m_pages.home);
}
