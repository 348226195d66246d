#include "console/IntegerReader.h"

#include <iostream>
#include <limits>

void readInteger(int& value) {
    std::cout.flush();
    if (std::cout.bad()) throw OutputFailed{};
    std::cin >> value;
    // Without this test the retry loop would spin at the end of the input.
    if (std::cin.bad() || (std::cin.fail() && std::cin.eof())) throw EndOfInput{};
}

int getIntegerInput() {
    int num = 0;
    readInteger(num);
    while (std::cin.fail()) {
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        std::cout << "That's not an integer - please try again: ";
        readInteger(num);
    }
    return num;
}
