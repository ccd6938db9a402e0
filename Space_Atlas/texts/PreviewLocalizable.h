#pragma once

#include <QString>

// Texts of the preview panel and the preview window. The formats are plain text.
class PreviewLocalizable {
public:
    PreviewLocalizable() = delete;

    static QString informationTitle();
    static QString createdParameterName();
    static QString modifiedParameterName();
    static QString lastOpenedParameterName();
    static QString showInFinderButtonTitle();
    static QString itemsCountText(int count);
    static QString documentsCountAndSizeText(int count, const QString& sizeString);
    static QString foldersCountAndSizeText(int count, const QString& sizeString);
    // The documents count fills the first number, the folders count the second.
    static QString foldersDocumentsCountAndSizeText(
        int foldersCount, int documentsCount, const QString& sizeString);
    static QString itemsInHiddenFolder();
    static QString foldersInHiddenFolder();
    static QString fileInHiddenFolder();
    static QString filesInHiddenFolder();
    static QString fileisHidden();
    static QString filesAreHidden();
    static QString foldersAreHidden();
    static QString itemsAreHidden();
    // Titles of items the preview window does not try to show.
    static QString m2tsNotSupportedTitle();
    static QString cloudStoredTitle(const QString& fileName);
};
