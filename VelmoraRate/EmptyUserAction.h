#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

#include <optional>

// One logged event without details: a launch, a recovery, a page shown, an action on a page.
struct EmptyUserAction {
    double timeStamp = 0; // seconds since 1970
    QString version; // the application's build when it was logged

    QJsonObject toJson() const;
    static std::optional<EmptyUserAction> fromJson(const QJsonObject& object);
    QVariantMap toDictionary() const;
};
