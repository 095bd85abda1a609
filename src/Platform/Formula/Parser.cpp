// Recursive descent over the formula text. Only parentheses and calls recurse,
// and each level counts against kMaxNesting; chains of operators and signs are
// loops.
#include <cctype>
#include <charconv>

#include "Platform/Formula/Syntax.h"
#include "Core/Utf8.h"

namespace Platform::Formula {

namespace Utf8 = Core::Utf8;

namespace {

using Tree = Expression::Tree;
using Kind = Tree::Kind;

// One method per precedence level, from Comparison, the loosest, down to Primary. Each parses its
// operands through the next tighter level and returns the index of its node, so children are
// stored before their parent. For 1+2*3 the nodes are 1, 2, 3, the product and the sum; the child
// list is 1, 2, 0, 3, and the root is node 4.
class Parser {
public:
    Parser(std::string_view text, const std::unordered_map<std::string, Evaluator::Entry>& functions,
           const Function* conditional)
        : text_(text), functions_(functions), conditional_(conditional) {}

    std::unique_ptr<Tree> Run() {
        tree_ = std::make_unique<Tree>();
        SkipSpace();
        if (AtEnd()) Fail("the formula is empty");
        tree_->root = Comparison();
        SkipSpace();
        // A complete expression must use up the whole text; in "1)" the bracket is left over and
        // reported here.
        if (!AtEnd()) Fail("unexpected '" + std::string(Current()) + "'");
        return std::move(tree_);
    }

private:
    // Reports at_ as a byte position counted from 1. Callers that have already read past the
    // culprit set at_ back to its start first.
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormulaError(what + " at position " + std::to_string(at_ + 1));
    }

    bool AtEnd() const { return at_ >= text_.size(); }
    // Gives '\0' past the end, which matches no digit, letter or operator, so callers can look
    // ahead without checking the length.
    char Peek(size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
    // Takes a whole UTF-8 character, so an error message does not cut one in half.
    std::string_view Current() const { return AtEnd() ? "end" : text_.substr(at_, Utf8::CharLength(text_, at_)); }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
    }

    // Leading space is consumed even when the token does not match, but the token itself must be
    // unbroken: "< =" is read as "<" and then fails at "=".
    bool Accept(std::string_view token) {
        SkipSpace();
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }

    // Appends the node's child indexes as one contiguous run, which Evaluate reads through first
    // and count. The children must therefore be complete before their parent is added.
    uint32_t Add(Tree::Node node, std::initializer_list<uint32_t> children = {}) {
        node.first = static_cast<uint32_t>(tree_->children.size());
        node.count = static_cast<uint32_t>(children.size());
        tree_->children.insert(tree_->children.end(), children);
        tree_->nodes.push_back(std::move(node));
        return static_cast<uint32_t>(tree_->nodes.size() - 1);
    }

    uint32_t Binary(Operator op, uint32_t left, uint32_t right) {
        Tree::Node node;
        node.kind = Kind::Binary;
        node.op = op;
        return Add(std::move(node), {left, right});
    }

    // Comparisons chain from the left, so 1<2<3 compares TRUE with 3 and is FALSE, because truth
    // values order after numbers.
    uint32_t Comparison() {
        uint32_t left = Concatenation();
        for (;;) {
            // Two-character operators first, so "<=" is not read as "<".
            Operator op;
            if (Accept("<>")) {
                op = Operator::NotEqual;
            } else if (Accept("<=")) {
                op = Operator::LessOrEqual;
            } else if (Accept(">=")) {
                op = Operator::GreaterOrEqual;
            } else if (Accept("=")) {
                op = Operator::Equal;
            } else if (Accept("<")) {
                op = Operator::Less;
            } else if (Accept(">")) {
                op = Operator::Greater;
            } else {
                return left;
            }
            left = Binary(op, left, Concatenation());
        }
    }

    // Binds looser than "+" and tighter than the comparisons: 1+2&3 joins 3 and 3 into the text
    // "33".
    uint32_t Concatenation() {
        uint32_t left = Additive();
        while (Accept("&")) left = Binary(Operator::Concatenate, left, Additive());
        return left;
    }

    uint32_t Additive() {
        uint32_t left = Term();
        for (;;) {
            if (Accept("+")) {
                left = Binary(Operator::Add, left, Term());
            } else if (Accept("-")) {
                left = Binary(Operator::Subtract, left, Term());
            } else {
                return left;
            }
        }
    }

    // The three operators share one level and group from the left, so 7\2*2 is 3*2, which is 6.
    uint32_t Term() {
        uint32_t left = Power();
        for (;;) {
            if (Accept("*")) {
                left = Binary(Operator::Multiply, left, Power());
            } else if (Accept("/")) {
                left = Binary(Operator::Divide, left, Power());
            } else if (Accept("\\")) {
                left = Binary(Operator::IntegerDivide, left, Power());
            } else {
                return left;
            }
        }
    }

    // As in spreadsheets, a sign binds tighter than "^" (-2^2 is 4) and "^" groups from the left.
    uint32_t Power() {
        uint32_t left = Signed();
        while (Accept("^")) left = Binary(Operator::Power, left, Signed());
        return left;
    }

    // Counts signs in a loop instead of recursing, so a long run of them uses no machine stack.
    // Only an odd number of minus signs adds a node, and it adds just one: ---3 becomes a single
    // Negate.
    uint32_t Signed() {
        size_t negations = 0;
        for (;;) {
            if (Accept("-")) {
                ++negations;
            } else if (!Accept("+")) {
                break;
            }
        }
        uint32_t operand = Postfix();
        if (negations % 2 == 1) {
            Tree::Node node;
            node.kind = Kind::Negate;
            operand = Add(std::move(node), {operand});
        }
        return operand;
    }

    // Each "%" wraps the operand once more, so 50%% is 0.005. Signed calls this first, so the sign
    // in -50% applies to the finished percentage.
    uint32_t Postfix() {
        uint32_t operand = Primary();
        while (Accept("%")) {
            Tree::Node node;
            node.kind = Kind::Percent;
            operand = Add(std::move(node), {operand});
        }
        return operand;
    }

    // Every level runs the whole chain from Comparison to Primary again, so this limit is what
    // bounds the machine stack. Level 100 passes and level 101 fails. Leave is skipped when
    // parsing throws, which does no harm because the parser is discarded.
    void Enter() {
        if (++depth_ > kMaxNesting) Fail("the formula nests too deeply");
    }
    void Leave() { --depth_; }

    uint32_t Primary() {
        SkipSpace();
        char c = Peek();
        // The casts are needed because isdigit and isalpha are undefined for negative char values,
        // which bytes above 127 can be. A "." starts a number only when a digit follows, as in .5.
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && std::isdigit(static_cast<unsigned char>(Peek(1))))) {
            return Literal(Number());
        }
        if (c == '"') return Literal(String());
        if (std::isalpha(static_cast<unsigned char>(c))) return Name();
        if (c == '(') {
            ++at_;
            Enter();
            uint32_t inner = Comparison();
            Leave();
            if (!Accept(")")) Fail("expected ')'");
            return inner;
        }
        Fail(AtEnd() ? "the formula ends too early" : "unexpected '" + std::string(Current()) + "'");
    }

    // Leaves kind at its default, so Node has to start out as a literal for Evaluate to read it
    // correctly.
    uint32_t Literal(Value value) {
        Tree::Node node;
        node.literal = std::move(value);
        return Add(std::move(node));
    }

    double Number() {
        size_t start = at_;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) ++at_;
        if (Peek() == '.') {
            ++at_;
            while (std::isdigit(static_cast<unsigned char>(Peek()))) ++at_;
        }
        // An exponent is consumed only if a digit follows, directly or after a sign. In "2e" the
        // "e" stays unread and is reported as unexpected.
        if ((Peek() == 'e' || Peek() == 'E') &&
            (std::isdigit(static_cast<unsigned char>(Peek(1))) ||
             ((Peek(1) == '+' || Peek(1) == '-') && std::isdigit(static_cast<unsigned char>(Peek(2)))))) {
            // Skips the "e" and the sign or first digit after it; the loop takes the rest.
            at_ += 2;
            while (std::isdigit(static_cast<unsigned char>(Peek()))) ++at_;
        }
        double number = 0;
        // from_chars ignores the locale, so the point is always ".". A number too large for a
        // double, such as 1e999, is reported at its first digit.
        auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, number);
        if (error != std::errc() || end != text_.data() + at_) {
            at_ = start;
            Fail("the number is out of range");
        }
        return number;
    }

    std::string String() {
        ++at_;  // the opening quote
        std::string out;
        for (;;) {
            if (AtEnd()) Fail("the text has no closing '\"'");
            char c = text_[at_++];
            if (c == '"') {
                // At the end of the formula Peek gives '\0', so a final quote closes the text.
                // "a""b" yields a"b.
                if (Peek() != '"') return out;
                ++at_;  // "" stands for one quote
            }
            out += c;
        }
    }

    uint32_t Name() {
        size_t start = at_;
        while (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_' || Peek() == '.') ++at_;
        // Upper case is for the lookup; messages about unknown names quote the formula's own
        // spelling.
        std::string name = Upper(text_.substr(start, at_ - start));
        SkipSpace();
        // Only a name without "(" can be a truth value. With one, even TRUE is looked up as a
        // function.
        if (Peek() != '(') {
            if (name == "TRUE") return Literal(true);
            if (name == "FALSE") return Literal(false);
            at_ = start;
            Fail("unknown name '" + std::string(text_.substr(start, name.size())) + "'");
        }
        auto found = functions_.find(name);
        if (found == functions_.end()) {
            at_ = start;
            Fail("unknown function '" + std::string(text_.substr(start, name.size())) + "'");
        }
        ++at_;  // "("
        Enter();
        // Indexes are collected locally because nested calls append their own runs to
        // tree_->children in the meantime. Writing them there one by one would mix the runs.
        std::vector<uint32_t> arguments;
        // An immediate ")" means no arguments, as in PI(). After a comma an argument is required,
        // so F(1,) fails in Primary.
        if (!Accept(")")) {
            do {
                arguments.push_back(Comparison());
            } while (Accept(","));
            if (!Accept(")")) Fail("expected ',' or ')'");
        }
        Leave();
        const auto& entry = found->second;
        int count = static_cast<int>(arguments.size());
        // A negative maxArgs sets no upper limit. Built-ins index their arguments without checking
        // the size, so they depend on this test.
        if (count < entry.minArgs || (entry.maxArgs >= 0 && count > entry.maxArgs)) {
            at_ = start;
            Fail(name + " does not take " + std::to_string(count) + " argument" + (count == 1 ? "" : "s"));
        }
        Tree::Node node;
        // IF is recognised by the identity of its function object, not by its name, so a
        // replacement registered as IF becomes a normal Call with all its arguments evaluated.
        node.kind = entry.function.get() == conditional_ ? Kind::If : Kind::Call;
        node.function = entry.function;
        node.first = static_cast<uint32_t>(tree_->children.size());
        node.count = static_cast<uint32_t>(arguments.size());
        tree_->children.insert(tree_->children.end(), arguments.begin(), arguments.end());
        tree_->nodes.push_back(std::move(node));
        return static_cast<uint32_t>(tree_->nodes.size() - 1);
    }

    std::string_view text_;
    const std::unordered_map<std::string, Evaluator::Entry>& functions_;
    const Function* conditional_;
    std::unique_ptr<Tree> tree_;
    // Byte offset of the next unread character; it never passes the end of text_.
    size_t at_ = 0;
    int depth_ = 0;
};

}  // namespace

// The length is checked before any parsing, which bounds the work and keeps node indexes well
// within uint32_t. The parser holds only a view of the text and a reference to the table, and both
// are needed just for this call.
std::unique_ptr<Expression::Tree> ParseTree(std::string_view text,
                                            const std::unordered_map<std::string, Evaluator::Entry>& functions,
                                            const Function* conditional) {
    if (text.size() > kMaxFormulaLength) throw FormulaError("the formula is too long");
    return Parser(text, functions, conditional).Run();
}

}  // namespace Platform::Formula
