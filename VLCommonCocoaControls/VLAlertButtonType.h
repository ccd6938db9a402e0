#pragma once

#include <variant>
#include <vector>

// The names the alert window gives its buttons: the checkbox and the read-more link
// (support), the three response buttons in the order of the titles (response), and the
// two invisible buttons carrying Escape and Return (hidden).
class VLAlertButtonType {
public:
    enum class Support { suppressionButton, readMoreButton };
    enum class Response : int { first = 0, second = 1, third = 2 };
    enum class Hidden { escBtn, returnBtn };

    static VLAlertButtonType support(Support value) { return VLAlertButtonType(value); }
    static VLAlertButtonType response(Response value) { return VLAlertButtonType(value); }
    static VLAlertButtonType hidden(Hidden value) { return VLAlertButtonType(value); }

    bool isSupport() const { return std::holds_alternative<Support>(m_value); }
    bool isResponse() const { return std::holds_alternative<Response>(m_value); }
    bool isHidden() const { return std::holds_alternative<Hidden>(m_value); }
    // The nested case; only valid for the matching kind.
    Support supportValue() const { return std::get<Support>(m_value); }
    Response responseValue() const { return std::get<Response>(m_value); }
    Hidden hiddenValue() const { return std::get<Hidden>(m_value); }

    // Equal when both the kind and the nested case are.
    bool operator==(const VLAlertButtonType&) const = default;

    // All seven values: the two support, the three response, the two hidden buttons.
    static std::vector<VLAlertButtonType>& allCases();

    // The response's index (first 0, second 1, third 2).
    static constexpr int rawValue(Response response) { return static_cast<int>(response); }

private:
    using Value = std::variant<Support, Response, Hidden>;
    explicit VLAlertButtonType(Value value)
        : m_value(value)
    {
    }

    Value m_value;
};
