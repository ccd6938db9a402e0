#pragma once

#include <array>

// The controls of the older alert window that a configuration can show.
enum class AlertWindowButtonType {
    m_okButton,
    m_cancelButton,
    thirdButton,
    m_checkboxButton,
    readMoreButton
};

inline constexpr std::array<AlertWindowButtonType, 5> allAlertWindowButtonTypes {
    AlertWindowButtonType::m_okButton, AlertWindowButtonType::m_cancelButton,
    AlertWindowButtonType::thirdButton, AlertWindowButtonType::m_checkboxButton,
    AlertWindowButtonType::readMoreButton
};
