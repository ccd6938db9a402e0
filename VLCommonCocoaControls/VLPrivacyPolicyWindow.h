#pragma once

#include <QWidget>

// The privacy-policy window: frameless and translucent, with a shadow; it takes the keyboard.
class VLPrivacyPolicyWindow : public QWidget {
public:
    explicit VLPrivacyPolicyWindow(QWidget* parent = nullptr);

    bool canBecomeKeyWindow() const { return true; }
};
