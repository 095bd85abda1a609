#pragma once
// The values a formula computes with: a number, a text, a truth value or an
// error value. An error value is an ordinary result that flows through the
// operators and functions that meet it; only at the end does it turn a
// formula into a failure (see Evaluator::Calculate).
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform::Formula {

/// The usual spreadsheet error values.
enum class ErrorCode {
    DivideByZero,  ///< #DIV/0!
    Value,         ///< #VALUE!: an argument of the wrong kind, or a text grown past the limit
    Number,        ///< #NUM!: a result out of range, or an argument outside a function's domain
    Name,          ///< #NAME?
    NotAvailable,  ///< #N/A
};

/// "#DIV/0!", "#VALUE!", ...
std::string_view ErrorText(ErrorCode code);

class Value {
public:
    Value() : data_(0.0) {}
    Value(double number) : data_(number) {}
    Value(int number) : data_(static_cast<double>(number)) {}
    Value(bool truth) : data_(truth) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(ErrorCode error) : data_(error) {}

    bool IsNumber() const { return std::holds_alternative<double>(data_); }
    bool IsText() const { return std::holds_alternative<std::string>(data_); }
    bool IsBool() const { return std::holds_alternative<bool>(data_); }
    bool IsError() const { return std::holds_alternative<ErrorCode>(data_); }

    /// The held alternative; only valid when the matching Is...() is true.
    double Number() const { return std::get<double>(data_); }
    const std::string& Text() const { return std::get<std::string>(data_); }
    bool Bool() const { return std::get<bool>(data_); }
    ErrorCode Error() const { return std::get<ErrorCode>(data_); }

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<double, std::string, bool, ErrorCode> data_;
};

/// A number in general form: up to 15 significant digits, "." as the decimal
/// point whatever the locale, no trailing zeros (3, 2.5, 0.333333333333333,
/// 1E+20). NaN is "NaN", infinities "Infinity" and "-Infinity".
std::string FormatNumber(double number);

/// The text of a value: numbers as FormatNumber, truth values "True" and
/// "False", texts as they are, errors as ErrorText.
std::string ToText(const Value& value);

/// Reads a value as a number the way arithmetic does: numbers as they are,
/// truth values as 1 and 0, texts when the whole text (spaces around it
/// allowed) is a decimal number, optionally with a "%" suffix; an empty text
/// is not a number. None for anything else, errors included.
std::optional<double> ToNumber(const Value& value);

/// Reads a text as a decimal number as ToNumber does.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace Platform::Formula
