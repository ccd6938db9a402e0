#pragma once

#include <QString>

// Texts of the grant-access help picture, from the common-controls package's table.
class GrantAccessHelpViewLocalizable {
public:
    GrantAccessHelpViewLocalizable() = delete;

    static QString sectionsTableMicrophone();
    static QString sectionsTableSpeechRecognition();
    static QString sectionsTableAccessibility();
    static QString sectionsTableInputMonitoring();
    static QString sectionsTableFullDiskAccess();
    static QString sectionsTableFilesAndFolders();
    static QString sectionsTableScreenRecording();
    static QString sectionsTableMediaandAppleMusic();
    static QString sectionsTableHomeKit();
    static QString sectionDescription();
    static QString tabGeneral();
    static QString tabFileVault();
    static QString tabFirevall();
    static QString tabPrivacy();
    static QString lockDescription();

    // Any key of the table with its English text as the fallback.
    static QString text(const char* key, const char* english);
};
