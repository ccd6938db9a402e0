#include "Space_Atlas/texts/PreviewLocalizable.h"

#include "Space_Atlas/textkit/LocalizedTextTable.h"

namespace {

constexpr LocalizedTextTable table(TextBundle::Shared::Main, "PreviewLocalizable");
constexpr auto plain = LocalizedTextTable::Arguments::Plain;

} // namespace

QString PreviewLocalizable::informationTitle()
{
    return table.text("InformationTitle", "Information");
}

QString PreviewLocalizable::createdPrameterName()
{
    return table.text("CreatedParameterName", "Created");
}

QString PreviewLocalizable::modifiedPrameterName()
{
    return table.text("ModifiedParameterName", "Modified");
}

QString PreviewLocalizable::lastOpenedPrameterName()
{
    return table.text("LastOpenedParameterName", "Last opened");
}

QString PreviewLocalizable::showInFinderButtonTitle()
{
    return table.text("ShowInFinderButtonTitle", "Show in Finder");
}

QString PreviewLocalizable::itemsCountText(int count)
{
    return table.formatted("ItemsCountText", "%d items", { count }, plain);
}

QString PreviewLocalizable::documentsCoundAndSizeText(int count, const QString& sizeString)
{
    return table.formatted("DocumentsCoundAndSizeText", "%d documents - %@", { count, sizeString }, plain);
}

QString PreviewLocalizable::foldersCoundAndSizeText(int count, const QString& sizeString)
{
    return table.formatted("FoldersCoundAndSizeText", "%d folders - %@", { count, sizeString }, plain);
}

QString PreviewLocalizable::foldersDocumentsCoundAndSizeText(
    int foldersCount, int documentsCount, const QString& sizeString)
{
    return table.formatted("FoldersDocumentsCoundAndSizeText", "%d documents, %d folders - %@",
        { documentsCount, foldersCount, sizeString }, plain);
}

QString PreviewLocalizable::itemsInHiddenFolder()
{
    return table.text("ItemsInHiddenFolder", "These items are in hidden folder");
}

QString PreviewLocalizable::foldersInHiddenFolder()
{
    return table.text("FoldersInHiddenFolder", "These folders are in hidden folder");
}

QString PreviewLocalizable::fileInHiddenFolder()
{
    return table.text("FileInHiddenFolder", "This file is in hidden folder");
}

QString PreviewLocalizable::filesInHiddenFolder()
{
    return table.text("FilesInHiddenFolder", "These files are in hidden folder");
}

QString PreviewLocalizable::fileisHidden()
{
    return table.text("FileisHidden", "This file is hidden");
}

QString PreviewLocalizable::filesAreHidden()
{
    return table.text("FilesAreHidden", "These files are hidden");
}

QString PreviewLocalizable::foldersAreHidden()
{
    return table.text("FoldersAreHidden", "These folders are hidden");
}

QString PreviewLocalizable::itemsAreHidden()
{
    return table.text("ItemsAreHidden", "These items are hidden");
}

QString PreviewLocalizable::m2tsNotSupportedTitle()
{
    return table.text("M2tsNotSupportedTitle", "Preview for m2ts file format is not supported");
}

QString PreviewLocalizable::cloudStoredTitle(const QString& fileName)
{
    return table.formatted("CloudStoredTitle",
        "%@. The preview cannot be shown because the file is stored in the cloud", { fileName }, plain);
}
