/*
 * Turns formula text into a value in two steps. Parse builds an immutable tree through ParseTree,
 * resolving function names against the evaluator's table. Evaluate then walks that tree with a
 * stack of frames and a stack of values, passing operators to ApplyUnary and ApplyBinary and calls
 * to the function stored in the node. Failures inside a formula travel upwards as error values,
 * and Calculate turns a final error value into a FormulaError. The constructor has to fill the
 * function table before formulas are parsed.
 */
#include "Platform/Formula/Evaluator.h"

#include <cmath>

#include "Platform/Formula/Builtins.h"
#include "Platform/Formula/Coercion.h"
#include "Platform/Formula/Syntax.h"

namespace Platform::Formula {

// The header only declares Tree, and unique_ptr needs the complete type to delete one, so these
// members are defined here, where Syntax.h is included.
Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

namespace {

using Tree = Expression::Tree;
using Kind = Tree::Kind;

Value Finite(double number) { return std::isfinite(number) ? Value(number) : Value(ErrorCode::Number); }

// Operands go through ToNumber, so one that cannot be read as a number gives #VALUE!. ApplyBinary
// has already returned any error operand by this point.
Value Arithmetic(Operator op, const Value& left, const Value& right) {
    auto a = ToNumber(left), b = ToNumber(right);
    if (!a || !b) return ErrorCode::Value;
    switch (op) {
        case Operator::Add:
            return Finite(*a + *b);
        case Operator::Subtract:
            return Finite(*a - *b);
        case Operator::Multiply:
            return Finite(*a * *b);
        case Operator::Divide:
            if (*b == 0) return ErrorCode::DivideByZero;
            return Finite(*a / *b);
        case Operator::IntegerDivide:
            if (*b == 0) return ErrorCode::DivideByZero;
            return Finite(std::trunc(Snap(*a / *b)));
        case Operator::Power:
            // std::pow would return 1 for 0^0 and infinity for 0^-1, so both are decided first.
            // Other undefined cases, such as a fractional power of a negative number, come back as
            // NaN and Finite turns them into #NUM!.
            if (*a == 0 && *b == 0) return ErrorCode::Number;
            if (*a == 0 && *b < 0) return ErrorCode::DivideByZero;
            return Finite(std::pow(*a, *b));
        default:
            return ErrorCode::Value;
    }
}

Value ApplyBinary(Operator op, const Value& left, const Value& right) {
    // The left error wins when both sides are errors. These checks also keep errors away from
    // ToText and Compare below.
    if (left.IsError()) return left;
    if (right.IsError()) return right;
    switch (op) {
        case Operator::Concatenate: {
            std::string a = ToText(left), b = ToText(right);
            // The length is tested before joining, so an oversized text is never allocated. A
            // result of exactly kMaxTextLength is still accepted.
            if (a.size() + b.size() > kMaxTextLength) return ErrorCode::Value;
            return a + b;
        }
        case Operator::Equal:
            return Compare(left, right) == 0;
        case Operator::NotEqual:
            return Compare(left, right) != 0;
        case Operator::Less:
            return Compare(left, right) < 0;
        case Operator::Greater:
            return Compare(left, right) > 0;
        case Operator::LessOrEqual:
            return Compare(left, right) <= 0;
        case Operator::GreaterOrEqual:
            return Compare(left, right) >= 0;
        default:
            return Arithmetic(op, left, right);
    }
}

Value ApplyUnary(Kind kind, const Value& operand) {
    if (operand.IsError()) return operand;
    auto number = ToNumber(operand);
    if (!number) return ErrorCode::Value;
    return kind == Kind::Negate ? Value(-*number) : Value(*number / 100);
}

}  // namespace

Evaluator::Evaluator() : conditional_(std::make_shared<const Function>()), random_(std::random_device{}()) {
    // IF has no body: the evaluator runs it, evaluating only the branch it picks.
    functions_["IF"] = Entry{2, 3, conditional_};
    // Must run after random_ is initialised, because the built-ins take a reference to it through
    // Random().
    RegisterBuiltins(*this);
}
Evaluator::~Evaluator() = default;

void Evaluator::Register(std::string_view name, int minArgs, int maxArgs, Function function) {
    // Stores a new Function object instead of assigning to the old one, so a parsed formula that
    // shares the old object is unaffected. Replacing IF this way also makes it an ordinary call in
    // later formulas, since its pointer no longer equals conditional_.
    functions_[Upper(name)] = Entry{minArgs, maxArgs, std::make_shared<const Function>(std::move(function))};
}

bool Evaluator::HasFunction(std::string_view name) const { return functions_.count(Upper(name)) != 0; }

Expression Evaluator::Parse(std::string_view formula) const {
    Expression expression;
    expression.tree_ = ParseTree(formula, functions_, conditional_.get());
    return expression;
}

// An explicit stack in place of recursion: a long chain of operators makes a
// deep tree, and the machine stack must not depend on the input.
Value Evaluator::Evaluate(const Expression& expression) {
    // A default-constructed or moved-from Expression has no tree.
    if (!expression.tree_) return ErrorCode::Value;
    const Tree& tree = *expression.tree_;
    constexpr uint32_t kBranchTaken = UINT32_MAX;
    struct Frame {
        uint32_t node;
        uint32_t next;  // the child to evaluate next
        size_t base;    // where this node's argument values start on the value stack
    };
    std::vector<Frame> frames;
    // Each finished node leaves exactly one value here. For 1+2*3 the stack grows to 1, 2, 3; the
    // product, whose base is 1, replaces the last two with 6, and the sum, whose base is 0, leaves
    // 7.
    std::vector<Value> values;
    size_t budget = 0;
    frames.push_back({tree.root, 0, 0});
    while (!frames.empty()) {
        Frame& frame = frames.back();
        const Tree::Node& node = tree.nodes[frame.node];
        if (node.kind == Kind::Literal) {
            values.push_back(node.literal);
            frames.pop_back();
            continue;
        }
        if (node.kind == Kind::If && frame.next == 1) {
            // The condition is in: evaluate only the branch it picks.
            Value condition = std::move(values.back());
            values.pop_back();
            std::optional<bool> truth = condition.IsError() ? std::nullopt : ToTruth(condition);
            uint32_t branch = truth && *truth ? 1 : 2;
            // An error condition is passed on, a condition with no truth value gives #VALUE!, and
            // a false condition without a third argument gives FALSE. With two arguments, branch 2
            // equals node.count and ends up here.
            if (!truth || branch >= node.count) {
                values.push_back(condition.IsError() ? condition : !truth ? Value(ErrorCode::Value) : Value(false));
                frames.pop_back();
                continue;
            }
            // Set before the push below, which may reallocate frames and leave the reference
            // dangling. The condition is already off the value stack, so the branch's value lands
            // at frame.base and is read as arguments[0].
            frame.next = kBranchTaken;
            uint32_t child = tree.children[node.first + branch];
            frames.push_back({child, 0, values.size()});
            continue;
        }
        if (frame.next != kBranchTaken && frame.next < node.count && (node.kind != Kind::If || frame.next == 0)) {
            uint32_t child = tree.children[node.first + frame.next];
            ++frame.next;
            frames.push_back({child, 0, values.size()});
            continue;
        }
        Value result;
        // The span points into values, so nothing may be pushed or resized until the result has
        // been computed.
        Arguments arguments(values.data() + frame.base, values.size() - frame.base);
        switch (node.kind) {
            case Kind::If:
                result = arguments[0];
                break;
            case Kind::Negate:
            case Kind::Percent:
                result = ApplyUnary(node.kind, arguments[0]);
                break;
            case Kind::Binary:
                result = ApplyBinary(node.op, arguments[0], arguments[1]);
                break;
            case Kind::Call: {
                result = ErrorCode::Value;
                bool failed = false;
                // The leftmost error argument becomes the result.
                for (const Value& argument : arguments) {
                    if (argument.IsError()) {
                        result = argument;
                        failed = true;
                        break;
                    }
                }
                if (!failed) result = (*node.function)(arguments);
                break;
            }
            case Kind::Literal:
                break;
        }
        if (result.IsText()) {
            // Counts results of operators, calls and IF, not literals. At 64 KiB each, 256 results
            // just reach the budget and any further text ends the evaluation.
            budget += result.Text().size();
            if (result.Text().size() > kMaxTextLength) result = ErrorCode::Value;
            // Past the budget the formula is hopeless; stop before it asks for more.
            if (budget > kMaxTextBudget) return ErrorCode::Value;
        }
        values.resize(frame.base);
        values.push_back(std::move(result));
        frames.pop_back();
    }
    return std::move(values.back());
}

std::string Evaluator::Calculate(std::string_view formula) {
    Expression expression = Parse(formula);
    Value value;
    try {
        value = Evaluate(expression);
    } catch (const FormulaError&) {
        // FormulaError derives from std::exception, so it needs its own handler first; otherwise
        // one thrown by a function would be wrapped a second time.
        throw;
    } catch (const std::exception& error) {
        throw FormulaError(std::string("a function failed: ") + error.what());
    }
    if (value.IsError()) throw FormulaError("the formula evaluates to " + std::string(ErrorText(value.Error())));
    return ToText(value);
}

}  // namespace Platform::Formula
