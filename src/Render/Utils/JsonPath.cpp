/*
 * Parses a path query into a list of steps and runs those steps over a JSON value. The parser
 * reads the text once from left to right and throws at the first thing it cannot read. Running
 * starts with the root alone and feeds what each step selects into the next, so a step that
 * selects nothing leaves the result empty. Filter steps test each child against groups of
 * conditions. The results are pointers into the caller's value, not copies, so they last only as
 * long as that value keeps its structure.
 */
#include "Render/Utils/JsonPath.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Render::Utils {

namespace {

using Step = JsonPath::Step;
using Condition = JsonPath::Condition;

[[noreturn]] void Malformed(std::string_view query, std::string_view why) {
    throw JsonPathError("malformed path \"" + std::string(query) + "\": " + std::string(why));
}

// A cursor over the query: at_ is the next unread character and never passes the end, which keeps
// the substr calls below valid. The query is only viewed, but the steps own their strings, so its
// text need not outlive the parse.
class Parser {
public:
    explicit Parser(std::string_view query) : q_(query) {}

    std::vector<Step> Parse() {
        std::vector<Step> steps;
        // The leading "$" is optional. "$" alone and an empty query both give no steps, which
        // selects the root.
        if (Peek('$')) ++at_;
        // Only the first step may be a bare name. Later ones need "." or "[", so "a['b']c" fails
        // at the c.
        bool first = true;
        while (at_ < q_.size()) {
            bool recursive = false;
            if (Peek('.')) {
                ++at_;
                if (Peek('.')) {
                    ++at_;
                    recursive = true;
                }
                if (Peek('[')) {
                    if (!recursive) Malformed(q_, "'.' before '['");
                    steps.push_back(Bracket(true));
                } else {
                    // A query that ends in "." fails here, because Name finds no characters to
                    // read.
                    steps.push_back(Name(recursive));
                }
            } else if (Peek('[')) {
                steps.push_back(Bracket(false));
            } else if (first) {
                steps.push_back(Name(false));
            } else {
                Malformed(q_, "unexpected character");
            }
            first = false;
        }
        return steps;
    }

private:
    bool Peek(char c) const { return at_ < q_.size() && q_[at_] == c; }
    void SkipSpace() {
        while (at_ < q_.size() && (q_[at_] == ' ' || q_[at_] == '\t')) ++at_;
    }
    // Skips blanks before the expected character, which is why "[ 0 ]" reads like "[0]".
    void Expect(char c) {
        SkipSpace();
        if (!Peek(c)) Malformed(q_, std::string("expected '") + c + "'");
        ++at_;
    }

    // A plain name runs up to the next "." or "[", blanks included. A name that holds either of
    // those must be written in brackets and quotes.
    Step Name(bool recursive) {
        Step step;
        step.recursive = recursive;
        if (Peek('*')) {
            ++at_;
            step.kind = Step::Kind::Wildcard;
            return step;
        }
        const size_t start = at_;
        while (at_ < q_.size() && q_[at_] != '.' && q_[at_] != '[') ++at_;
        if (at_ == start) Malformed(q_, "empty member name");
        step.name = std::string(q_.substr(start, at_ - start));
        return step;
    }

    // Starts on the opening quote and ends just past the closing one. A backslash makes the next
    // character literal, so 'it\'s' gives it's, while \n gives a plain n.
    std::string Quoted() {
        const char quote = q_[at_++];
        std::string text;
        while (at_ < q_.size() && q_[at_] != quote) {
            if (q_[at_] == '\\' && at_ + 1 < q_.size()) ++at_;
            text += q_[at_++];
        }
        if (at_ >= q_.size()) Malformed(q_, "unterminated quote");
        ++at_;
        return text;
    }

    long long Integer() {
        SkipSpace();
        long long value = 0;
        const char* begin = q_.data() + at_;
        auto [end, ec] = std::from_chars(begin, q_.data() + q_.size(), value);
        // A number too large for long long is refused here as well as a missing one. A minus sign
        // is accepted, for counting from the end.
        if (ec != std::errc() || end == begin) Malformed(q_, "expected an index");
        at_ += static_cast<size_t>(end - begin);
        return value;
    }

    // Entered with the cursor on "[". A quoted name leaves the step's kind at its default, Member,
    // so ['a'] and .a give the same step.
    Step Bracket(bool recursive) {
        Step step;
        step.recursive = recursive;
        ++at_;  // '['
        SkipSpace();
        if (Peek('*')) {
            ++at_;
            step.kind = Step::Kind::Wildcard;
        } else if (Peek('\'') || Peek('"')) {
            step.name = Quoted();
        } else if (Peek('?')) {
            ++at_;
            Expect('(');
            step.kind = Step::Kind::Filter;
            step.filter = ParseFilter();
            Expect(')');
        } else {
            step.kind = Step::Kind::Index;
            step.index = Integer();
        }
        Expect(']');
        return step;
    }

    JsonPath::Filter ParseFilter() {
        JsonPath::Filter filter;
        // The last group in anyOf collects the conditions: "&&" adds to it and "||" opens a new
        // one. So "@.a && @.b || @.c" becomes [[a, b], [c]], with "&&" binding tighter. The
        // closing ")" is left for Bracket to consume.
        filter.anyOf.emplace_back();
        while (true) {
            filter.anyOf.back().push_back(ParseCondition());
            SkipSpace();
            if (q_.substr(at_, 2) == "&&") {
                at_ += 2;
            } else if (q_.substr(at_, 2) == "||") {
                at_ += 2;
                filter.anyOf.emplace_back();
            } else {
                return filter;
            }
        }
    }

    // A bare "@" leaves the member list empty, so the condition applies to the candidate itself,
    // as in [?(@ > 3)].
    Condition ParseCondition() {
        Condition condition;
        Expect('@');
        while (true) {
            if (Peek('.')) {
                ++at_;
                const size_t start = at_;
                // Stops at any character outside this set, so "@.price<10" ends the name at "<"
                // without needing a blank.
                while (at_ < q_.size() && (std::isalnum(static_cast<unsigned char>(q_[at_])) || q_[at_] == '_' ||
                                           q_[at_] == '-' || q_[at_] == '$')) {
                    ++at_;
                }
                if (at_ == start) Malformed(q_, "empty member name in filter");
                condition.member.emplace_back(q_.substr(start, at_ - start));
            } else if (Peek('[')) {
                ++at_;
                SkipSpace();
                if (Peek('\'') || Peek('"')) {
                    condition.member.push_back(Quoted());
                } else {
                    // Keeps the brackets around the number so that Child can tell an index from a
                    // member name.
                    condition.member.push_back("[" + std::to_string(Integer()) + "]");
                }
                Expect(']');
            } else {
                break;
            }
        }
        SkipSpace();
        // The two-character operators must come first. If "<" were tried before "<=", it would
        // match and leave "=" for Literal, which would refuse it.
        static constexpr std::string_view kOps[] = {"==", "!=", "<=", ">=", "<", ">"};
        for (auto op : kOps) {
            if (q_.substr(at_, op.size()) == op) {
                at_ += op.size();
                condition.op = op;
                condition.literal = Literal();
                break;
            }
        }
        return condition;
    }

    Core::Json Literal() {
        SkipSpace();
        if (Peek('\'') || Peek('"')) return Quoted();
        for (auto [word, value] : {std::pair{"true", Core::Json(true)}, std::pair{"false", Core::Json(false)},
                                   std::pair{"null", Core::Json(nullptr)}}) {
            const std::string_view w = word;
            if (q_.substr(at_, w.size()) == w) {
                at_ += w.size();
                return value;
            }
        }
        // Gathers whatever characters a number may contain and lets the JSON parser judge them, so
        // "1-2" is refused rather than cut short.
        const size_t start = at_;
        while (at_ < q_.size() && (std::isdigit(static_cast<unsigned char>(q_[at_])) || q_[at_] == '-' ||
                                   q_[at_] == '.' || q_[at_] == 'e' || q_[at_] == 'E' || q_[at_] == '+')) {
            ++at_;
        }
        auto number = Core::TryParseJson(q_.substr(start, at_ - start));
        if (!number || !number->is_number()) Malformed(q_, "expected a literal");
        return *number;
    }

    std::string_view q_;
    size_t at_ = 0;
};

// Follows one part of a condition's member path, giving null when the value has the wrong kind or
// holds no such child. With three elements, "[-1]" becomes index 2 and "[-4]" gives null.
template <class J>
J* Child(J& value, const std::string& name) {
    if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
        if (!value.is_array()) return nullptr;
        long long index = std::stoll(name.substr(1, name.size() - 2));
        if (index < 0) index += static_cast<long long>(value.size());
        if (index < 0 || index >= static_cast<long long>(value.size())) return nullptr;
        return &value[static_cast<size_t>(index)];
    }
    if (!value.is_object()) return nullptr;
    auto found = value.find(name);
    return found == value.end() ? nullptr : &*found;
}

// Numbers compare as doubles, so 1 equals 1.0, and strings compare by their bytes. Other values of
// one type yield only 0 for equal or 1 for unequal. Different types clear `comparable`, which the
// caller must check before using the result.
int Compare(const Core::Json& a, const Core::Json& b, bool& comparable) {
    comparable = true;
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.is_string() && b.is_string()) return a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
    comparable = a.type() == b.type();
    return comparable && a == b ? 0 : 1;
}

bool Holds(const Core::Json& candidate, const Condition& condition) {
    const Core::Json* value = &candidate;
    for (const auto& name : condition.member) {
        value = Child(*value, name);
        // A missing member fails the condition whatever the operator, so "@.a != 1" does not
        // select a candidate without a.
        if (!value) return false;
    }
    // Presence alone is enough here: a member that holds null still passes.
    if (condition.op.empty()) return true;
    bool comparable = false;
    const int order = Compare(*value, condition.literal, comparable);
    if (condition.op == "==") return comparable && order == 0;
    // Values of different types count as unequal, so the text "5" passes "!= 5".
    if (condition.op == "!=") return !comparable || order != 0;
    if (!comparable) return false;
    if (condition.op == "<") return order < 0;
    if (condition.op == "<=") return order <= 0;
    if (condition.op == ">") return order > 0;
    return order >= 0;
}

// One group whose conditions all hold is enough. After the first failure in a group, the && keeps
// Holds from running for the rest.
bool Passes(const Core::Json& candidate, const JsonPath::Filter& filter) {
    for (const auto& all : filter.anyOf) {
        bool ok = true;
        for (const auto& condition : all) ok = ok && Holds(candidate, condition);
        if (ok) return true;
    }
    return false;
}

// The values one step selects directly below `value`.
template <class J>
void Apply(J& value, const Step& step, std::vector<J*>& out) {
    // A step that does not suit the kind of value, such as an index on an object, selects nothing
    // instead of failing.
    switch (step.kind) {
        case Step::Kind::Member:
            if (value.is_object()) {
                auto found = value.find(step.name);
                if (found != value.end()) out.push_back(&*found);
            }
            break;
        case Step::Kind::Index:
            if (value.is_array()) {
                // With four elements, -1 becomes 3, while -5 becomes -1 and is dropped by the
                // range check.
                long long index = step.index < 0 ? step.index + static_cast<long long>(value.size()) : step.index;
                if (index >= 0 && index < static_cast<long long>(value.size())) {
                    out.push_back(&value[static_cast<size_t>(index)]);
                }
            }
            break;
        case Step::Kind::Wildcard:
            if (value.is_structured()) {
                for (auto& child : value) out.push_back(&child);
            }
            break;
        case Step::Kind::Filter:
            // On an object the filter tests the member values, not their names.
            if (value.is_structured()) {
                for (auto& child : value) {
                    if (Passes(child, step.filter)) out.push_back(&child);
                }
            }
            break;
    }
}

// J is either Json or const Json, so one body serves both Select overloads and the constness of
// the root carries over to the results.
template <class J>
std::vector<J*> Run(J& root, const std::vector<Step>& steps) {
    std::vector<J*> current{&root};
    for (const auto& step : steps) {
        std::vector<J*> next;
        for (J* value : current) {
            if (!step.recursive) {
                Apply(*value, step, next);
                continue;
            }
            // Descendants in document order, without recursion.
            std::vector<J*> pending{value};
            while (!pending.empty()) {
                J* node = pending.back();
                pending.pop_back();
                // The node itself is tried before its descendants, so "..a" also finds a member a
                // of the starting value.
                Apply(*node, step, next);
                if (node->is_structured()) {
                    const size_t mark = pending.size();
                    for (auto& child : *node) pending.push_back(&child);
                    // The stack pops from its end, so the children just added are reversed: for
                    // children x, y, z the next node visited is x. Only the part past `mark` is
                    // turned, leaving nodes already waiting in their order.
                    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
                }
            }
        }
        current = std::move(next);
    }
    return current;
}

}  // namespace

// All parsing happens here, so a malformed query throws at construction and Select only runs
// finished steps.
JsonPath::JsonPath(std::string_view query) : steps_(Parser(query).Parse()) {}

std::vector<Core::Json*> JsonPath::Select(Core::Json& root) const { return Run(root, steps_); }

std::vector<const Core::Json*> JsonPath::Select(const Core::Json& root) const { return Run(root, steps_); }

}  // namespace Render::Utils
