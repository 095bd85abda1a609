#include <gtest/gtest.h>

#include "Support/Display.h"

int main(int argc, char** argv) {
    Testing::UseAllottedDisplay();  // the program tests start the program on it
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
