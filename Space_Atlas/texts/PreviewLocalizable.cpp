/*
 * Provides the labels, counts and notices of the file preview. Fixed labels are looked up by key,
 * while counts, sizes and file names are put into a format. Each formatted call asks for plain
 * arguments, which sets this group apart from the tables whose texts go through the tag styler.
 */
#include "Space_Atlas/texts/PreviewLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable previewTable(TextBundle::Shared::Main, "PreviewLocalizable");
// Has to be passed with each formatted text here. These strings are displayed without the tag
// styler, so escaping meant for it would remain visible in a name or size.
constexpr auto plain = LocalizedTextTable::Arguments::Plain;

} // namespace

QString PreviewLocalizable::informationTitle()
{
    return previewTable.text("InformationTitle", "Information");
}

QString PreviewLocalizable::createdParameterName()
{
    return previewTable.text("CreatedParameterName", "Created");
}

QString PreviewLocalizable::modifiedParameterName()
{
    return previewTable.text("ModifiedParameterName", "Modified");
}

QString PreviewLocalizable::lastOpenedParameterName()
{
    return previewTable.text("LastOpenedParameterName", "Last opened");
}

QString PreviewLocalizable::showInFinderButtonTitle()
{
    return previewTable.text("ShowInFinderButtonTitle", "Show in File Manager");
}

QString PreviewLocalizable::itemsCountText(int count)
{
    return previewTable.formatted("ItemsCountText", "%d items", { count }, plain);
}

// The size arrives as finished text and is inserted unchanged: 3 and "4 MB" give "3 documents - 4
// MB". The key is spelt "Cound", as in the two folder texts below, and has to match the table
// entry exactly.
QString PreviewLocalizable::documentsCountAndSizeText(int count, const QString& sizeString)
{
    return previewTable.formatted(
        "DocumentsCoundAndSizeText", "%d documents - %@", { count, sizeString }, plain);
}

QString PreviewLocalizable::foldersCountAndSizeText(int count, const QString& sizeString)
{
    return previewTable.formatted("FoldersCoundAndSizeText", "%d folders - %@", { count, sizeString }, plain);
}

// Parameters and placeholders run in opposite orders, so the list swaps the counts: (2, 5, "4 MB")
// gives "5 documents, 2 folders - 4 MB". Both counts are integers, and the compiler won't notice
// if the swap is lost.
QString PreviewLocalizable::foldersDocumentsCountAndSizeText(
    int foldersCount, int documentsCount, const QString& sizeString)
{
    return previewTable.formatted("FoldersDocumentsCoundAndSizeText", "%d documents, %d folders - %@",
        { documentsCount, foldersCount, sizeString }, plain);
}

QString PreviewLocalizable::itemsInHiddenFolder()
{
    return previewTable.text("ItemsInHiddenFolder", "These items are in hidden folder");
}

QString PreviewLocalizable::foldersInHiddenFolder()
{
    return previewTable.text("FoldersInHiddenFolder", "These folders are in hidden folder");
}

// The hidden-item notices are separate whole sentences for one file, several files, folders or
// mixed items, so the caller picks the one that fits its selection.
QString PreviewLocalizable::fileInHiddenFolder()
{
    return previewTable.text("FileInHiddenFolder", "This file is in hidden folder");
}

QString PreviewLocalizable::filesInHiddenFolder()
{
    return previewTable.text("FilesInHiddenFolder", "These files are in hidden folder");
}

QString PreviewLocalizable::fileisHidden()
{
    return previewTable.text("FileisHidden", "This file is hidden");
}

QString PreviewLocalizable::filesAreHidden()
{
    return previewTable.text("FilesAreHidden", "These files are hidden");
}

QString PreviewLocalizable::foldersAreHidden()
{
    return previewTable.text("FoldersAreHidden", "These folders are hidden");
}

QString PreviewLocalizable::itemsAreHidden()
{
    return previewTable.text("ItemsAreHidden", "These items are hidden");
}

QString PreviewLocalizable::m2tsNotSupportedTitle()
{
    return previewTable.text("M2tsNotSupportedTitle", "Preview for m2ts file format is not supported");
}

// The file name opens the sentence and is followed by a full stop: "a.txt" gives "a.txt. The
// preview cannot be shown because the file is stored in the cloud".
QString PreviewLocalizable::cloudStoredTitle(const QString& fileName)
{
    return previewTable.formatted("CloudStoredTitle",
        "%@. The preview cannot be shown because the file is stored in the cloud", { fileName }, plain);
}
