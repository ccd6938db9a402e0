#pragma once

#include "Space_Atlas/textkit/StringsTable.h"
#include "Space_Atlas/textkit/TextBundle.h"
#include "TextTablesFixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <optional>
#include <ostream>
#include <vector>

// Checks of a text class against its shipped English table. The code's English texts are
// the one source: a check names the accessors (each called with sample arguments), never a
// key or a text, and learns each accessor's key by reading it from a table of markers.
namespace textclasscheck {

struct Accessor {
    const char* name;
    QString (*call)();
};

struct TextClass {
    const char* table;
    TextBundle::Shared bundle;
    // Keys the class reads that its English table leaves out on purpose (the code's text
    // then stands for English alone).
    QStringList keysLeftOutOfEnglish;
    std::vector<Accessor> accessors;
};

// Failure messages name the table, not the bytes.
inline void PrintTo(const TextClass& texts, std::ostream* out)
{
    *out << texts.table;
}

inline QString shippedRoot(TextBundle::Shared bundle)
{
    return bundle == TextBundle::Shared::Main ? QStringLiteral(":/strings")
                                              : QStringLiteral(":/VLCommonCocoaControls/strings");
}

inline std::optional<StringsTable> shippedEnglishTable(const TextClass& texts)
{
    const TextBundle shipped(shippedRoot(texts.bundle), { QStringLiteral("en") });
    return StringsTable::load(shipped.tablePath(QStringLiteral("en"), QString::fromLatin1(texts.table)));
}

inline QString marker(const QString& table, const QString& key)
{
    return QStringLiteral("[%1/%2]").arg(table, key);
}

// Every accessor reads a key of its own table, and the keys read are exactly the keys of
// the English table (with those left out on purpose): no key is missing from the table,
// and the table holds no key that the code no longer reads.
inline void expectEveryAccessorReadsItsOwnTable(const TextClass& texts)
{
    const QString table = QString::fromLatin1(texts.table);
    const std::optional<StringsTable> english = shippedEnglishTable(texts);
    ASSERT_TRUE(english) << "no English table " << texts.table;
    const QList<QString> englishKeys = english->keys();
    QSet<QString> expectedKeys(englishKeys.begin(), englishKeys.end());
    for (const QString& key : texts.keysLeftOutOfEnglish) {
        EXPECT_FALSE(english->contains(key)) << key.toStdString() << " is left out on purpose";
        expectedKeys.insert(key);
    }

    TextTablesFixture markers({ QStringLiteral("de") });
    QByteArray content;
    for (const QString& key : expectedKeys)
        content += '"' + key.toUtf8() + "\" = \"" + marker(table, key).toUtf8() + "\";\n";
    markers.write(texts.bundle, QStringLiteral("de"), table, content);
    markers.install();

    const QRegularExpression markerPattern(
        QStringLiteral("^\\[%1/(\\w+)\\]$").arg(QRegularExpression::escape(table)));
    QSet<QString> keysRead;
    for (const Accessor& accessor : texts.accessors) {
        const QString text = accessor.call();
        const QRegularExpressionMatch match = markerPattern.match(text);
        EXPECT_TRUE(match.hasMatch())
            << accessor.name << " gave \"" << text.toStdString() << "\": its key is not in its table";
        if (match.hasMatch())
            keysRead.insert(match.captured(1));
    }
    EXPECT_EQ(keysRead, expectedKeys) << texts.table;
}

// With the shipped English tables every accessor says what its English text in the code
// says; with no table at all it still has a text.
inline void expectTheEnglishTableSaysWhatTheCodeSays(const TextClass& texts)
{
    std::vector<QString> fromCode;
    {
        TextTablesFixture noTables({ QStringLiteral("en") });
        noTables.install();
        for (const Accessor& accessor : texts.accessors) {
            fromCode.push_back(accessor.call());
            EXPECT_FALSE(fromCode.back().isEmpty()) << accessor.name;
        }
    }
    TextTablesFixture shipped;
    const QStringList english { QStringLiteral("en") };
    shipped.installBundles(std::make_shared<const TextBundle>(shippedRoot(TextBundle::Shared::Main), english),
        std::make_shared<const TextBundle>(shippedRoot(TextBundle::Shared::CommonControlsPackage), english));
    for (std::size_t i = 0; i < texts.accessors.size(); ++i)
        EXPECT_EQ(texts.accessors[i].call(), fromCode[i]) << texts.accessors[i].name;
}

} // namespace textclasscheck
