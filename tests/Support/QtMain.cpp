// Main of test binaries that need a Qt application (drawing, input, network).
// They run inside tools/sandbox, which provides the X servers.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "Support/Display.h"

int main(int argc, char** argv) {
    Testing::UseAllottedDisplay();
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
