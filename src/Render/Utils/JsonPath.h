#pragma once
// Path queries into a JSON value: member names joined by ".", [n] indexes
// (negative from the end), ['name'] members, * wildcards, ..name recursive
// descent and [?(@.member op literal)] filters joined by && and ||.
// A query is parsed once into steps and then run without recursion.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Json.h"

namespace Render::Utils {

/// A malformed query, or a query used where it is ambiguous.
struct JsonPathError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonPath {
public:
    /// Fails with JsonPathError for a malformed query. An empty query selects the root.
    explicit JsonPath(std::string_view query);

    /// Every value the query selects, in document order.
    std::vector<Core::Json*> Select(Core::Json& root) const;
    std::vector<const Core::Json*> Select(const Core::Json& root) const;

    // A filter's comparison: the value at `member` (relative to the candidate) against
    // a literal, or mere presence when there is no operator.
    struct Condition {
        std::vector<std::string> member;  // names; an index is kept as "[n]"
        std::string op;                   // "", "==", "!=", "<", "<=", ">", ">="
        Core::Json literal;
    };
    struct Filter {
        std::vector<std::vector<Condition>> anyOf;  // OR of ANDs
    };
    struct Step {
        enum class Kind { Member, Index, Wildcard, Filter } kind = Kind::Member;
        bool recursive = false;
        std::string name;
        long long index = 0;
        Filter filter;
    };

private:
    std::vector<Step> steps_;
};

}  // namespace Render::Utils
