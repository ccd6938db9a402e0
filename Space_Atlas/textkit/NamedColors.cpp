/*
 * Builds a table of colours by name from JSON and answers exact, case-sensitive lookups in it.
 * application() passes the resource's bytes to fromJson on its first call and keeps the result for
 * the rest of the run.
 */
#include "Space_Atlas/textkit/NamedColors.h"

#include "Space_Atlas/textkit/ColorExtra.h"
#include "Space_Atlas/textkit/InvalidColorValue.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

NamedColors NamedColors::fromJson(const QByteArray& json)
{
    NamedColors colors;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject()) {
        qWarning("Named colours: not a JSON object (%s); using the built-in colours",
            qPrintable(error.errorString()));
        return colors;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        try {
            // A value that is not a string throws the same exception as an unreadable colour, so
            // one handler skips either kind and the loop goes on to the next entry.
            if (!it.value().isString())
                throw InvalidColorValue(it.value().toVariant().toString());
            colors.m_colors.insert(
                it.key(), ColorExtra::colorWithHexStringNotCacheable(it.value().toString()));
        } catch (const InvalidColorValue& invalid) {
            qWarning("Named colours: skipping \"%s\": %s", qPrintable(it.key()), invalid.what());
        }
    }
    return colors;
}

const NamedColors& NamedColors::application()
{
    static const NamedColors colors = [] {
        QFile file(QString::fromLatin1(resourcePath));
        // A resource that cannot be opened gives an empty set without a warning.
        if (!file.open(QIODevice::ReadOnly))
            return NamedColors();
        return fromJson(file.readAll());
    }();
    return colors;
}

std::optional<QColor> NamedColors::colorNamed(const QString& name) const
{
    const auto it = m_colors.constFind(name);
    if (it == m_colors.constEnd())
        return std::nullopt;
    return *it;
}
