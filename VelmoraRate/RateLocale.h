#pragma once

#include <QLocale>
#include <QStringList>

// The locale identifiers a page downloader tries, from the user's preferred languages in
// order: language and region ("en_US") when the language names a region, then the language
// alone. Texts that name no language add nothing; duplicates stay.
class RateLocale {
public:
    static QStringList identifiersToBeIteratedByHTMLDownloader(
        const QStringList& preferredLanguages = QLocale::system().uiLanguages());
};
