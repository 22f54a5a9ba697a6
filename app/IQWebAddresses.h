#pragma once
#include <QString>

#include "app/IQLanguageTable.h"

// Page paths of this product on its web site, relative to a base address.
struct IQWebPages {
    QString home = QStringLiteral("avif");
    QString guide = QStringLiteral("avif/guide");
    QString faq = QStringLiteral("faq/avif");
    QString support = QStringLiteral("support");
};

// Addresses of the Help menu's web pages, on the site of the interface language.
class IQWebAddresses
{
public:
    IQWebAddresses();

    // The application-wide object, created on first use and kept until exit.
    static IQWebAddresses *instance();

    // The main site, used for English; ends in "/".
    static QString defaultBaseUrl();
    // A translated site: %1 is the language code, the first label of the host name.
    static QString languageBaseUrlPattern();

    void setLanguageOverride(quint16 language) { m_languageOverride = language; }
    quint16 languageOverride() const { return m_languageOverride; }

    int language() const;
    QString languageBaseUrl(const QString &code) const;

    QString guideUrl() const;
    QString faqUrl() const;
    QString supportUrl() const;
    QString homePageUrl() const;

private:
    QString pageUrl(const QString &path) const;

    quint16 m_languageOverride = 0;
    IQLanguageTable m_languages;
    IQWebPages m_pages;
};
