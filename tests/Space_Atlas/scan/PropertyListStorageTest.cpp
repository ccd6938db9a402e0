/*
 * Checks that dictionaries survive a trip through DataStorage and its XML form, and what becomes
 * of the file and the storage's root when they do not. The fixture's tests work in a temporary
 * tree and open stores in two ways: the member OpenDict takes a key and sets the storage's root,
 * the static one returns the file's root. Outcomes depend on the cause: unusable content deletes
 * the file and clears the root, a key without a dictionary still loads the root, and a path that
 * cannot be read leaves root and file alone. The last test feeds the parser directly.
 */
#include "Space_Atlas/scan/DataStorage.h"
#include "Space_Atlas/scan/PropertyListXml.h"

#include "support/TempTree.h"
#include "support/UnprivilegedProbe.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The ASSERT returns from this helper only, so a caller goes on after a failed open, with the
// failure recorded. QFile's destructor closes the file, which flushes the bytes before the test
// opens the path again.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Wraps a body in the header and root element. One test below cuts this exact header off again by
// its length, so the two literals must stay the same.
QByteArray plist(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

// Returns a copy of the value if it is held as exactly T; a qint64 is not converted to a double. A
// missing key or another type records a failure naming the key and yields T {}, so the test goes
// on without dereferencing null. EXPECT is used because ASSERT cannot return from a function that
// has a result.
template <typename T> T get(const PropertyListDictionary& dictionary, const QString& key)
{
    const PropertyListValue* value = dictionary.value(key);
    EXPECT_NE(value, nullptr) << key.toStdString();
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    EXPECT_NE(typed, nullptr) << key.toStdString();
    return typed ? *typed : T {};
}

// Opens the property list at the given path: 0 when it cannot be read.
const testsupport::UnprivilegedProbe openUnreadable(QStringLiteral("PropertyListStorage.openUnreadable"),
    [](const QStringList& paths) { return DataStorage::OpenDict(paths.at(0)) ? 1 : 0; });

class PropertyListStorageTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the tests can reuse names such as
    // store.plist without meeting each other's files.
    testsupport::TempTree tree;
};

TEST_F(PropertyListStorageTest, SavedDictionaryReadsBackWithEveryKindOfValue)
{
    DataStorage storage;
    PropertyListDictionaryRef settings = storage.CreateDictWithKey(QStringLiteral("settings"));
    // The caller's dictionary is the one in the root.
    EXPECT_EQ(storage.getRootDictionary()->dictionary(QStringLiteral("settings")), settings);

    // Each part of this text can be lost in XML: a parser turns a raw CR LF into a single LF, so
    // the CR has to be written as a character reference, the markup characters need escaping, and
    // the emoji takes two UTF-16 units.
    const QString awkward = QStringLiteral("a\r\nb <&> \"q\" \t é 🚀");
    const QDateTime date = QDateTime::fromString(QStringLiteral("2024-02-29T12:34:56Z"), Qt::ISODate);
    settings->setValue(QStringLiteral("text"), awkward);
    settings->setValue(QStringLiteral("empty"), QString());
    // This is -(2^53 + 1), which a double cannot hold: passing through one would give
    // -9007199254740992 and fail the comparison below.
    settings->setValue(QStringLiteral("integer"), qint64(-9007199254740993));
    settings->setValue(QStringLiteral("real"), 0.1);
    settings->setValue(QStringLiteral("infinite"), -HUGE_VAL);
    settings->setValue(QStringLiteral("flag"), true);
    settings->setValue(QStringLiteral("date"), date);
    // The explicit length is needed because the array starts with a zero byte, where the
    // constructor would otherwise stop and leave it empty.
    settings->setValue(QStringLiteral("bytes"), QByteArray("\x00\xff binary", 9));
    auto list = std::make_shared<PropertyListArray>();
    list->items = { QStringLiteral("one"), qint64(2), DataStorage::CreateDict() };
    settings->setValue(QStringLiteral("list"), list);
    settings->setValue(awkward, false); // keys are text too

    // Neither folder exists yet, so saving has to create both parents.
    const QString path = tree.path(QStringLiteral("missing/parents/store.plist"));
    ASSERT_TRUE(DataStorage::SaveDict(*storage.getRootDictionary(), path));

    DataStorage reader;
    PropertyListDictionaryRef read = reader.OpenDict(path, QStringLiteral("settings"));
    ASSERT_TRUE(read);
    EXPECT_EQ(get<QString>(*read, QStringLiteral("text")), awkward);
    // Qt compares a null and an empty QString as equal, so this holds whichever of the two the
    // reader produces.
    EXPECT_EQ(get<QString>(*read, QStringLiteral("empty")), QString());
    EXPECT_EQ(get<qint64>(*read, QStringLiteral("integer")), qint64(-9007199254740993));
    EXPECT_EQ(get<double>(*read, QStringLiteral("real")), 0.1);
    EXPECT_EQ(get<double>(*read, QStringLiteral("infinite")), -HUGE_VAL);
    EXPECT_TRUE(get<bool>(*read, QStringLiteral("flag")));
    EXPECT_FALSE(get<bool>(*read, awkward));
    EXPECT_EQ(get<QDateTime>(*read, QStringLiteral("date")), date);
    EXPECT_EQ(get<QByteArray>(*read, QStringLiteral("bytes")), QByteArray("\x00\xff binary", 9));
    const auto readList = get<PropertyListArrayRef>(*read, QStringLiteral("list"));
    ASSERT_TRUE(readList);
    // Stops the test on a wrong count, since the lines below index the items without a bounds
    // check.
    ASSERT_EQ(readList->items.size(), 3u);
    EXPECT_EQ(std::get<QString>(readList->items[0]), QStringLiteral("one"));
    EXPECT_TRUE(std::get<PropertyListDictionaryRef>(readList->items[2])->isEmpty());
    // Opening by key also made the file's root the reader's root, and the dictionary returned is
    // the one inside it, not a copy.
    EXPECT_EQ(reader.getRootDictionary()->dictionary(QStringLiteral("settings")), read);
    // The static overload returns the file's root, whose single entry is "settings"; the eleven
    // values lie one level below.
    EXPECT_EQ(DataStorage::OpenDict(path)->count(), 1u);
}

TEST_F(PropertyListStorageTest, FilesWithoutANonEmptyDictionaryAreDeleted)
{
    // One bad value is enough to refuse a whole file, as the integer 12x shows. The 5000 nested
    // arrays are balanced, so that case differs from the malformed ones by its depth.
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        { "empty dictionary", plist("<dict/>") },
        { "array", plist("<array><string>a</string></array>") },
        { "string", plist("<string>a</string>") },
        { "not XML", "just some text" },
        { "empty file", "" },
        { "key without value", plist("<dict><key>a</key></dict>") },
        { "unknown element", plist("<dict><key>a</key><thing/></dict>") },
        { "bad integer", plist("<dict><key>a</key><integer>12x</integer></dict>") },
        { "bad data", plist("<dict><key>a</key><data>!!!</data></dict>") },
        { "two roots", plist("<dict><key>a</key><true/></dict><dict/>") },
        { "nested too deep",
            plist(QByteArray("<array>").repeated(5000) + QByteArray("</array>").repeated(5000)) },
    };
    for (const auto& c : cases) {
        const QString path = tree.path(QStringLiteral("store.plist"));
        writeFile(path, c.content);
        DataStorage storage;
        // Gives the storage a root beforehand, so the null root below shows that a failed read
        // clears it rather than that it was never set.
        storage.CreateDictWithKey(QStringLiteral("old"));
        EXPECT_FALSE(storage.OpenDict(path, QStringLiteral("a"))) << c.name;
        EXPECT_FALSE(storage.getRootDictionary()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(path)) << c.name;

        // The first open deleted the file, so it is written again to put the static overload
        // through the same case.
        writeFile(path, c.content);
        EXPECT_FALSE(DataStorage::OpenDict(path)) << c.name;
        EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
    }
}

TEST_F(PropertyListStorageTest, AValueThatIsNoDictionaryAnswersNothingButTheRootIsRead)
{
    const QString path = tree.path(QStringLiteral("store.plist"));
    // The XML declaration may stand only at the very start of a document, so the one added by
    // plist() is cut off and another placed before the doctype and the comment. The base64 text is
    // broken by newlines and tabs, which decoding has to ignore: AAEC gives 00 01 02 and /w==
    // gives ff.
    writeFile(path,
        "<?xml version=\"1.0\"?>\n<!DOCTYPE plist>\n<!-- hand written -->\n"
            + plist("<dict>\n\t<key>name</key>\n\t<string>x</string>\n\t<key>blob</key>\n\t<data>\n\tAAEC\n\t"
                    "/w==\n\t</data>\n</dict>")
                  .mid(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n").size()));
    DataStorage storage;
    // The key exists but holds a string, so the answer is the same as for the absent key on the
    // next line. In both cases the file itself is a usable dictionary, which is why it is kept and
    // becomes the root.
    EXPECT_FALSE(storage.OpenDict(path, QStringLiteral("name")));
    EXPECT_FALSE(storage.OpenDict(path, QStringLiteral("absent")));
    ASSERT_TRUE(storage.getRootDictionary());
    EXPECT_EQ(get<QString>(*storage.getRootDictionary(), QStringLiteral("name")), QStringLiteral("x"));
    EXPECT_EQ(get<QByteArray>(*storage.getRootDictionary(), QStringLiteral("blob")),
        QByteArray("\x00\x01\x02\xff", 4));
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(PropertyListStorageTest, UnreadablePathsAnswerNothingAndKeepTheRootAndTheFile)
{
    DataStorage storage;
    PropertyListDictionaryRef kept = storage.CreateDictWithKey(QStringLiteral("kept"));
    EXPECT_FALSE(storage.OpenDict(tree.path(QStringLiteral("absent.plist")), QStringLiteral("kept")));
    const QString folder = tree.mkdir(QStringLiteral("a-folder.plist"));
    EXPECT_FALSE(storage.OpenDict(folder, QStringLiteral("kept")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The same dictionary object is still in the root: a path that cannot be read does not clear
    // it, unlike a file whose content is refused.
    EXPECT_EQ(storage.getRootDictionary()->dictionary(QStringLiteral("kept")), kept);

    // Root can read a file whatever its mode, so the open is made through a probe without those
    // rights. The content is a valid, non-empty dictionary, so a status of 0 comes from the denied
    // read and not from the parser.
    if (testsupport::isRoot()) {
        // Permission failures need a process without root's rights.
        const QString secret = tree.path(QStringLiteral("secret.plist"));
        writeFile(secret, plist("<dict><key>a</key><dict/></dict>"));
        QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const int status = openUnreadable.run({ secret });
        // Checked before the skip below, which leaves the test, so it counts even where privileges
        // cannot be dropped.
        EXPECT_TRUE(QFileInfo::exists(secret));
        if (status == testsupport::UnprivilegedProbe::cannotDropPrivileges)
            GTEST_SKIP() << "cannot drop privileges here";
        EXPECT_EQ(status, 0);
    }
}

TEST_F(PropertyListStorageTest, SavingFailsWhereAFileStandsForTheParentFolder)
{
    tree.file(QStringLiteral("blocker"), 4);
    auto dictionary = DataStorage::CreateDict();
    dictionary->setValue(QStringLiteral("a"), true);
    EXPECT_FALSE(DataStorage::SaveDict(*dictionary, tree.path(QStringLiteral("blocker/store.plist"))));
    // Here the blocking file is two levels up, so creating the missing folder fails as well. The
    // empty path on the next line names no file at all.
    EXPECT_FALSE(DataStorage::SaveDict(*dictionary, tree.path(QStringLiteral("blocker/deeper/store.plist"))));
    EXPECT_FALSE(DataStorage::SaveDict(*dictionary, QString()));
    EXPECT_TRUE(QFileInfo(tree.path(QStringLiteral("blocker"))).isFile());
}

TEST_F(PropertyListStorageTest, UnwritableDictionariesAreRefusedAndNothingIsWritten)
{
    const QString path = tree.path(QStringLiteral("store.plist"));
    auto looped = DataStorage::CreateDict();
    looped->setValue(QStringLiteral("self"), looped);
    EXPECT_FALSE(DataStorage::SaveDict(*looped, path));
    // The dictionary holds a reference to itself; taking it out breaks the cycle so that it can be
    // freed at the end of the test.
    looped->remove(QStringLiteral("self"));

    auto control = DataStorage::CreateDict();
    // XML 1.0 has no way to write the bell character, not even as a character reference, so the
    // whole save is refused.
    control->setValue(QStringLiteral("bell"), QStringLiteral("ding\x07"));
    EXPECT_FALSE(DataStorage::SaveDict(*control, path));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(PropertyListStorageTest, CreateImmediateDirAcceptsWhateverIsThere)
{
    // An existing plain file counts as success, so a true result does not prove that the path is a
    // folder. The last check relies on this file: nothing can be created below it.
    EXPECT_TRUE(DataStorage::CreateImmediateDir(tree.file(QStringLiteral("plain"), 1)));
    EXPECT_TRUE(DataStorage::CreateImmediateDir(tree.path(QStringLiteral("new/nested"))));
    EXPECT_TRUE(QFileInfo(tree.path(QStringLiteral("new/nested"))).isDir());
    EXPECT_FALSE(DataStorage::CreateImmediateDir(tree.path(QStringLiteral("plain/below"))));
}

TEST(PropertyListStorageHomeTest, TildePathsLiveInTheHomeFolder)
{
    testsupport::TempHome home;
    auto dictionary = DataStorage::CreateDict();
    dictionary->setValue(QStringLiteral("a"), qint64(1));
    ASSERT_TRUE(DataStorage::SaveDict(*dictionary, QStringLiteral("~/stores/x.plist")));
    // Looks under the real home path, because saving and opening could agree with each other on a
    // folder literally named "~".
    EXPECT_TRUE(QFileInfo::exists(home.home() + QStringLiteral("/stores/x.plist")));
    const PropertyListDictionaryRef read = DataStorage::OpenDict(QStringLiteral("~/stores/x.plist"));
    ASSERT_TRUE(read);
    EXPECT_EQ(get<qint64>(*read, QStringLiteral("a")), 1);
}

TEST(PropertyListXmlTest, SpecialRealsAndBareValuesParse)
{
    const auto value = PropertyListXml::parse(plist("<array><real>nan</real><real>+infinity</real><real>1e3</"
                                                    "real><false/><date>2020-01-01T00:00:00Z</date>"
                                                    "<string><![CDATA[<raw>]]></string></array>"));
    ASSERT_TRUE(value);
    const auto& items = std::get<PropertyListArrayRef>(*value)->items;
    ASSERT_EQ(items.size(), 6u);
    // NaN is unequal to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(std::get<double>(items[0])));
    EXPECT_EQ(std::get<double>(items[1]), HUGE_VAL);
    EXPECT_EQ(std::get<double>(items[2]), 1000.0);
    EXPECT_FALSE(std::get<bool>(items[3]));
    // 1 January 2020 is 18262 days after the epoch, and 18262 * 86400 = 1577836800, so the
    // trailing Z has to be read as UTC.
    EXPECT_EQ(std::get<QDateTime>(items[4]).toSecsSinceEpoch(), 1577836800);
    EXPECT_EQ(std::get<QString>(items[5]), QStringLiteral("<raw>"));
    // The plist element around the value is optional, while a boolean element that contains text
    // is refused.
    EXPECT_TRUE(PropertyListXml::parse("<dict><key>k</key><integer>5</integer></dict>"));
    EXPECT_FALSE(PropertyListXml::parse(plist("<true>yes</true>")));
}

} // namespace
