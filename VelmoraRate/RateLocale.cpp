/*
 * Reduces each preferred language tag to a lowercase language and an uppercase region, and lists
 * the more specific form first.
 */
#include "VelmoraRate/RateLocale.h"

#include <QRegularExpression>

QStringList RateLocale::identifiersToBeIteratedByHTMLDownloader(const QStringList& preferredLanguages)
{
    static const QRegularExpression languagePattern(QStringLiteral("^[A-Za-z]{2,3}$"));
    static const QRegularExpression regionPattern(QStringLiteral("^([A-Za-z]{2}|[0-9]{3})$"));
    QStringList identifiers;
    for (const QString& text : preferredLanguages) {
        const QStringList parts = text.split(QRegularExpression(QStringLiteral("[-_]")));
        if (parts.isEmpty() || !languagePattern.match(parts.first()).hasMatch())
            continue;
        const QString language = parts.first().toLower();
        // Parts that are no region, such as a script, are passed over: "zh-Hans-CN" gives "zh_CN"
        // and "zh", "es-419" gives "es_419" and "es".
        for (qsizetype index = 1; index < parts.size(); ++index) {
            if (regionPattern.match(parts[index]).hasMatch()) {
                identifiers.append(language + QLatin1Char('_') + parts[index].toUpper());
                break;
            }
        }
        identifiers.append(language);
    }
    return identifiers;
}
