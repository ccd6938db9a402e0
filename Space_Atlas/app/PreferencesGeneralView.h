#pragma once

#include "Space_Atlas/app/PreferencesViewProtocol.h"

#include <QWidget>

class AttributedTextLabel;
class ColoredView;
class ImageCheckBox;
class RateDialogDefaults;

// The General tab: one checkbox per setting of the diagram, the scan and the removal rules.
// The boxes are read from the settings when the window switches to the tab, and a click
// writes its setting at once. A click on the hidden-files box then posts
// "allowRemovingHiddenFilesChanged", also when the value stayed the same.
class PreferencesGeneralView : public QWidget, public PreferencesViewProtocol {
public:
    static inline const QString allowRemovingHiddenFilesChangedNotification
        = QStringLiteral("allowRemovingHiddenFilesChanged");

    explicit PreferencesGeneralView(QWidget* parent = nullptr);
    explicit PreferencesGeneralView(RateDialogDefaults& settings, QWidget* parent = nullptr);

    void loadDefaultInformation() override { }
    // Sets the six boxes from their settings.
    void updateData() override;

    ImageCheckBox* playSoundBySelectionCheckbox() const { return m_playSoundBySelectionCheckbox; }
    ImageCheckBox* playSoundOnTheFinishOfScanningCheckbox() const
    {
        return m_playSoundOnTheFinishOfScanningCheckbox;
    }
    ImageCheckBox* showHintForSelectedItemCheckbox() const { return m_showHintForSelectedItemCheckbox; }
    ImageCheckBox* regularHintCheckbox() const { return m_regularHintCheckbox; }
    ImageCheckBox* sendAnonymousDataCheckbox() const { return m_sendAnonymousDataCheckbox; }
    AttributedTextLabel* sendAnonymousDataTextView() const { return m_sendAnonymousDataTextView; }
    ImageCheckBox* allowRemovingHiddenFiles() const { return m_allowRemovingHiddenFiles; }
    AttributedTextLabel* allowRemovingHiddenFilesWarningLabel() const
    {
        return m_allowRemovingHiddenFilesWarningLabel;
    }
    ColoredView* separatorView() const { return m_separatorView; }
    ColoredView* separatorView1() const { return m_separatorView1; }

    // The boxes' actions: each writes on for a ticked box and off otherwise.
    void playSoundBySelectionCheckboxPressed();
    void playSoundOnTheFinishOfScanningCheckboxPressed();
    void showHintForSelectedItemCheckboxPressed();
    void regularHintCheckboxPressed();
    void onSendAnonymousDataButtonPressed();
    void onAllowRemovingHiddenFilesPressed();

private:
    ImageCheckBox* makeCheckbox(const QString& title, void (PreferencesGeneralView::*action)());
    ColoredView* makeSeparator();

    RateDialogDefaults& m_settings;
    ImageCheckBox* m_playSoundBySelectionCheckbox;
    ImageCheckBox* m_playSoundOnTheFinishOfScanningCheckbox;
    ImageCheckBox* m_showHintForSelectedItemCheckbox;
    ImageCheckBox* m_regularHintCheckbox;
    ColoredView* m_separatorView;
    ImageCheckBox* m_sendAnonymousDataCheckbox;
    AttributedTextLabel* m_sendAnonymousDataTextView;
    ColoredView* m_separatorView1;
    ImageCheckBox* m_allowRemovingHiddenFiles;
    AttributedTextLabel* m_allowRemovingHiddenFilesWarningLabel;
};
