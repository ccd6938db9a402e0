/*
 * Plain value for one removal: its outcome, what it contained, when it happened and under which
 * build, with conversions for storage and for rules.
 */
#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// One reported removal.
struct RemoveCompletionUserAction {
    bool success = false;
    bool containsPL = false;
    bool containsRegularFiles = false;
    double timeStamp = 0; // seconds since 1970
    QString version;

    QJsonObject toJson() const;
    static std::optional<RemoveCompletionUserAction> fromJson(const QJsonObject& object);
    QVariantMap toDictionary() const;
};
