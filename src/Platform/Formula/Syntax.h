#pragma once
// The parsed form of a formula: nodes in one flat array, children listed by
// index, so that neither building, evaluating nor freeing a long formula
// recurses.
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Formula/Evaluator.h"

namespace Platform::Formula {

/// Function names match whatever their case: the parser and the evaluator both key them in upper case.
inline std::string Upper(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

enum class Operator : uint8_t {
    Add,
    Subtract,
    Multiply,
    Divide,
    IntegerDivide,
    Power,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
};

struct Expression::Tree {
    enum class Kind : uint8_t {
        Literal,
        Negate,   // one child
        Percent,  // one child
        Binary,   // two children
        Call,     // any number of children
        If,       // the conditional: only the branch it picks is evaluated
    };
    struct Node {
        Kind kind = Kind::Literal;
        Operator op = Operator::Add;
        uint32_t first = 0;  // into children
        uint32_t count = 0;
        Value literal;
        std::shared_ptr<const Function> function;
    };
    std::vector<Node> nodes;
    std::vector<uint32_t> children;
    uint32_t root = 0;
};

}  // namespace Platform::Formula

namespace Platform::Formula {

/// Parses `text` against the function table; calls of `conditional` become If nodes.
/// Fails with FormulaError.
std::unique_ptr<Expression::Tree> ParseTree(std::string_view text,
                                            const std::unordered_map<std::string, Evaluator::Entry>& functions,
                                            const Function* conditional);

}  // namespace Platform::Formula
