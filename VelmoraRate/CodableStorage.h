#pragma once

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QString>

// One value kept in one JSON file. A file that is missing or does not read gives the default;
// nothing is written until the first save, which replaces the file atomically. A save that
// cannot make its folder or write keeps the file as it was. Holds no lock: its owner runs it
// on one queue.
template <typename Value> class CodableStorage {
public:
    CodableStorage(QString path, Value content)
        : m_path(std::move(path))
        , m_content(std::move(content))
    {
    }

    static CodableStorage load(const QString& path, const Value& defaultValue)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return CodableStorage(path, defaultValue);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return CodableStorage(path, defaultValue);
        std::optional<Value> decoded = Value::fromJson(document.object());
        return CodableStorage(path, decoded ? std::move(*decoded) : defaultValue);
    }

    // False when the file was left as it was.
    bool save() const
    {
        if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
            return false;
        return platform::AtomicFile::write(
            m_path, QJsonDocument(m_content.toJson()).toJson(QJsonDocument::Indented));
    }

    const QString& path() const { return m_path; }
    Value& content() { return m_content; }
    const Value& content() const { return m_content; }

private:
    QString m_path;
    Value m_content;
};
