#include "console/IntegerReader.h"

#include <iostream>
#include <limits>

int readInteger() {
    std::cout.flush();
    if (std::cout.bad()) throw OutputFailed{};
    int value = 0;
    std::cin >> value;
    // Without this test the retry loop would spin at the end of the input.
    if (std::cin.bad() || (std::cin.fail() && std::cin.eof())) throw EndOfInput{};
    return value;
}

int getIntegerInput() {
    int num = readInteger();
    while (std::cin.fail()) {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        std::cout << "That's not an integer - please try again: ";
        num = readInteger();
    }
    return num;
}
