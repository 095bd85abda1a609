/*
 * Runs Platform::Net::IsLoopbackUrl over a table of URLs and compares each result with the answer
 * its row expects.
 */
#include "Platform/Net/Url.h"

#include <gtest/gtest.h>

namespace {

TEST(Url, LoopbackIsDecidedByTheHostAlone) {
    struct Row {
        const char* url;
        bool loopback;
    };
    const Row rows[] = {
        {"http://localhost:4000/graphql", true},
        {"http://LOCALHOST./x", true},
        {"http://api.localhost/", true},
        {"http://127.0.0.1/", true},
        {"http://127.2.3.4:8080/", true},
        {"http://[::1]:9000/", true},
        {"http://[::ffff:127.0.0.1]/", true},
        {"https://example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost@example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://10.0.0.1/", false},
        {"http://[::2]/", false},
        {"http://[::ffff:10.0.0.1]/", false},
        {"not a url", false},
        {"", false},
        {"file:///tmp/x", false},
    };
    // Streaming the URL names the failing row, as the rows share one assertion.
    for (const Row& row : rows) EXPECT_EQ(Platform::Net::IsLoopbackUrl(row.url), row.loopback) << row.url;
}

}  // namespace
