#pragma once

#include "Space_Atlas/operations/OperationError.h"
#include "Space_Atlas/operations/WarningMessage.h"

#include <optional>
#include <variant>

// The result of one item: processed (with a warning when it ended up under another name),
// failed with an error, or not processed yet.
class OperationResult {
public:
    enum class Kind { success, failed, review };

    static OperationResult success(std::optional<WarningMessage> warning = {})
    {
        return OperationResult(Success { std::move(warning) });
    }
    static OperationResult failed(OperationError error) { return OperationResult(std::move(error)); }
    static OperationResult review() { return OperationResult(Review {}); }

    Kind kind() const { return Kind(m_value.index()); }
    bool isSuccess() const { return kind() == Kind::success; }
    bool isFailed() const { return kind() == Kind::failed; }
    bool isReview() const { return kind() == Kind::review; }
    // The warning of a success; none otherwise.
    std::optional<WarningMessage> warning() const
    {
        const Success* success = std::get_if<Success>(&m_value);
        return success ? success->warning : std::nullopt;
    }
    // The error of a failure; none otherwise.
    std::optional<OperationError> error() const
    {
        const OperationError* error = std::get_if<OperationError>(&m_value);
        return error ? std::optional<OperationError>(*error) : std::nullopt;
    }

private:
    struct Success {
        std::optional<WarningMessage> warning;
    };
    struct Review { };
    using Value = std::variant<Success, OperationError, Review>;
    explicit OperationResult(Value value)
        : m_value(std::move(value))
    {
    }

    Value m_value;
};
