#pragma once

#include <QString>

// Texts of the preferences window, its General tab and its disk-access tab ("annonymous" is
// spelt so in the names, keys and English text on purpose: translations are filed under it).
// String arguments are escaped for the tag styler (the texts are shown through it).
class PreferencesLocalizable {
public:
    PreferencesLocalizable() = delete;

    static QString preferencesWindowTitle();
    static QString generalTabTitle();
    static QString diskAccessTabTitle();
    static QString checkboxTitlePlaySoundBySelection();
    static QString checkboxTitlePlaySoundOnTheFinishOfScanning();
    static QString checkboxTitleShowHintForSelectedItems();
    static QString checkboxTitleRegularHint();
    static QString checkboxTitleSendAnonymousData();
    static QString sendAnonymousDescription();
    static QString allowRemovingHiddenFiles();
    static QString allowRemovingHiddenFilesWarning();
    static QString gaTitleNeedsAccess();
    static QString btnTitleOpenPreferencesToGrantAccess();
    static QString linkTitleReadDetailedInstruction();
    // Every tab of the result becomes five spaces.
    static QString grantDiskAccessStepsForFolders(const QString& folders);
    static QString fullDiskAccessGrantedTitleWithAppName(const QString& appName);
    static QString fullDiskAccessGrantedDescriptionWithAppName(const QString& appName);
    static QString fullDiskAccessIsNotRequired();
};
